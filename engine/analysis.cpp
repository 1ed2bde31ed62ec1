// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/analysis.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/evaluation.h"
#include "engine/search.h"
#include "engine/solver_threads.h"
#include "engine/transposition.h"

namespace engine {
namespace {

// The moves to score and the positions they lead to, as the opponent sees them; a position
// without a move but with a game still running has the pass as its one move.
struct Child {
  int move;
  Position next;
};
std::vector<Child> ChildrenOf(const Position& position) {
  std::vector<Child> children;
  Bitboard moves = LegalMoves(position);
  if (!moves) {
    if (!IsGameOver(position)) children.push_back({kPass, AfterPass(position)});
    return children;
  }
  while (moves) {
    const int square = PopSquare(moves);
    children.push_back({square, AfterMove(position, square)});
  }
  return children;
}

// Solves each child in full, on `threads` threads.
void SolveEach(const std::vector<Child>& children, int threads, TranspositionTable& table,
               SearchControl& control, Analysis& analysis) {
  std::optional<SolverThreads> helpers;
  if (threads > 1) helpers.emplace(threads, table, control.Stop());
  EndgameSolver solver(table, control, helpers ? &*helpers : nullptr);
  for (const Child& child : children) {
    const int score = -solver.SolveRoot(child.next).score;
    if (control.Aborted()) break;
    analysis.moves.push_back({.move = child.move, .score = score, .exact = true});
  }
  if (helpers) analysis.nodes += helpers->HelperNodes();
}

// Searches each child one ply deeper per round, up to the limit; the scores of the deepest round
// that scored every move are kept.
void SearchEach(const std::vector<Child>& children, int depth, TranspositionTable& table,
                SearchControl& control, Analysis& analysis) {
  MidgameSearch search(table, control);
  std::vector<MoveScore> round;
  for (int plies = 1; plies <= depth; ++plies) {
    round.clear();
    for (const Child& child : children) {
      const int score = -search.Score(child.next, plies - 1);
      if (control.Aborted()) return;
      round.push_back({.move = child.move, .score = DiscsOf(score), .exact = false});
    }
    analysis.moves = round;
  }
}

}  // namespace

Analysis AnalyseMoves(const Position& position, const AnalysisLimits& limits,
                      const std::atomic<bool>& stop) {
  Analysis analysis;
  const std::vector<Child> children = ChildrenOf(position);
  TranspositionTable table(limits.tableBytes);
  SearchControl control(stop, SearchControl::kUnlimited);
  if (EmptyCount(position) <= limits.exactEmpties) {
    SolveEach(children, limits.threads, table, control, analysis);
  } else {
    SearchEach(children, std::max(limits.depth, 1), table, control, analysis);
  }
  analysis.nodes += control.Nodes();
  analysis.complete = !control.Aborted();
  std::stable_sort(analysis.moves.begin(), analysis.moves.end(),
                   [](const MoveScore& a, const MoveScore& b) { return a.score > b.score; });
  return analysis;
}

}  // namespace engine
