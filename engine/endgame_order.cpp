// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_order.h"

#include <algorithm>

#include "engine/endgame_kernels.h"
#include "engine/search.h"

namespace engine {
namespace {

constexpr int kFirst = -1'000'000;
// With many empty squares the opponent's score of the position after the move counts too, at one
// key unit per this many of its units (16 hundredths of a disc: a reply weighs about 2.5 discs).
constexpr int kEvaluationPerKey = 16;

}  // namespace

EndgameMoves::EndgameMoves(const Position& position, Bitboard moves, int firstMove,
                           MidgameSearch* search, int evaluationDepth)
    : size_(ChosenKernels().listMoves(position, moves, moves_.data())) {
  for (EndgameMove& move : *this) {
    if (move.square == firstMove) {
      move.key = kFirst;
    } else if (search && evaluationDepth >= 0) {
      move.key += search->Score(move.next, evaluationDepth) / kEvaluationPerKey;
    }
  }
  // Insertion sort, stable: lists are short.
  for (int i = 1; i < size_; ++i) {
    const EndgameMove move = moves_[i];
    int slot = i;
    for (; slot > 0 && moves_[slot - 1].key > move.key; --slot) moves_[slot] = moves_[slot - 1];
    moves_[slot] = move;
  }
}

void EndgameMoves::Lead(int square) {
  EndgameMove* const first = moves_.data();
  EndgameMove* const found = std::find_if(
      first, first + size_, [square](const EndgameMove& move) { return move.square == square; });
  if (found != first + size_) std::rotate(first, found, found + 1);
}

}  // namespace engine
