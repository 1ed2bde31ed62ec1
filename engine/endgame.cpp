// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame.h"

#include <algorithm>
#include <array>

#include "engine/bitboard.h"
#include "engine/endgame_order.h"
#include "engine/endgame_small.h"
#include "engine/evaluation.h"
#include "engine/search.h"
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
// searched one ply deeper for every kEmptiesPerPly more empty squares, up to kMaxOrderDepth.
constexpr int kEvaluatedOrderEmpties = 13;
constexpr int kEmptiesPerPly = 2;
constexpr int kMaxOrderDepth = 6;

// From this many empty squares on, a solve is preceded by a selective one, which cuts nodes
// with at least kSelectiveEmpties empty squares where a search of the evaluation kSelectiveDepth
// plies deep scores beyond the window by kSelectiveMargin (in the evaluation's units).
constexpr int kSelectiveRootEmpties = 20;
constexpr int kSelectiveEmpties = 14;
constexpr int kSelectiveDepth = 2;
constexpr int kSelectiveMargin = 8 * kDiscValue;

// The depth of the search of the evaluation, with Multi-ProbCut, that guesses a position's score
// before a solve: as deep as costs little beside the solve.
int GuessDepth(int empties) { return std::clamp(empties - 10, 1, 14); }

int EvaluationDepth(int empties) {
  if (empties < kEvaluatedOrderEmpties) return -1;
  return std::min((empties - kEvaluatedOrderEmpties) / kEmptiesPerPly, kMaxOrderDepth);
}

}  // namespace

EndgameSolver::EndgameSolver(TranspositionTable& table, SearchControl& control,
                             SolverThreads* threads, int self)
    : table_(table), control_(control), ordering_(table, control), threads_(threads), self_(self) {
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
  return SolveDeep(position, LegalMoves(position), alpha, beta, empties);
}

int EndgameSolver::SolveAfter(const EndgameMove& move, int alpha, int beta) {
  const int empties = EmptyCount(move.next);
  if (empties <= kSmallEmpties) return Solve(move.next, alpha, beta);
  return SolveDeep(move.next, move.replies, alpha, beta, empties);
}

int EndgameSolver::SolveNoMove(const Position& position, int alpha, int beta) {
  const Position passed = AfterPass(position);
  if (LegalMoves(passed) == 0) return FinalScore(position);
  return -Solve(passed, -beta, -alpha);
}

// Many empties: the table, fastest-first ordering and null-window searches after the first move.
int EndgameSolver::SolveDeep(const Position& position, Bitboard moves, int alpha, int beta,
                             int empties) {
  if (control_.Visit()) return alpha;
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
  if (entry && entry->exact) hashMove = entry->move;
  if (entry && Trusts(*entry)) {
    if (entry->lower >= beta) return entry->lower;
    if (entry->upper <= alpha) return entry->upper;
    if (entry->lower == entry->upper) return entry->lower;
    alpha = std::max(alpha, int(entry->lower));
    beta = std::min(beta, int(entry->upper));
  }
  if (margin_ && empties >= kSelectiveEmpties) {
    if (const std::optional<int> cut = SelectiveCut(position, alpha, beta)) return *cut;
  }
  const EndgameMoves list(position, moves, hashMove, &ordering_, EvaluationDepth(empties));
  if (empties > kTableEmpties) {
    // Each child looks itself up first; its bucket comes from memory while the others are
    // searched.
    for (const EndgameMove& move : list) table_.Prefetch(move.next);
  }
  if (empties >= kCutoffByChildEmpties) {
    // A child known to score at most -beta for the opponent proves a cut-off here at once.
    for (const EndgameMove& move : list) {
      const std::optional<TableEntry> child = table_.Find(move.next);
      if (child && Trusts(*child) && -child->upper >= beta) return -child->upper;
    }
  }
  const SearchedMoves found = SearchMoves(list, alpha, beta, empties);
  if (control_.Aborted()) return found.score;
  if (useTable) {
    table_.StoreResult(position, found.score, alpha, beta, kMaxScore, empties, found.move, true,
                       margin_ != 0);
  }
  return found.score;
}

// The first move in the window (alpha, beta), the others under a null window first. The score is
// the best move's (alpha, once stopped) and move the move that scored it.
EndgameSolver::SearchedMoves EndgameSolver::SearchMoves(const EndgameMoves& list, int alpha,
                                                        int beta, int empties) {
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
      split.margin = margin_;
      Share(split);
      best = split.best;
      bestMove = split.bestMove;
      alpha = split.alpha;
      break;
    }
    int score;
    if (first) {
      score = -SolveAfter(*move, -beta, -alpha);
    } else {
      score = -SolveAfter(*move, -alpha - 1, -alpha);
      if (score > alpha && score < beta) score = -SolveAfter(*move, -beta, -alpha);
    }
    if (control_.Aborted()) return {alpha, bestMove};
    if (score > best) {
      best = score;
      bestMove = move->square;
      if (score > alpha) alpha = score;
      if (alpha >= beta) break;
    }
  }
  if (control_.Aborted()) return {alpha, bestMove};
  return {best, bestMove};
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
  while (threads_->TakeMove(self_, split, move, alpha, beta, *this)) {
    if (!SearchAtSplit(split, *move, alpha, beta)) return;
  }
}

