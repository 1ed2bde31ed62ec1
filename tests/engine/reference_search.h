// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>

#include "engine/bitboard.h"

// Slow searches that are correct at a glance, to check the engine's solver against. They share
// only the bitboard rules with it, and those are checked against the game's rules.
namespace reference_search {

// Plain negamax over every move to the end of the game, without any pruning.
inline int Minimax(const engine::Position& position) {
  engine::Bitboard moves = engine::LegalMoves(position);
  if (!moves) {
    const engine::Position passed = engine::AfterPass(position);
    if (!engine::LegalMoves(passed)) return engine::FinalScore(position);
    return -Minimax(passed);
  }
  int best = -64;
  while (moves)
    best = std::max(best, -Minimax(engine::AfterMove(position, engine::PopSquare(moves))));
  return best;
}

// Negamax with alpha-beta pruning only: moves in square order, no table. Exact when the score
// lies inside (alpha, beta).
inline int AlphaBeta(const engine::Position& position, int alpha, int beta) {
  engine::Bitboard moves = engine::LegalMoves(position);
  if (!moves) {
    const engine::Position passed = engine::AfterPass(position);
    if (!engine::LegalMoves(passed)) return engine::FinalScore(position);
    return -AlphaBeta(passed, -beta, -alpha);
  }
  while (moves) {
    const int score =
        -AlphaBeta(engine::AfterMove(position, engine::PopSquare(moves)), -beta, -alpha);
    if (score >= beta) return score;
    alpha = std::max(alpha, score);
  }
  return alpha;
}

inline int ExactScore(const engine::Position& position) { return AlphaBeta(position, -65, 65); }

}  // namespace reference_search
