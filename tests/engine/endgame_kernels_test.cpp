// SPDX-License-Identifier: GPL-3.0-or-later
// Each build of the solver's innermost searches (the portable one, and the x86-64-v3 one where
// this processor runs it) against plain alpha-beta and against each other; the move list and
// the table entries the exact search relies on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/endgame_kernels.h"
#include "engine/endgame_order.h"
#include "engine/endgame_small.h"
#include "engine/position_text.h"
#include "tests/engine/random_positions.h"
#include "tests/engine/reference_search.h"
#include "tests/engine/window_check.h"

namespace {

using engine::Position;
using random_positions::RandomGamePosition;

const std::atomic<bool> kNeverStop{false};

std::vector<const engine::EndgameKernels*> KernelBuilds() {
  std::vector<const engine::EndgameKernels*> builds{&engine::PortableKernels()};
  if (engine::VectorKernels()) builds.push_back(engine::VectorKernels());
  return builds;
}

TEST(EndgameKernels, LastSquaresAgreeWithPlainAlphaBetaInEveryBuild) {
  for (const engine::EndgameKernels* kernels : KernelBuilds()) {
    for (int empties = 1; empties <= engine::kSmallEmpties; ++empties) {
      for (std::uint64_t seed = 0; seed < 80; ++seed) {
        for (const Position& position :
             {RandomGamePosition(empties, 3000 + seed),
              engine::AfterPass(RandomGamePosition(empties, 3000 + seed))}) {
          SCOPED_TRACE(engine::PositionText(position, true));
          const int exact = reference_search::ExactScore(position);
          for (int offset : {-4, -1, 0, 1, 4}) {
            const int alpha = exact + offset - 1, beta = exact + offset + 1;
            engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
            ExpectWindowedScore(kernels->solveSmall(position, alpha, beta, control), exact, alpha,
                                beta);
          }
        }
      }
    }
  }
}

// Every build lists each legal move once, in square order, with the position after it, the
// replies there and the same key.
TEST(EndgameKernels, EveryBuildListsTheSameMoves) {
  for (int empties : {6, 10, 14, 20, 30}) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
      const Position position = RandomGamePosition(empties, 4000 + seed);
      SCOPED_TRACE(engine::PositionText(position, true));
      const engine::Bitboard moves = engine::LegalMoves(position);
      std::array<engine::EndgameMove, 32> portable{};
      const int count = engine::PortableKernels().listMoves(position, moves, portable.data());
      ASSERT_EQ(count, engine::DiscCount(moves));
      engine::Bitboard rest = moves;
      for (int i = 0; i < count; ++i) {
        const int square = engine::PopSquare(rest);
        EXPECT_EQ(portable[i].square, square);
        const Position next = engine::AfterMove(position, square);
        EXPECT_EQ(portable[i].next.own, next.own);
        EXPECT_EQ(portable[i].next.other, next.other);
        EXPECT_EQ(portable[i].replies, engine::LegalMoves(next));
      }
      if (!engine::VectorKernels()) continue;
      std::array<engine::EndgameMove, 32> vector{};
      ASSERT_EQ(engine::VectorKernels()->listMoves(position, moves, vector.data()), count);
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(vector[i].square, portable[i].square);
        EXPECT_EQ(vector[i].next.own, portable[i].next.own);
        EXPECT_EQ(vector[i].next.other, portable[i].next.other);
        EXPECT_EQ(vector[i].replies, portable[i].replies);
        EXPECT_EQ(vector[i].key, portable[i].key);
      }
    }
  }
}

// The root's list is built once: the move that leads after a probe goes to the front and the
// others keep their order.
TEST(EndgameMoves, LeadBringsOneMoveToTheFront) {
  const Position position = RandomGamePosition(20, 17);
  engine::EndgameMoves list(position, engine::LegalMoves(position), engine::kPass, nullptr, -1);
  std::vector<int> before;
  for (const engine::EndgameMove& move : list) before.push_back(move.square);
  ASSERT_GE(before.size(), 3u);
  list.Lead(before[2]);
  std::vector<int> expected{before[2], before[0], before[1]};
  expected.insert(expected.end(), before.begin() + 3, before.end());
  std::vector<int> after;
  for (const engine::EndgameMove& move : list) after.push_back(move.square);
  EXPECT_EQ(after, expected);
  list.Lead(engine::kPass);  // not in the list: nothing moves
  std::vector<int> again;
  for (const engine::EndgameMove& move : list) again.push_back(move.square);
  EXPECT_EQ(again, after);
}

// The searches of the evaluation that order the exact search share its table: their results
// must not push out an exact one about the same position.
TEST(TranspositionTable, HeuristicResultsLeaveExactOnesInPlace) {
  engine::TranspositionTable table(std::size_t{1} << 16);
  const Position position = RandomGamePosition(20, 5);
  table.StoreResult(position, 6, 5, 7, 64, 20, 19, true);
  table.StoreResult(position, 250, 0, 1000, 30000, 4, 26, false);
  const std::optional<engine::TableEntry> entry = table.Find(position);
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->exact);
  EXPECT_EQ(entry->lower, 6);
  EXPECT_EQ(entry->upper, 6);
  EXPECT_EQ(entry->move, 19);
  // An exact result still replaces a heuristic one.
  const Position other = RandomGamePosition(20, 6);
  table.StoreResult(other, 250, 0, 1000, 30000, 4, 26, false);
  table.StoreResult(other, -2, -3, -1, 64, 20, 11, true);
  ASSERT_TRUE(table.Find(other));
  EXPECT_TRUE(table.Find(other)->exact);
}

// The selective solve before a proving one shares its table: its likely bounds must neither
// push out a proven result about the same position nor pass for one.
TEST(TranspositionTable, SelectiveResultsLeaveProvenOnesInPlace) {
  engine::TranspositionTable table(std::size_t{1} << 16);
  const Position position = RandomGamePosition(20, 5);
  table.StoreResult(position, 6, 5, 7, 64, 20, 19, true);
  table.StoreResult(position, 10, 9, 11, 64, 20, 26, true, true);
  std::optional<engine::TableEntry> entry = table.Find(position);
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->selective);
  EXPECT_EQ(entry->lower, 6);
  EXPECT_EQ(entry->move, 19);
  // A proven result replaces a selective one, which keeps its kind until then.
  const Position other = RandomGamePosition(20, 6);
  table.StoreResult(other, 10, 9, 11, 64, 20, 26, true, true);
  entry = table.Find(other);
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->exact);
  EXPECT_TRUE(entry->selective);
  table.StoreResult(other, -2, -3, -1, 64, 20, 11, true);
  entry = table.Find(other);
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->selective);
  EXPECT_EQ(entry->move, 11);
}

// Every node the solver visits is in its count, those of the searches of the evaluation that
// order its moves included, so that a node budget bounds its work: with many empty squares
// those searches are most of it.
TEST(Solver, NodeBudgetBoundsTheOrderingSearchesToo) {
  constexpr std::uint64_t kBudget = 200'000;
  const Position position = RandomGamePosition(30, 8);
  engine::TranspositionTable table(std::size_t{1} << 20);
  engine::SearchControl control(kNeverStop, kBudget);
  const engine::Solution solution =
      engine::EndgameSolver(table, control).SolveRoot(position, engine::kPass, 0);
  EXPECT_FALSE(solution.complete);
  EXPECT_EQ(solution.nodes, control.Nodes());
  EXPECT_LE(control.Nodes(), kBudget + 2 * engine::SearchControl::kPollInterval);
}

}  // namespace
