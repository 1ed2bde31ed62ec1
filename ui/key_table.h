// SPDX-License-Identifier: GPL-3.0-or-later
// Every key of the game in one table: the keyboard handling looks keys up here, and --help and
// the manual page's KEYS section are written from it, so the three always agree.
#pragma once
#include <string_view>

#include "toolkit/keys.h"
#include "ui/catalogue.h"

// What a key asks of the window.
enum class KeyCommand {
  MoveFocus,   // the window's own focus keys, left to it
  MoveCursor,  // on the board: move the square cursor by (dx, dy)
  Play,
  Hint,
  Pass,
  Undo,
  Start,
  End,
  ReviewBack,  // review: one move back, or forward, to the start or to the end of the game
  ReviewForward,
  ReviewStart,
  ReviewEnd,
  Analyse,       // score every move of the game in the background
  CostlyMove,    // review each side's costliest moves in turn
  Speech,        // speech on and off
  Counts,        // say both counts and the side to move
  LegalMoves,    // say the legal moves
  LastMove,      // say the last move
  HighContrast,  // the high-contrast look on and off
  Coordinates,   // the board's coordinates on and off
  LastMoveMark,  // the last move's mark on and off
  Sound,         // every sound cue on and off
  Copy,          // copy the game to the clipboard
  Paste,         // play on from a record on the clipboard
  Resume,        // continue the last unfinished game
  Help,          // what every key does and every mark means, over the board
  ScoreGraph,    // the score graph on and off
  Coach,         // the coach on and off: every legal move's score on its square
  SayScores,     // say the scores of the legal moves, best first
};

// One key: its name as SDL names keys, the modifiers held with it, what it asks, the cursor's
// step, and what it does in a few words, in English (translated where the words are shown). A
// row without words is listed with the row above it.
struct KeyRow {
  std::string_view key;
  unsigned shift = toolkit::ssNone;
  KeyCommand command;
  int dx = 0, dy = 0;
  std::string_view does = {};
};

// clang-format off
inline constexpr KeyRow kKeyTable[] = {
    {.key = "Tab",          .command = KeyCommand::MoveFocus, .does = N_("move the focus through the settings, forward or back")},
    {.key = "Tab",          .shift = toolkit::ssShift, .command = KeyCommand::MoveFocus},
    {.key = "Left",         .command = KeyCommand::MoveCursor, .dx = -1, .does = N_("on the settings: choose in the focused group; in a game: move the square cursor")},
    {.key = "Right",        .command = KeyCommand::MoveCursor, .dx = 1},
    {.key = "Up",           .command = KeyCommand::MoveCursor, .dy = -1},
    {.key = "Down",         .command = KeyCommand::MoveCursor, .dy = 1},
    {.key = "Space",        .command = KeyCommand::Play, .does = N_("on the settings: press the focused button; in a game: play the cursor's square")},
    {.key = "Return",       .command = KeyCommand::Play, .does = N_("on the settings: Start; in a game: play the cursor's square")},
    {.key = "Keypad Enter", .command = KeyCommand::Play},
    {.key = "H",            .command = KeyCommand::Hint, .does = N_("Hint: mark the legal moves while the key is held")},
    {.key = "P",            .command = KeyCommand::Pass, .does = N_("Pass, when it is offered")},
    {.key = "U",            .command = KeyCommand::Undo, .does = N_("Undo: take back the last move")},
    {.key = "Z",            .shift = toolkit::ssCtrl, .command = KeyCommand::Undo},
    {.key = "N",            .command = KeyCommand::Start, .does = N_("Start: begin a new game")},
    {.key = "F2",           .command = KeyCommand::Start},
    {.key = "Escape",       .command = KeyCommand::End, .does = N_("End: close the program")},
    {.key = "Q",            .shift = toolkit::ssCtrl, .command = KeyCommand::End},
    {.key = "PageUp",       .command = KeyCommand::ReviewBack, .does = N_("review: show the position one move back, the move played marked")},
    {.key = "PageDown",     .command = KeyCommand::ReviewForward, .does = N_("review: one move forward; past the last move, back to the game")},
    {.key = "PageUp",       .shift = toolkit::ssCtrl, .command = KeyCommand::ReviewStart, .does = N_("review: the start of the game")},
    {.key = "Home",         .command = KeyCommand::ReviewStart},
    {.key = "PageDown",     .shift = toolkit::ssCtrl, .command = KeyCommand::ReviewEnd, .does = N_("review: back to the game as it stands; a move played in review takes the game back there")},
    {.key = "End",          .command = KeyCommand::ReviewEnd},
    {.key = "F5",           .command = KeyCommand::Analyse, .does = N_("analyse every move of the game (done by itself once a game is over)")},
    {.key = "M",            .command = KeyCommand::CostlyMove, .does = N_("after a game: review each side's costliest moves in turn")},
    {.key = "S",            .command = KeyCommand::Speech, .does = N_("speech on or off: the game is spoken through the desktop's speech service")},
    {.key = "C",            .command = KeyCommand::Counts, .does = N_("say both counts and the side to move")},
    {.key = "V",            .command = KeyCommand::LegalMoves, .does = N_("say the valid moves: where the side to move may play")},
    {.key = "L",            .command = KeyCommand::LastMove, .does = N_("say the last move")},
    {.key = "F6",           .command = KeyCommand::HighContrast, .does = N_("high-contrast look on or off")},
    {.key = "F7",           .command = KeyCommand::Coordinates, .does = N_("the board's coordinates on or off")},
    {.key = "F8",           .command = KeyCommand::LastMoveMark, .does = N_("the last move's mark on or off")},
    {.key = "F9",           .command = KeyCommand::Sound, .does = N_("sound on or off: every cue, End's included")},
    {.key = "C",            .shift = toolkit::ssCtrl, .command = KeyCommand::Copy, .does = N_("copy the game: its move list, or GGF when it began from another position")},
    {.key = "V",            .shift = toolkit::ssCtrl, .command = KeyCommand::Paste, .does = N_("paste a move list, GGF or board and play on from there")},
    {.key = "R",            .command = KeyCommand::Resume, .does = N_("on the settings: continue the last unfinished game")},
    {.key = "F1",           .command = KeyCommand::Help, .does = N_("help: every key and every mark, over the board until any key")},
    {.key = "?",            .command = KeyCommand::Help},
    {.key = "/",            .shift = toolkit::ssShift, .command = KeyCommand::Help},
    {.key = "G",            .command = KeyCommand::ScoreGraph, .does = N_("the score graph on or off: the expected result after every move; a click on it reviews that move")},
    {.key = "K",            .command = KeyCommand::Coach, .does = N_("the coach on or off: every legal move's score on its square")},
    {.key = "A",            .command = KeyCommand::SayScores, .does = N_("say the scores of the legal moves, best first")},
};
// clang-format on

static_assert(!kKeyTable[0].does.empty(), "the first key needs its words");
