// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "game/record.h"
#include "game/replay.h"

// Gathers the turns of a record as a reader finds them, replaying each on the way: it checks
// that each is allowed and puts in the passes that a record leaves out.
class TurnCollector {
 public:
  // Starts from the record's start, with the turns it holds dropped.
  explicit TurnCollector(GameRecord record);

  // Adds a move, made by the given side when the record says which. A pass due before it is
  // added first; a move that does not fit says why.
  std::optional<Failure> Add(const PlayedMove& move, std::optional<Disc> side = std::nullopt);
  // The turns gathered so far.
  std::size_t Turns() const { return record_.moves.size(); }
  // Stores the analysis of the turn added last.
  void Annotate(const MoveAnalysis& analysis);
  // The record, ended with the pass that ends the game when neither side is left a move.
  GameRecord Finish();

 private:
  void Append(const PlayedMove& move);

  GameRecord record_;
  Replay replay_;
};

// Fails for a board no game can lead to: one with an empty centre square.
std::optional<Failure> CheckStartBoard(const Grid& board);

// Reads "a1" … "h8" in either case; nothing when the text is no square.
std::optional<Square> ReadSquare(std::string_view text);
// Text for a message: any byte that is not printable ASCII shown as '?'.
std::string Printable(std::string_view text);
// A piece of the text read, for a message: its start, printable, in quotes.
std::string Quote(std::string_view text);

// Whether the text is "pass" or "PA", in any case.
bool IsPassWord(std::string_view text);
