// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "engine/evaluation.h"
#include "engine/search_control.h"
#include "engine/transposition.h"

namespace engine {

struct SearchResult {
  int move = kPass;
  int score = 0;  // in the evaluation's units
  int depth = 0;  // of the deepest iteration that finished
  bool complete = true;
};

// Whether the search cuts nodes that a shallower search predicts to fall outside the window
// (Multi-ProbCut, engine/probcut.h): much faster, and no longer the exact minimax value.
enum class Pruning { kNone, kProbCut };

// Heuristic search: iterative deepening over a negamax alpha-beta with principal-variation
// null windows, the transposition table and fastest-first ordering, scoring leaves with
// Evaluate. From kAspirationDepth on, each iteration first searches a window around the score of
// the one before and widens it when the score falls outside.
class MidgameSearch {
 public:
  static constexpr int kAspirationDepth = 3;

  MidgameSearch(TranspositionTable& table, SearchControl& control, Pruning pruning = Pruning::kNone)
      : table_(table), control_(control), pruning_(pruning) {}

  // Searches depth 1, 2, … maxDepth. When stopped, move is the best of the deepest iteration that
  // got as far as finishing its first move.
  SearchResult Run(const Position& position, int maxDepth);

  // The score of position searched depth plies deep with a full window (meaningless once
  // stopped).
  int Score(const Position& position, int depth) {
    return Score(position, depth, -kScoreBound, kScoreBound);
  }
  // The same within the window (alpha, beta): a bound on the far side when outside it.
  int Score(const Position& position, int depth, int alpha, int beta);

 private:
  struct RootResult {
    int move;
    int score;
    bool searchedAny;
  };
  RootResult SearchRoot(const Position& position, const PatternState& patterns, int depth,
                        int firstMove, int alpha, int beta);
  RootResult SearchAspirated(const Position& position, const PatternState& patterns, int depth,
                             int firstMove, int guess);
  // patterns is the position's pattern state, updated move by move down the tree.
  int Search(const Position& position, const PatternState& patterns, int depth, int alpha,
             int beta);
  int SearchNoMove(const Position& position, const PatternState& patterns, int depth, int alpha,
                   int beta);
  // The bound the search may return at once when a shallow search predicts it, or none.
  std::optional<int> ProbCut(const Position& position, const PatternState& patterns, int depth,
                             int alpha, int beta);

  TranspositionTable& table_;
  SearchControl& control_;
  Pruning pruning_;
};

}  // namespace engine
