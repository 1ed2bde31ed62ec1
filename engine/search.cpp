// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search.h"

#include <algorithm>

#include "engine/bitboard.h"
#include "engine/evaluation.h"
#include "engine/move_order.h"

namespace engine {
namespace {

// Below this depth moves are searched in square order: sorting them would cost about as much
// as the search it saves.
constexpr int kSortDepth = 2;

}  // namespace

int MidgameSearch::SearchNoMove(const Position& position, int depth, int alpha, int beta) {
  const Position passed = AfterPass(position);
  if (LegalMoves(passed) == 0) return TerminalScore(position);
  return -Search(passed, depth, -beta, -alpha);
}

int MidgameSearch::Search(const Position& position, int depth, int alpha, int beta) {
  if (control_.Visit()) return alpha;
  const Bitboard moves = LegalMoves(position);
  if (!moves) return SearchNoMove(position, depth, alpha, beta);
  if (depth == 0) return Evaluate(position);

  int hashMove = kPass;
  if (const std::optional<TableEntry> entry = table_.Find(position)) {
    hashMove = entry->move;
    if (!entry->exact && entry->depth >= depth) {
      if (entry->lower >= beta) return entry->lower;
      if (entry->upper <= alpha) return entry->upper;
      if (entry->lower == entry->upper) return entry->lower;
      alpha = std::max(alpha, int(entry->lower));
      beta = std::min(beta, int(entry->upper));
    }
  }
  const int alphaIn = alpha;
  int best = -kScoreBound, bestMove = kPass;
  bool first = true;
  const auto visit = [&](int square, Bitboard flips) {
    const Position next = AfterMove(position, square, flips);
    int score;
    if (first) {
      score = -Search(next, depth - 1, -beta, -alpha);
      first = false;
    } else {
      score = -Search(next, depth - 1, -alpha - 1, -alpha);
      if (score > alpha && score < beta) score = -Search(next, depth - 1, -beta, -alpha);
    }
    if (score > best) {
      best = score;
      bestMove = square;
      alpha = std::max(alpha, score);
    }
    return alpha >= beta || control_.Aborted();
  };
  if (depth >= kSortDepth) {
    for (const OrderedMove& move : MoveList(position, moves, hashMove)) {
      if (visit(move.square, move.flips)) break;
    }
  } else {
    for (Bitboard rest = moves; rest;) {
      const int square = PopSquare(rest);
      if (visit(square, Flips(position, square))) break;
    }
  }
  if (control_.Aborted()) return alpha;
  table_.StoreResult(position, best, alphaIn, beta, kScoreBound, depth, bestMove, false);
  return best;
}

MidgameSearch::RootResult MidgameSearch::SearchRoot(const Position& position, int depth,
                                                    int firstMove) {
  RootResult result{.move = firstMove, .score = -kScoreBound, .searchedAny = false};
  int alpha = -kScoreBound;
  const int beta = kScoreBound;
  for (const OrderedMove& move : MoveList(position, LegalMoves(position), firstMove)) {
    const Position next = AfterMove(position, move.square, move.flips);
    int score;
    if (!result.searchedAny) {
      score = -Search(next, depth - 1, -beta, -alpha);
    } else {
      score = -Search(next, depth - 1, -alpha - 1, -alpha);
      if (score > alpha) score = -Search(next, depth - 1, -beta, -alpha);
    }
    if (control_.Aborted()) break;
    if (!result.searchedAny || score > alpha) {
      alpha = score;
      result = {.move = move.square, .score = score, .searchedAny = true};
    }
  }
  return result;
}

SearchResult MidgameSearch::Run(const Position& position, int maxDepth) {
  SearchResult result;
  const Bitboard moves = LegalMoves(position);
  if (!moves) return result;
  result.move = std::countr_zero(moves);
  for (int depth = 1; depth <= maxDepth; ++depth) {
    const RootResult root = SearchRoot(position, depth, result.move);
    if (root.searchedAny) {
      result.move = root.move;
      result.score = root.score;
    }
    if (control_.Aborted()) {
      result.complete = false;
      break;
    }
    result.depth = depth;
  }
  return result;
}

}  // namespace engine
