// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "engine/search.h"
#include "engine/search_control.h"
#include "engine/transposition.h"

namespace engine {

class SolverThreads;
class EndgameMoves;
struct EndgameMove;
struct SplitPoint;

// The best move of a position and the final disc margin it leads to with perfect play by both
// sides, from the side to move's point of view (see FinalScore).
struct Solution {
  int move = kPass;
  int score = 0;
  std::uint64_t nodes = 0;
  bool complete = true;  // false when the search was stopped before it ended
};

// Exact endgame search: negamax alpha-beta with null windows, the transposition table,
// cut-offs from children already in the table and from stable discs, and fastest-first
// ordering while many squares are empty; quadrant parity near the end. With many empty squares
// a selective solve runs first, whose moves lead in the table.
class EndgameSolver {
 public:
  // With threads, the solver is worker self of a parallel search and shares out the moves of
  // nodes with many empty squares among the idle threads.
  EndgameSolver(TranspositionTable& table, SearchControl& control, SolverThreads* threads = nullptr,
                int self = 0);

  // Solves the position, looking for its score near guess (in discs) first: a closer guess
  // saves work. firstMove (when legal) is tried first. When the search is stopped, complete is
  // false and move is the best found so far: the first move tried, or a later one proven better
  // than every move before it.
  Solution SolveRoot(const Position& position, int firstMove, int guess);
  // The same with the guess of a short search of the evaluation (its nodes are counted).
  Solution SolveRoot(const Position& position, int firstMove = kPass);

  // The exact score when it lies inside (alpha, beta); otherwise a bound on the far side of the
  // window that was crossed.
  int Solve(const Position& position, int alpha, int beta);

  // Searches moves of another thread's split point until none is left.
  void Help(SplitPoint& split);

 private:
  struct SearchedMoves {
    int score;
    int move;
  };
  SearchedMoves SearchMoves(const EndgameMoves& list, int alpha, int beta, int empties);
  int ProbeScore(EndgameMoves& list, int guess, int empties, int& move);
  std::optional<int> SelectiveCut(const Position& position, int alpha, int beta);
  // Whether this solve may rely on the bounds of entry.
  bool Trusts(const TableEntry& entry) const {
    return entry.exact && (margin_ != 0 || !entry.selective);
  }
  void Share(SplitPoint& split);
  void WorkAt(SplitPoint& split);
  bool SearchAtSplit(SplitPoint& split, const EndgameMove& move, int alpha, int beta);
  // Solve for the position after a move of a list, whose replies the list holds.
  int SolveAfter(const EndgameMove& move, int alpha, int beta);
  int SolveDeep(const Position& position, Bitboard moves, int alpha, int beta, int empties);
  int SolveNoMove(const Position& position, int alpha, int beta);

  TranspositionTable& table_;
  SearchControl& control_;
  // The search of the evaluation that orders moves where many squares are empty; it shares the
  // table and the node count.
  MidgameSearch ordering_;
  SolverThreads* threads_;
  int self_;
  // A selective solve cuts nodes that a shallow search puts beyond the window by this margin
  // (0 for the proving solve); its results only guide the proving solve after it.
  int margin_ = 0;
};

// Solves a position with a table of its own (tableBytes) and no limit, on `threads` threads:
// the tool's entry point. The nodes are those of all threads.
Solution SolveExactly(const Position& position, std::size_t tableBytes, int threads = 1);

}  // namespace engine
