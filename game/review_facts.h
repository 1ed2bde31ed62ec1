// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/game.h"
#include "game/moves.h"

namespace game {

// The side that played the move of a ply: the first mover, then in turn, passes counted.
Disc MoverOf(const StartPosition& start, std::size_t ply);

// A move of the game as review shows it: its number, how many moves the game has, who played
// what, and the engine's finding on it once the game is analysed.
struct ReviewedMove {
  std::size_t number = 0;  // 1 for the game's first move
  std::size_t total = 0;
  Disc side = cvBlack;
  PlayedMove played;
  std::optional<MoveAnalysis> analysis = {};
};

// The move that leads to the position after the first ply moves; nothing at the start.
std::optional<ReviewedMove> ReviewedMoveAt(const Game& game, std::size_t ply);

// One point of the score curve: the final disc margin the engine expects after a move, Black's
// discs less White's, and whether that is exact.
struct CurvePoint {
  int blackMargin = 0;
  bool exact = false;
};

// The expected margin after every move of the game, by ply from 0; nothing where the move is
// not analysed yet.
std::vector<std::optional<CurvePoint>> ScoreCurve(const Game& game);

}  // namespace game
