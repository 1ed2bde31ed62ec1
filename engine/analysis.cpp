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

// The move played's child position, or none when the move is not legal there.
std::optional<Position> AfterPlayed(const Position& position, int played) {
  const Bitboard moves = LegalMoves(position);
  if (played == kPass) {
    return moves || IsGameOver(position) ? std::nullopt : std::optional(AfterPass(position));
  }
  if (played < 0 || played >= 64 || !(moves & SquareBit(played))) return std::nullopt;
  return AfterMove(position, played);
}

// The best move and its exact score, then the move played's when it differs; a pass, the one
// move there is, scores what the position after it scores.
void SolvePlayed(const Position& position, int played, const Position& afterPlayed,
                 const AnalysisLimits& limits, TranspositionTable& table,
                 const std::atomic<bool>& stop, Analysis& analysis) {
  SearchControl control(stop, SearchControl::kUnlimited);
  std::optional<SolverThreads> helpers;
  if (limits.threads > 1) helpers.emplace(limits.threads, table, stop);
  EndgameSolver solver(table, control, helpers ? &*helpers : nullptr);
  const Solution best = played == kPass
                            ? Solution{.move = kPass, .score = -solver.SolveRoot(afterPlayed).score}
                            : solver.SolveRoot(position, played);
  analysis.moves.push_back({.move = best.move, .score = best.score, .exact = true});
  if (best.move != played) {
    const int score = -solver.SolveRoot(afterPlayed, kPass, -best.score).score;
    analysis.moves.push_back({.move = played, .score = score, .exact = true});
  }
  analysis.nodes += control.Nodes() + (helpers ? helpers->HelperNodes() : 0);
}

// The same from the heuristic search, each search within the node budget: the move played is
// searched as deep as the best move's deepest finished round.
void SearchPlayed(const Position& position, int played, const Position& afterPlayed,
                  const AnalysisLimits& limits, TranspositionTable& table,
                  const std::atomic<bool>& stop, Analysis& analysis) {
  const Pruning pruning = limits.probCut ? Pruning::kProbCut : Pruning::kNone;
  const int depth = std::clamp(limits.depth, 1, EmptyCount(position));
  // The score of the position after the move, from the mover's side.
  const auto scoreAfter = [&](int plies) {
    SearchControl control(stop, limits.searchNodes);
    MidgameSearch search(table, control, pruning);
    const bool searchRoot = plies > 0 && LegalMoves(afterPlayed);
    const int score =
        searchRoot ? search.Run(afterPlayed, plies).score : search.Score(afterPlayed, plies);
    analysis.nodes += control.Nodes();
    return -DiscsOf(score);
  };
  if (played == kPass) {
    analysis.moves.push_back({.move = kPass, .score = scoreAfter(depth - 1), .exact = false});
    return;
  }
  SearchControl control(stop, limits.searchNodes);
  const SearchResult best = MidgameSearch(table, control, pruning).Run(position, depth);
  analysis.nodes += control.Nodes();
  analysis.moves.push_back({.move = best.move, .score = DiscsOf(best.score), .exact = false});
  if (best.move == played) return;
  analysis.moves.push_back(
      {.move = played, .score = scoreAfter(std::max(best.depth, 1) - 1), .exact = false});
}

}  // namespace

Analysis AnalysePlayedMove(const Position& position, int played, const AnalysisLimits& limits,
                           TranspositionTable& table, const std::atomic<bool>& stop) {
  Analysis analysis;
  const std::optional<Position> afterPlayed = AfterPlayed(position, played);
  if (!afterPlayed) return analysis;
  table.NewSearch();
  if (EmptyCount(position) <= limits.exactEmpties) {
    SolvePlayed(position, played, *afterPlayed, limits, table, stop, analysis);
  } else {
    SearchPlayed(position, played, *afterPlayed, limits, table, stop, analysis);
  }
  analysis.complete = !stop;
  if (!analysis.complete) analysis.moves.clear();
  // A move played as good as the one found best is a best move itself.
  if (analysis.moves.size() == 2 && analysis.moves[1].score >= analysis.moves[0].score) {
    analysis.moves.erase(analysis.moves.begin());
  }
  return analysis;
}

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
