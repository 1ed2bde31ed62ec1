// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/moves.h"
#include "game/result.h"

// A property of a record read that Kandrix does not use itself (a rating, a clock, the komi, a
// comment), kept to be written back where it stood.
struct KeptProperty {
  std::string name;
  std::string value;
  std::size_t afterTurn = 0;  // the turns before it; 0 for those before the first move
  bool operator==(const KeptProperty&) const = default;
};

// What a GGF record read from another program said besides the moves, so that a game played on
// from it keeps its tags. Empty for a record Kandrix wrote itself.
struct RecordSource {
  std::string place;      // PC
  std::string blackName;  // PB and PW
  std::string whiteName;
  std::string result;                    // RE as written, for the source's own turns
  std::vector<KeptProperty> properties;  // in the order read
  std::vector<std::string> moveNotes;    // each turn's evaluation and time as written, "/-1.50/3.2"
  std::vector<PlayedMove> turns;         // the turns the source held
  bool operator==(const RecordSource&) const = default;
};

// A game as it is kept and exchanged: where it started, the turns played (passes included) and
// what is known of it besides.
struct GameRecord {
  StartPosition start;  // the standard start unless told otherwise
  std::vector<PlayedMove> moves;
  // The engine's finding for each turn, in step with moves; it ends at the last turn analysed.
  std::vector<std::optional<MoveAnalysis>> analysis;
  std::string blackName;
  std::string whiteName;
  std::string date;  // as GGF writes it, e.g. 2026.12.17_13:24:03.UTC; empty when unknown
  RecordSource source;
  std::size_t laterGames = 0;  // the games a text held after this one, which were not read

  GameRecord();
  bool operator==(const GameRecord&) const = default;
};

// The start of every game without handicap: the four centre discs, black to move.
StartPosition StandardStart();

// Whether the record's turns bring the game to its end.
bool IsFinished(const GameRecord& record);

// The largest text read as a record: far more than any game needs.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// The move list, "f5d6c3…": the squares played in lower case, passes left out but for a pass
// at the end of an unfinished game, which is written as "pass" since no rule can tell it.
std::string MoveListText(const GameRecord& record);

// The record in GGF, the game format of the online Othello servers: place, date, names, the
// result (RE[?] until the game is over, then black's margin with the empty squares counted for
// the winner), the start board with its side to move, and every turn with B[…] or W[…] (a pass
// as PA; none after the last move of a game where neither side can move). A turn's analysis
// goes in the move's evaluation field: "-3 f4 exact" for a move 3 discs worse than f4, found by
// solving to the end ("search" for a search's score). A record played on from another
// program's keeps that program's tags and says in PC that Kandrix continued it.
std::string GgfText(const GameRecord& record);

// What a copy puts out: the move list for a game from the standard start, GGF for any other.
std::string CopyText(const GameRecord& record);

// Reads a move list: squares in either case, separated by blanks or not, passes written as
// "pass", "PA" or "--" or left out, as the rules tell where they fall, move numbers such as
// "1." or "12" skipped. It starts from the standard start.
Result<GameRecord> ReadMoveList(std::string_view text);

// Reads the first game of a GGF text, which may begin with the count of its games as the
// server's archive lines do ("2 (;…;)(;…;)"); laterGames tells how many more it holds.
Result<GameRecord> ReadGgf(std::string_view text);

// Reads a position as 64 squares a1, b1, … h8 (X black, O white, - empty) and the side to move,
// X or O, on one line with a space before the side or spread over lines: a game that starts there.
// A problem's scored moves may follow, "; G8:+18; H7:+12;".
Result<GameRecord> ReadBoardText(std::string_view text);

// Reads a position as the server writes boards: "8", the rows from the top with * black, O
// white and - empty, then the side to move, * or O.
Result<GameRecord> ReadServerBoard(std::string_view text);

// Reads any of the forms above, telling them apart by how they begin; a byte-order mark first
// is skipped.
Result<GameRecord> ReadRecord(std::string_view text);
