// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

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

// Heuristic search: iterative deepening over a negamax alpha-beta with principal-variation
// null windows, the transposition table and fastest-first ordering, scoring leaves with
// Evaluate.
class MidgameSearch {
 public:
  MidgameSearch(TranspositionTable& table, SearchControl& control)
      : table_(table), control_(control) {}

  // Searches depth 1, 2, … maxDepth. When stopped, move is the best of the deepest iteration that
  // got as far as finishing its first move.
  SearchResult Run(const Position& position, int maxDepth);

  // The score of position searched depth plies deep with a full window (meaningless once
  // stopped).
  int Score(const Position& position, int depth) {
    return Search(position, depth, -kScoreBound, kScoreBound);
  }

 private:
  struct RootResult {
    int move;
    int score;
    bool searchedAny;
  };
  RootResult SearchRoot(const Position& position, int depth, int firstMove);
  int Search(const Position& position, int depth, int alpha, int beta);
  int SearchNoMove(const Position& position, int depth, int alpha, int beta);

  TranspositionTable& table_;
  SearchControl& control_;
};

}  // namespace engine
