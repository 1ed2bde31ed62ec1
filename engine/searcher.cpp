// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <optional>

#include "engine/bitboard.h"
#include "engine/book.h"
#include "engine/endgame.h"
#include "engine/engine.h"
#include "engine/evaluation.h"
#include "engine/levels.h"
#include "engine/search.h"
#include "engine/solver_threads.h"
#include "engine/transposition.h"

namespace engine {
namespace {

constexpr std::size_t kMaxTableBytes = std::size_t{64} << 20;
constexpr int kFirstMoveDepth = 10;
constexpr int kMaxDepth = 60;

// A well-mixed number from the seed and the position, so that a level's random choices differ
// from move to move but repeat for the same seed.
std::uint64_t Mix(std::uint64_t seed, const Position& position) {
  std::uint64_t value =
      seed ^ (position.own * 0x9E3779B97F4A7C15ULL) ^ (position.other * 0xD1B54A32D192ED03ULL);
  value ^= value >> 31;
  value *= 0xBF58476D1CE4E5B9ULL;
  value ^= value >> 29;
  value *= 0x94D049BB133111EBULL;
  return value ^ (value >> 32);
}

// The n-th (counting from 0) square of a set.
int NthSquare(Bitboard squares, int n) {
  for (int i = 0; i < n; ++i) squares &= squares - 1;
  return std::countr_zero(squares);
}

}  // namespace

Searcher::Searcher(std::size_t tableBytes, int threads)
    : tableBytes_(std::min(tableBytes, kMaxTableBytes)), threads_(std::max(threads, 1)) {}

Searcher::~Searcher() = default;

int Searcher::ChooseMove(const Position& position, int level, std::uint64_t seed,
                         const std::atomic<bool>& stop) {
  nodesSearched_ = 0;
  const Bitboard moves = LegalMoves(position);
  if (!moves) return kPass;
  const LevelSettings& settings = SettingsOf(level);
  const std::uint64_t chance = Mix(seed, position);
  if (int(chance % 100) < settings.randomPercent) {
    return NthSquare(moves, int((chance >> 8) % std::uint64_t(DiscCount(moves))));
  }
  if (level >= kFirstBookLevel) {
    if (const int move = BookChoice(ShippedBook(), position, chance >> 16); move != kPass) {
      return move;
    }
  }

  if (!table_) table_ = std::make_unique<TranspositionTable>(tableBytes_);
  // What a level plays must not depend on earlier searches: each starts with an empty table.
  table_->NewSearch();
  const int empties = EmptyCount(position);
  const bool solve = empties <= settings.exactEmpties;
  // Before an exact solve a look-ahead of moderate depth finds the move to try first, which is
  // also the move played should the solve not finish within its budget.
  const int depth = std::min({settings.depth, empties, solve ? kFirstMoveDepth : kMaxDepth});
  SearchControl lookAhead(stop, settings.searchNodes);
  const SearchResult heuristic =
      MidgameSearch(*table_, lookAhead, Pruning::kProbCut).Run(position, depth);
  nodesSearched_ = lookAhead.Nodes();
  if (!solve || lookAhead.Aborted()) return heuristic.move;
  // Stopped by its budget, the solve still names a move: the look-ahead's, or one it proved
  // better.
  SearchControl exact(stop, settings.solveNodes);
  std::optional<SolverThreads> helpers;
  if (threads_ > 1) helpers.emplace(threads_, *table_, stop);
  const Solution solution = EndgameSolver(*table_, exact, helpers ? &*helpers : nullptr)
                                .SolveRoot(position, heuristic.move, DiscsOf(heuristic.score));
  nodesSearched_ += exact.Nodes() + (helpers ? helpers->HelperNodes() : 0);
  return solution.move;
}

}  // namespace engine
