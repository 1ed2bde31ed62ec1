// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/engine.h"
#include "engine/search_control.h"

namespace engine {

// One move of an analysed position: the final disc margin it leads to for the side to move,
// exact with perfect play by both sides, or else the heuristic search's estimate.
struct MoveScore {
  int move;   // a square, or kPass when the side to move has no move but the game goes on
  int score;  // in discs
  bool exact;
};

struct AnalysisLimits {
  int depth = 10;         // how far the heuristic search looks ahead from each move
  int exactEmpties = 22;  // a position with at most this many empty squares is solved exactly
  int threads = 1;        // the exact solves search on this many threads
  std::size_t tableBytes = std::size_t{64} << 20;
  // The heuristic search cuts with Multi-ProbCut, and each of its searches ends, with the best
  // it found so far, once it has visited this many nodes (AnalysePlayedMove only).
  bool probCut = false;
  std::uint64_t searchNodes = SearchControl::kUnlimited;
};

struct Analysis {
  std::vector<MoveScore> moves;  // best first; among equal scores, in square order
  std::uint64_t nodes = 0;
  bool complete = true;  // false when stopped: moves then holds only the moves scored in full
};

// Scores every legal move of position (the pass alone when it has none; nothing when the game
// is over). Each call has a table of its own, so analyses may run on several threads at once;
// once stop becomes true the analysis ends soon with what it has.
Analysis AnalyseMoves(const Position& position, const AnalysisLimits& limits,
                      const std::atomic<bool>& stop);

// Scores only what judging the move played needs, far cheaper than every move: moves holds the
// best move first, then the move played (a square or kPass) when it scores less; the move played
// alone when it is as good as any. The search uses table (limits.tableBytes is not used),
// forgetting what it held; the heuristic search looks limits.depth plies ahead from position.
Analysis AnalysePlayedMove(const Position& position, int played, const AnalysisLimits& limits,
                           TranspositionTable& table, const std::atomic<bool>& stop);

}  // namespace engine
