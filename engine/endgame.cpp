// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame.h"

#include <algorithm>
#include <array>

#include "engine/bitboard.h"
#include "engine/endgame_order.h"
#include "engine/endgame_small.h"
#include "engine/evaluation.h"
#include "engine/solver_threads.h"

namespace engine {
namespace {

constexpr int kMaxScore = 64;
// From this many empty squares on, results go to the table.
constexpr int kTableEmpties = 8;
// From this many on, the table is asked about every child before any is searched.
constexpr int kCutoffByChildEmpties = 12;
// From this many on, a node's moves are shared out among idle threads once kMovesBeforeSplit of
// them have been searched: by then a node that a later move cuts off is rare, so the threads
// seldom search moves that turn out not to be needed.
constexpr int kSplitEmpties = 12;
constexpr int kMovesBeforeSplit = 2;
// From this many on, moves are also ordered by the evaluation of the position they lead to,
// searched one ply deeper for every kEmptiesPerPly more empty squares.
constexpr int kEvaluatedOrderEmpties = 13;
constexpr int kEmptiesPerPly = 2;

int EvaluationDepth(int empties) {
  return empties < kEvaluatedOrderEmpties ? -1
                                          : (empties - kEvaluatedOrderEmpties) / kEmptiesPerPly;
}

}  // namespace

EndgameSolver::EndgameSolver(TranspositionTable& table, SearchControl& control,
                             SolverThreads* threads, int self)
    : table_(table), control_(control), threads_(threads), self_(self) {
  if (threads_ && self_ == 0) threads_->Enlist(control_);
}

int EndgameSolver::Solve(const Position& position, int alpha, int beta) {
  const int empties = EmptyCount(position);
  if (empties == 0) {
    control_.Visit();
    return FinalScore(position);
  }
  // With few empty squares, sorting moves and asking the table would cost more than the nodes
  // they save.
  if (empties <= kSmallEmpties) return SolveSmall(position, alpha, beta, control_);
  return SolveDeep(position, alpha, beta, empties);
}

int EndgameSolver::SolveNoMove(const Position& position, int alpha, int beta) {
  const Position passed = AfterPass(position);
  if (LegalMoves(passed) == 0) return FinalScore(position);
  return -Solve(passed, -beta, -alpha);
}

// Many empties: the table, fastest-first ordering and null-window searches after the first move.
int EndgameSolver::SolveDeep(const Position& position, int alpha, int beta, int empties) {
  if (control_.Visit()) return alpha;
  const Bitboard moves = LegalMoves(position);
  if (!moves) return SolveNoMove(position, alpha, beta);
  // The opponent keeps its stable discs whatever happens, which caps the score; worth
  // counting them only when all its discs being stable would cap it below the window.
  if (kMaxScore - 2 * DiscCount(position.other) <= alpha) {
    const int ceiling = kMaxScore - 2 * DiscCount(StableDiscs(AfterPass(position)));
    if (ceiling <= alpha) return ceiling;
  }

  int hashMove = kPass;
  const bool useTable = empties >= kTableEmpties;
  // Only exact results count: the move of a heuristic search's entry (such as the look-ahead
  // before a solve leaves) orders worse than the solver's own order.
  const std::optional<TableEntry> entry = useTable ? table_.Find(position) : std::nullopt;
  if (entry && entry->exact) {
    hashMove = entry->move;
    if (entry->lower >= beta) return entry->lower;
    if (entry->upper <= alpha) return entry->upper;
    if (entry->lower == entry->upper) return entry->lower;
    alpha = std::max(alpha, int(entry->lower));
    beta = std::min(beta, int(entry->upper));
  }
  const EndgameMoves list(position, moves, hashMove, EvaluationDepth(empties));
  if (empties > kTableEmpties) {
    // Each child looks itself up first; its bucket comes from memory while the others are
    // searched.
    for (const EndgameMove& move : list) table_.Prefetch(move.next);
  }
  if (empties >= kCutoffByChildEmpties) {
    // A child known to score at most -beta for the opponent proves a cut-off here at once.
    for (const EndgameMove& move : list) {
      const std::optional<TableEntry> child = table_.Find(move.next);
      if (child && child->exact && -child->upper >= beta) return -child->upper;
    }
  }
  const int alphaIn = alpha;
  int best = -kMaxScore - 1, bestMove = kPass;
  for (const EndgameMove* move = list.begin(); move != list.end(); ++move) {
    const bool first = move == list.begin();
    if (move - list.begin() >= kMovesBeforeSplit && threads_ && empties >= kSplitEmpties &&
        threads_->AnyIdle()) {
      SplitPoint split;
      split.next = move;
      split.end = list.end();
      split.alpha = alpha;
      split.beta = beta;
      split.best = best;
      split.bestMove = bestMove;
      Share(split);
      best = split.best;
      bestMove = split.bestMove;
      break;
    }
    int score;
    if (first) {
      score = -Solve(move->next, -beta, -alpha);
    } else {
      score = -Solve(move->next, -alpha - 1, -alpha);
      if (score > alpha && score < beta) score = -Solve(move->next, -beta, -alpha);
    }
    if (control_.Aborted()) return alpha;
    if (score > best) {
      best = score;
      bestMove = move->square;
      if (score > alpha) alpha = score;
      if (alpha >= beta) break;
    }
  }
  if (control_.Aborted()) return alpha;
  if (useTable)
    table_.StoreResult(position, best, alphaIn, beta, kMaxScore, empties, bestMove, true);
  return best;
}

// The moves after the first are shared out among this thread and the idle ones; the best of
// those searched in full is left in split.
void EndgameSolver::Share(SplitPoint& split) {
  split.outer = control_.Link();
  control_.SetLink(&split);
  threads_->Offer(split);
  WorkAt(split);
  threads_->WaitAt(self_, split, *this);
  control_.SetLink(split.outer);
}

void EndgameSolver::WorkAt(SplitPoint& split) {
  const EndgameMove* move;
  int alpha, beta;
  while (threads_->TakeMove(split, move, alpha, beta)) {
    int score = -Solve(move->next, -alpha - 1, -alpha);
    if (!control_.Aborted() && score > alpha && score < beta) {
      score = -Solve(move->next, -beta, -alpha);
    }
    if (control_.Aborted()) return;
    threads_->Report(split, move->square, score);
  }
}

void EndgameSolver::Help(SplitPoint& split) {
  const CancelLink* const link = control_.Link();
  control_.SetLink(&split);
  WorkAt(split);
  control_.SetLink(link);
}

Solution EndgameSolver::SolveRoot(const Position& position, int firstMove) {
  Solution solution;
  const std::uint64_t nodesBefore = control_.Nodes();
  const Bitboard moves = LegalMoves(position);
  if (!moves) {
    solution.score = SolveNoMove(position, -kMaxScore, kMaxScore);
  } else {
    int alpha = -kMaxScore - 1;
    const int beta = kMaxScore + 1;
    bool first = true;
    for (const EndgameMove& move :
         EndgameMoves(position, moves, firstMove, EvaluationDepth(EmptyCount(position)))) {
      if (first) {
        solution.move = move.square;
        first = false;
      } else {
        // A null window first: most moves only have to be shown no better than the best.
        const int bound = -Solve(move.next, -alpha - 1, -alpha);
        if (control_.Aborted()) break;
        if (bound <= alpha) continue;
        solution.move = move.square;  // proven better, even if its exact score never comes
      }
      const int score = -Solve(move.next, -beta, -alpha);
      if (control_.Aborted()) break;
      alpha = score;
    }
    solution.score = alpha;
  }
  solution.nodes = control_.Nodes() - nodesBefore;
  solution.complete = !control_.Aborted();
  return solution;
}

Solution SolveExactly(const Position& position, std::size_t tableBytes, int threads) {
  TranspositionTable table(tableBytes);
  const std::atomic<bool> never{false};
  SearchControl control(never, SearchControl::kUnlimited);
  if (threads <= 1) return EndgameSolver(table, control).SolveRoot(position);
  SolverThreads helpers(threads, table, never);
  Solution solution = EndgameSolver(table, control, &helpers).SolveRoot(position);
  solution.nodes += helpers.HelperNodes();
  return solution;
}

}  // namespace engine
