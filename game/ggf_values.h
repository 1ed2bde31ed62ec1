// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/board.h"
#include "game/moves.h"
#include "game/result.h"

// The values of GGF's properties as Kandrix writes and reads them.

// "8 -------- … ---O*--- … *": the size, the rows from the top, the side to move.
std::string BoardValue(const StartPosition& start);
// Reads such a board; messages begin with where it was found and name it: "GGF: ", "BO[]".
Result<StartPosition> ReadBoardValue(std::string_view value, std::string_view where = "GGF: ",
                                     std::string_view name = "BO[]");

// Black's margin at the end, the empty squares counted for the winner as the engine scores, with
// the komi added: "+12.000", "-4.500", "0.000".
std::string ResultValue(const Grid& board, double komi);

// A number as GGF writes komi and results, "+4.5" or "-2"; nothing for any other text.
std::optional<double> ReadNumber(std::string_view text);

// Fails for a game type Kandrix does not play: another board size, or anti-Othello. The
// server's types are the size with letters for variants: "8", "8k", "s8r18"; "0" leaves the size
// to the board.
std::optional<Failure> CheckGameType(std::string_view type);

// A move's value, "f5/-1.50/3.2": the square or PA, then the evaluation and time, if any.
struct MoveValue {
  PlayedMove move;
  std::string note;  // what follows the move, "/-1.50/3.2", as written
};
std::optional<MoveValue> ReadMoveValue(std::string_view value);

// The analysis in a move's evaluation field: "-3 f4 exact".
std::string AnalysisValue(const MoveAnalysis& analysis);
// The analysis a move's note holds, when the note is Kandrix's.
std::optional<MoveAnalysis> ReadAnalysisNote(std::string_view note);
// The analysis of an older Kandrix's comment, C[best f4 loss 3 exact]: nothing for any other
// comment, and failure for one of its shape that does not read.
std::optional<MoveAnalysis> ReadAnalysisComment(std::string_view comment,
                                                std::optional<Failure>& failure);

struct GameRecord;
// What RE says of the record: the source's result while the record holds the source's turns,
// else "?" until the game is over, then ResultValue with the source's komi.
std::string ResultText(const GameRecord& record);
