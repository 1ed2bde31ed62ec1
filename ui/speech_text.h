// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/board.h"
#include "game/moves.h"
#include "ui/catalogue.h"

// What the game says through the speech service, as plain functions of what is to be said, in
// the catalogue's words read in the context "spoken". The Japanese texts are written in kana,
// read from the window's own words: kana is what every Japanese voice reads, while some voices
// spell kanji out.

// The radio groups of the settings panel, which say their choice each in its own words.
enum class SettingsGroup { FirstMover, HandicapColour, HandicapCount, Opponent, Level };

// The focused choice of a group, as the focus lands on it or moves within it: its words, that
// it is selected, and where it lies among the group's count items ("Black moves first,
// selected, 1 of 2"). item is the item's caption; the Japanese texts read it from the group.
std::string RadioFocusText(SpeechLanguage language, SettingsGroup group, std::string_view item,
                           int index, int count);
// A focused button: its caption and what it is ("Japanese, button").
std::string ButtonFocusText(SpeechLanguage language, std::string_view caption);

// The cursor's square and what lies on it: "d3, empty, you can play here", "e4, white".
std::string CursorText(SpeechLanguage language, Square square, Disc cell, bool playable);

// A game begun with Start, and moves taken back with Undo.
std::string NewGameText(SpeechLanguage language);
// A game taken up from a record, in a word instead of move by move: "Game opened: 31 moves,
// Black 20, White 24"; whose turn it is follows as after any change.
std::string GameOpenedText(SpeechLanguage language, int moves, int black, int white);
std::string TakenBackText(SpeechLanguage language);
// A move as it happens, with the number of discs it turned: "Black d3, turns 2".
std::string MoveText(SpeechLanguage language, Disc side, Square square, int turned);
// The computer's move: "Computer, White f5, turns 1".
std::string ComputerMoveText(SpeechLanguage language, Disc side, Square square, int turned);
// A pass made: "White passes".
std::string PassText(SpeechLanguage language, Disc side);
// Whose turn it is, and whether that side has no move but to pass: "White to move".
std::string TurnText(SpeechLanguage language, Disc side, bool mustPass);
// The end of a game: "Game over. Black wins, 40 to 24".
std::string ResultText(SpeechLanguage language, int black, int white);

// On request: both counts and the side to move, when a game goes on ("Black 12, White 9, Black
// to move"); the legal moves of the side to move; the last move of the game, if any.
std::string CountsText(SpeechLanguage language, int black, int white,
                       std::optional<Disc> sideToMove);
std::string LegalMovesText(SpeechLanguage language, std::span<const Square> moves);
struct LastMove {
  Disc side;
  PlayedMove move;
};
std::string LastMoveText(SpeechLanguage language, std::optional<LastMove> last);

// The keys a player who cannot see the screen needs, by their names.
struct SpeechKeys {
  std::string_view speech;  // speech on and off
  std::string_view counts;
  std::string_view legalMoves;
  std::string_view lastMove;
};
// Said when speech starts, so that its key can be found by ear; and when it stops.
std::string SpeechOnText(SpeechLanguage language, const SpeechKeys& keys);
std::string SpeechOffText(SpeechLanguage language);
