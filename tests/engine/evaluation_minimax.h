// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>

#include "engine/bitboard.h"
#include "engine/evaluation.h"

namespace reference_search {

// The evaluation's negamax to a fixed depth, as the heuristic search defines it: a pass costs
// no depth, a finished game scores its result.
inline int EvaluationMinimax(const engine::Position& position, int depth) {
  engine::Bitboard moves = engine::LegalMoves(position);
  if (!moves) {
    const engine::Position passed = engine::AfterPass(position);
    if (!engine::LegalMoves(passed)) return engine::TerminalScore(position);
    return -EvaluationMinimax(passed, depth);
  }
  if (depth == 0) return engine::Evaluate(position);
  int best = -engine::kScoreBound;
  while (moves) {
    best = std::max(
        best, -EvaluationMinimax(engine::AfterMove(position, engine::PopSquare(moves)), depth - 1));
  }
  return best;
}

}  // namespace reference_search
