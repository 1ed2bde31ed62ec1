// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search.h"

#include <algorithm>
#include <cmath>

#include "engine/bitboard.h"
#include "engine/evaluation.h"
#include "engine/move_order.h"
#include "engine/probcut.h"

namespace engine {
namespace {

// Below this depth moves are searched in square order: sorting them would cost about as much
// as the search it saves.
constexpr int kSortDepth = 2;

// The first aspiration window reaches this far either side of the last score; each fail widens
// it fourfold on that side.
constexpr int kAspirationWidth = 2 * kDiscValue;
constexpr int kAspirationGrowth = 4;

// Rounds a prediction to the nearest score on the side that keeps a cut safe.
int Floor(double score) { return int(std::floor(score)); }
int Ceil(double score) { return int(std::ceil(score)); }

}  // namespace

int MidgameSearch::Score(const Position& position, int depth, int alpha, int beta) {
  return Search(position, ReadPatternState(position), depth, alpha, beta);
}

int MidgameSearch::SearchNoMove(const Position& position, const PatternState& patterns, int depth,
                                int alpha, int beta) {
  const Position passed = AfterPass(position);
  if (LegalMoves(passed) == 0) return TerminalScore(position);
  return -Search(passed, PatternsAfterPass(patterns), depth, -beta, -alpha);
}

int MidgameSearch::Search(const Position& position, const PatternState& patterns, int depth,
                          int alpha, int beta) {
  if (control_.Visit()) return alpha;
  const Bitboard moves = LegalMoves(position);
  if (!moves) return SearchNoMove(position, patterns, depth, alpha, beta);
  if (depth == 0) return Evaluate(position, patterns.own, moves);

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
  if (pruning_ == Pruning::kProbCut) {
    if (const std::optional<int> cut = ProbCut(position, patterns, depth, alpha, beta)) {
      return *cut;
    }
  }
  const int alphaIn = alpha;
  int best = -kScoreBound, bestMove = kPass;
  bool first = true;
  const auto visit = [&](int square, Bitboard flips) {
    const Position next = AfterMove(position, square, flips);
    const PatternState nextPatterns = PatternsAfterMove(patterns, square, flips);
    int score;
    if (first) {
      score = -Search(next, nextPatterns, depth - 1, -beta, -alpha);
      first = false;
    } else {
      score = -Search(next, nextPatterns, depth - 1, -alpha - 1, -alpha);
      if (score > alpha && score < beta) {
        score = -Search(next, nextPatterns, depth - 1, -beta, -alpha);
      }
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

// The deep score is predicted as slope · shallow + offset, off by more than confidence · sigma
// rarely. So a shallow score at least (beta + confidence · sigma − offset) / slope predicts a
// deep one at least beta, and one at most (alpha − confidence · sigma − offset) / slope a deep
// one at most alpha. Each test is a null-window search of the shallow depth. Only estimates are
// predicted: never where the deep search reaches the end of the game, nor for a bound beyond
// every estimate (a finished game's score).
std::optional<int> MidgameSearch::ProbCut(const Position& position, const PatternState& patterns,
                                          int depth, int alpha, int beta) {
  const int empties = EmptyCount(position);
  if (depth >= empties) return std::nullopt;
  const ProbCutFit* fit = ProbCutFitFor(empties, depth);
  if (!fit) return std::nullopt;
  const int shallow = kProbCutShallowDepth[depth];
  const double margin = kProbCutConfidence * fit->sigma;
  const auto isEstimate = [](int score) {
    return score > -kEstimateBound && score < kEstimateBound;
  };
  if (isEstimate(beta)) {
    const int bound = Ceil((beta + margin - fit->offset) / fit->slope);
    if (isEstimate(bound) && Search(position, patterns, shallow, bound - 1, bound) >= bound)
      return beta;
  }
  if (isEstimate(alpha)) {
    const int bound = Floor((alpha - margin - fit->offset) / fit->slope);
    if (isEstimate(bound) && Search(position, patterns, shallow, bound, bound + 1) <= bound)
      return alpha;
  }
  return std::nullopt;
}

MidgameSearch::RootResult MidgameSearch::SearchRoot(const Position& position,
                                                    const PatternState& patterns, int depth,
                                                    int firstMove, int alpha, int beta) {
  RootResult result{.move = firstMove, .score = -kScoreBound, .searchedAny = false};
  for (const OrderedMove& move : MoveList(position, LegalMoves(position), firstMove)) {
    const Position next = AfterMove(position, move.square, move.flips);
    const PatternState nextPatterns = PatternsAfterMove(patterns, move.square, move.flips);
    int score;
    if (!result.searchedAny) {
      score = -Search(next, nextPatterns, depth - 1, -beta, -alpha);
    } else {
      score = -Search(next, nextPatterns, depth - 1, -alpha - 1, -alpha);
      if (score > alpha && score < beta) {
        score = -Search(next, nextPatterns, depth - 1, -beta, -alpha);
      }
    }
    if (control_.Aborted()) break;
    if (!result.searchedAny || score > alpha) {
      result = {.move = move.square, .score = score, .searchedAny = true};
      alpha = std::max(alpha, score);
    }
    if (alpha >= beta) break;
  }
  return result;
}

MidgameSearch::RootResult MidgameSearch::SearchAspirated(const Position& position,
                                                         const PatternState& patterns, int depth,
                                                         int firstMove, int guess) {
  int below = kAspirationWidth, above = kAspirationWidth;
  for (;;) {
    const int alpha = std::max(guess - below, -kScoreBound);
    const int beta = std::min(guess + above, kScoreBound);
    const RootResult result = SearchRoot(position, patterns, depth, firstMove, alpha, beta);
    if (control_.Aborted()) return result;
    if (result.score <= alpha && alpha > -kScoreBound) {
      below *= kAspirationGrowth;
    } else if (result.score >= beta && beta < kScoreBound) {
      above *= kAspirationGrowth;
      firstMove = result.move;
    } else {
      return result;
    }
  }
}

SearchResult MidgameSearch::Run(const Position& position, int maxDepth) {
  SearchResult result;
  const Bitboard moves = LegalMoves(position);
  if (!moves) return result;
  result.move = std::countr_zero(moves);
  const PatternState patterns = ReadPatternState(position);
  for (int depth = 1; depth <= maxDepth; ++depth) {
    const RootResult root =
        depth < kAspirationDepth
            ? SearchRoot(position, patterns, depth, result.move, -kScoreBound, kScoreBound)
            : SearchAspirated(position, patterns, depth, result.move, result.score);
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
