// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "game/board.h"

// The position a game starts from: the board with any handicap discs, and the side that moves
// first.
struct StartPosition {
  Grid board;
  Disc firstMover = cvBlack;
  bool operator==(const StartPosition&) const = default;
};

// One turn of a game: the square played, or a pass.
struct PlayedMove {
  std::optional<Square> square;  // empty for a pass

  static PlayedMove Pass() { return {}; }
  static PlayedMove At(int x, int y) { return {Square{x, y}}; }
  bool IsPass() const { return !square.has_value(); }
  bool operator==(const PlayedMove&) const = default;
};

// What the engine found for one turn of a game: the best move there, how many discs the move
// played gives away against it (0 when it was as good as the best), and the final disc margin the
// move played leads to for the side that played it. Exact when the position was solved to its
// end, otherwise the score of the engine's strongest search.
struct MoveAnalysis {
  PlayedMove best;
  int loss = 0;
  bool exact = false;
  int score = 0;
  bool operator==(const MoveAnalysis&) const = default;
};
