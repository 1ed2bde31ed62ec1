// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/moves.h"
#include "game/result.h"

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

  GameRecord();
  bool operator==(const GameRecord&) const = default;
};

// The start of every game without handicap: the four centre discs, black to move.
StartPosition StandardStart();

// Whether the record's turns bring the game to its end.
bool IsFinished(const GameRecord& record);

// The largest text read as a record: far more than any game needs.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// The move list, "f5d6c3…": the squares played in lower case, passes left out.
std::string MoveListText(const GameRecord& record);

// The record in GGF, the game format of the online Othello servers: names, date, the result
// once the game is over, the start board with its side to move, every turn with B[…] or W[…]
// (a pass as PA), and each turn's analysis as a comment after it.
std::string GgfText(const GameRecord& record);

// What a copy puts out: the move list for a game from the standard start, GGF for any other.
std::string CopyText(const GameRecord& record);

// Reads a move list: squares in either case, separated by blanks or not, passes written as
// "pass" or "PA" or left out, as the rules tell where they fall. It starts from the standard
// start.
Result<GameRecord> ReadMoveList(std::string_view text);

// Reads the first game of a GGF text.
Result<GameRecord> ReadGgf(std::string_view text);

// Reads a position as 64 squares a1, b1, … h8 (X black, O white, - empty) and the side to move,
// X or O, on one line with a space before the side or spread over lines: a game that starts there.
Result<GameRecord> ReadBoardText(std::string_view text);

// Reads any of the three forms above, telling them apart by how they begin.
Result<GameRecord> ReadRecord(std::string_view text);