// A move of a split point gets a null window first. One that beats alpha is searched again in
// full, one such move at a time: another may raise alpha meanwhile, and against that alpha the
// move may fail low under a null window, much faster than a full search.
bool EndgameSolver::SearchAtSplit(SplitPoint& split, const EndgameMove& move, int alpha, int beta) {
  int score = -SolveAfter(move, -alpha - 1, -alpha);
  while (!control_.Aborted() && score > alpha && score < beta) {
    const ResearchTurn turn = threads_->ClaimResearch(self_, split, alpha, *this);
    if (turn == ResearchTurn::kCancelled) return false;
    if (turn == ResearchTurn::kAlphaRose) {
      score = -SolveAfter(move, -alpha - 1, -alpha);
      continue;
    }
    score = -SolveAfter(move, -beta, -alpha);
    if (!control_.Aborted()) threads_->Report(split, move.square, score);
    threads_->EndResearch(split);
    return !control_.Aborted();
  }
  if (control_.Aborted()) return false;
  threads_->Report(split, move.square, score);
  return true;
}

void EndgameSolver::Help(SplitPoint& split) {
  const CancelLink* const link = control_.Link();
  const int margin = margin_;
  control_.SetLink(&split);
  margin_ = split.margin;
  WorkAt(split);
  margin_ = margin;
  control_.SetLink(link);
}

// A shallow search scoring beyond the window by the margin predicts the solve's bound there.
std::optional<int> EndgameSolver::SelectiveCut(const Position& position, int alpha, int beta) {
  const int high = beta * kDiscValue + margin_;
  if (beta < kMaxScore && ordering_.Score(position, kSelectiveDepth, high - 1, high) >= high) {
    return beta;
  }
  const int low = alpha * kDiscValue - margin_;
  if (alpha > -kMaxScore && ordering_.Score(position, kSelectiveDepth, low, low + 1) <= low) {
    return alpha;
  }
  return std::nullopt;
}

Solution EndgameSolver::SolveRoot(const Position& position, int firstMove) {
  const std::uint64_t nodesBefore = control_.Nodes();
  const int depth = GuessDepth(EmptyCount(position));
  const int guess =
      DiscsOf(MidgameSearch(table_, control_, Pruning::kProbCut).Run(position, depth).score);
  Solution solution = SolveRoot(position, firstMove, guess);
  solution.nodes = control_.Nodes() - nodesBefore;
  return solution;
}

// Probes the score with windows two wide, each asking whether it is exactly the probe's value:
// first the guess, then the bound each probe returns, until one is exact. Every node is searched
// with a narrow window, far less work than the whole window from -64 to 64 when the guess is
// close; and at nodes shared out among threads a better move seldom turns up late, leaving its
// brothers searched with a stale window. The bounds only ever close in, so a selective solve,
// whose probes need not agree, ends too. move becomes the best move found (one scoring at least
// a probe is better than every move before it); it leads the list for the next probe.
int EndgameSolver::ProbeScore(EndgameMoves& list, int guess, int empties, int& move) {
  int lower = -kMaxScore, upper = kMaxScore;
  int probe = std::clamp(guess, lower, upper);
  while (lower < upper && !control_.Aborted()) {
    const SearchedMoves found = SearchMoves(list, probe - 1, probe + 1, empties);
    if (found.score >= probe) move = found.move;
    list.Lead(move);
    if (control_.Aborted()) break;
    if (found.score < probe) upper = std::min(upper, found.score);
    if (found.score > probe) lower = std::max(lower, found.score);
    if (found.score == probe) lower = upper = probe;
    probe = std::clamp(found.score, lower, upper);
  }
  return lower;
}

Solution EndgameSolver::SolveRoot(const Position& position, int firstMove, int guess) {
  Solution solution;
  const std::uint64_t nodesBefore = control_.Nodes();
  const Bitboard moves = LegalMoves(position);
  if (!moves) {
    solution.score = SolveNoMove(position, -kMaxScore, kMaxScore);
  } else {
    const int empties = EmptyCount(position);
    EndgameMoves list(position, moves, firstMove, &ordering_, EvaluationDepth(empties));
    solution.move = list.begin()->square;  // the first move tried
    if (empties >= kSelectiveRootEmpties) {
      // The selective solve's moves order the proving one; its score, which may be far off
      // where it cut wrongly, is not taken as the first probe.
      int likelyMove = solution.move;
      margin_ = kSelectiveMargin;
      ProbeScore(list, guess, empties, likelyMove);
      margin_ = 0;
      // Stopped meanwhile, the solve has proven nothing: its move stays the first one.
      list.Lead(control_.Aborted() ? solution.move : likelyMove);
    }
    solution.score = ProbeScore(list, guess, empties, solution.move);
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
