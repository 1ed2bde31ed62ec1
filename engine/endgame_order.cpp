// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_order.h"

#include "engine/evaluation.h"

namespace engine {
namespace {

constexpr Bitboard kCorners = 0x8100000000000081ULL;
constexpr int kFirst = -1'000'000;
constexpr std::array<Bitboard, 4> kQuadrants{0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                                             0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};

// Weights of the key: a reply outweighs parity, which outweighs a little room.
constexpr int kReplyWeight = 16;
constexpr int kRoomWeight = 1;
constexpr int kOddRegionBonus = 10;
// With many empty squares the opponent's score of the position after the move counts too, at one
// key unit per this many of its units (8 hundredths of a disc: a reply weighs about a disc).
constexpr int kEvaluationPerKey = 8;

int Key(const Position& next, int square, Bitboard empty) {
  const Bitboard replies = LegalMoves(next);
  const int room = DiscCount(Neighbours(next.other) & empty);
  int key =
      kReplyWeight * (DiscCount(replies) + DiscCount(replies & kCorners)) + kRoomWeight * room;
  for (Bitboard quadrant : kQuadrants) {
    if ((quadrant & SquareBit(square)) && (DiscCount(quadrant & empty) & 1) == 0) {
      key -= kOddRegionBonus;  // the region held an odd count before the move
    }
  }
  return key;
}

// The side to move's score of position by a plain alpha-beta search of the evaluation, depth
// plies deep.
int ShallowScore(const Position& position, int depth, int alpha, int beta) {
  if (depth == 0) return Evaluate(position);
  Bitboard moves = LegalMoves(position);
  if (!moves) {
    const Position passed = AfterPass(position);
    if (!LegalMoves(passed)) return TerminalScore(position);
    return -ShallowScore(passed, depth - 1, -beta, -alpha);
  }
  int best = -kScoreBound;
  while (moves) {
    const int score =
        -ShallowScore(AfterMove(position, PopSquare(moves)), depth - 1, -beta, -alpha);
    if (score > best) {
      best = score;
      if (score > alpha) alpha = score;
      if (alpha >= beta) break;
    }
  }
  return best;
}

}  // namespace

EndgameMoves::EndgameMoves(const Position& position, Bitboard moves, int firstMove,
                           int evaluationDepth) {
  while (moves) {
    const int square = PopSquare(moves);
    const Position next = AfterMove(position, square);
    int key = kFirst;
    if (square != firstMove) {
      key = Key(next, square, Empties(next));
      if (evaluationDepth >= 0) {
        key += ShallowScore(next, evaluationDepth, -kScoreBound, kScoreBound) / kEvaluationPerKey;
      }
    }
    // Insertion sort: lists are short.
    int slot = size_++;
    while (slot > 0 && moves_[slot - 1].key > key) {
      moves_[slot] = moves_[slot - 1];
      --slot;
    }
    moves_[slot] = {.square = square, .next = next, .key = key};
  }
}

}  // namespace engine
