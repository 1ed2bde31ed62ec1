// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver on several threads against one thread, and against the plain alpha-beta where
// that is affordable: sharing the moves of a node among threads must never change a score.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/position_text.h"
#include "engine/solver_threads.h"
#include "tests/engine/random_positions.h"
#include "tests/engine/reference_search.h"
#include "tests/engine/window_check.h"

namespace {

using engine::Position;
using random_positions::RandomGamePosition;

constexpr std::size_t kTableBytes = std::size_t{4} << 20;
const std::atomic<bool> kNeverStop{false};

// The move a solve names must reach its score: the position after it solves to its negation.
void ExpectMoveReachesScore(const Position& position, const engine::Solution& solution) {
  ASSERT_NE(engine::LegalMoves(position) & engine::SquareBit(solution.move), 0u);
  const engine::Solution next =
      engine::SolveExactly(engine::AfterMove(position, solution.move), kTableBytes);
  EXPECT_EQ(next.score, -solution.score) << "move " << engine::SquareName(solution.move);
}

struct ThreadCase {
  int empties;
  int games;
  bool checkByAlphaBeta;  // the plain alpha-beta is affordable at this size
};
constexpr ThreadCase kThreadCases[] = {
    {.empties = 12, .games = 6, .checkByAlphaBeta = true},
    {.empties = 14, .games = 2, .checkByAlphaBeta = true},
    {.empties = 16, .games = 3, .checkByAlphaBeta = false},
};

// Four threads on two cores also make threads wait at split points inside other threads' ones.
TEST(ParallelSolver, GivesTheScoresOfOneThread) {
  for (const ThreadCase& threadCase : kThreadCases) {
    for (int game = 0; game < threadCase.games; ++game) {
      const Position position = RandomGamePosition(threadCase.empties, std::uint64_t(500 + game));
      SCOPED_TRACE(engine::PositionText(position, true));
      const engine::Solution alone = engine::SolveExactly(position, kTableBytes);
      if (threadCase.checkByAlphaBeta) {
        EXPECT_EQ(alone.score, reference_search::ExactScore(position));
      }
      for (int threads : {2, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        const engine::Solution shared = engine::SolveExactly(position, kTableBytes, threads);
        EXPECT_EQ(shared.score, alone.score);
        EXPECT_TRUE(shared.complete);
        ExpectMoveReachesScore(position, shared);
      }
    }
  }
}

// In a window the threads answer the exact score inside it, and outside it a sound bound. The
// whole window makes better moves turn up at nodes already shared out, which are then searched
// again in full one at a time.
TEST(ParallelSolver, WindowsGiveExactScoresOrSoundBounds) {
  engine::TranspositionTable table(kTableBytes);
  for (std::uint64_t game = 0; game < 4; ++game) {
    const Position position = RandomGamePosition(16, 600 + game);
    SCOPED_TRACE(engine::PositionText(position, true));
    const int exact = engine::SolveExactly(position, kTableBytes).score;
    std::vector<std::pair<int, int>> windows = {{-65, 65}};
    for (int offset : {-8, -2, 0, 2, 8})
      windows.push_back({exact + offset - 1, exact + offset + 1});
    for (const auto& [alpha, beta] : windows) {
      for (int threadCount : {2, 4}) {
        table.NewSearch();
        engine::SolverThreads threads(threadCount, table, kNeverStop);
        engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
        const int score =
            engine::EndgameSolver(table, control, &threads).Solve(position, alpha, beta);
        ExpectWindowedScore(score, exact, alpha, beta);
      }
    }
  }
}

TEST(ParallelSolver, StopsAtOnceWhenStopped) {
  const std::atomic<bool> stopped{true};
  engine::TranspositionTable table(kTableBytes);
  engine::SolverThreads threads(2, table, stopped);
  engine::SearchControl control(stopped, engine::SearchControl::kUnlimited);
  const Position position = RandomGamePosition(26, 3);
  const engine::Solution solution =
      engine::EndgameSolver(table, control, &threads).SolveRoot(position);
  EXPECT_FALSE(solution.complete);
  EXPECT_NE(engine::LegalMoves(position) & engine::SquareBit(solution.move), 0u);
  EXPECT_LE(control.Nodes() + threads.HelperNodes(), 4 * engine::SearchControl::kPollInterval);
}

}  // namespace
