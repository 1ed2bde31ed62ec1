// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent as the game uses it: legal answers at every level, the same answer for
// the same seed, an answer at once when stopped, and perfect play at the strongest level.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/engine.h"
#include "engine/position_text.h"
#include "tests/engine/random_positions.h"

namespace {

using engine::Position;
using random_positions::RandomGamePosition;

constexpr std::size_t kTableBytes = std::size_t{4} << 20;
const std::atomic<bool> kNeverStop{false};

bool IsLegalAnswer(const Position& position, int move) {
  const engine::Bitboard moves = engine::LegalMoves(position);
  if (moves == 0) return move == engine::kPass;
  return move >= 0 && move < 64 && (moves & engine::SquareBit(move));
}

// Positions from random games, and the levels asked about them: every level where its search
// is short, the lower levels in the middle game.
struct LevelCase {
  int empties;
  int highestLevel;
};
constexpr LevelCase kLevelCases[] = {
    {.empties = 58, .highestLevel = engine::kMaxLevel},
    {.empties = 44, .highestLevel = 3},
    {.empties = 30, .highestLevel = 3},
    {.empties = 16, .highestLevel = 4},
    {.empties = 6, .highestLevel = engine::kMaxLevel},
};

TEST(Searcher, EveryLevelAnswersLegallyAndRepeatsItselfForASeed) {
  engine::Searcher searcher(kTableBytes), fresh(kTableBytes);
  for (const LevelCase& levelCase : kLevelCases) {
    for (std::uint64_t game = 0; game < 3; ++game) {
      const Position position = RandomGamePosition(levelCase.empties, game);
      for (int level = engine::kMinLevel; level <= levelCase.highestLevel; ++level) {
        SCOPED_TRACE(engine::PositionText(position, true) + " level " + std::to_string(level));
        const int move = searcher.ChooseMove(position, level, game, kNeverStop);
        EXPECT_TRUE(IsLegalAnswer(position, move)) << move;
        EXPECT_EQ(fresh.ChooseMove(position, level, game, kNeverStop), move);
      }
    }
  }
}

TEST(Searcher, PassesOnlyWhenThereIsNoMove) {
  // Black to move has no move (every white disc is out of reach); white could move.
  const Position blocked{.own = engine::SquareBit(0), .other = engine::SquareBit(63)};
  engine::Searcher searcher(kTableBytes);
  EXPECT_EQ(searcher.ChooseMove(blocked, engine::kMaxLevel, 1, kNeverStop), engine::kPass);
}

TEST(Searcher, AnswersWithALegalMoveWhenStopped) {
  for (int threads : {1, 2}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    engine::Searcher searcher(kTableBytes, threads);
    const Position position = RandomGamePosition(40, 3);
    const std::atomic<bool> stopped{true};
    EXPECT_TRUE(
        IsLegalAnswer(position, searcher.ChooseMove(position, engine::kMaxLevel, 0, stopped)));

    // Stopped from another thread while it works on a 20-empty solve.
    const Position late = RandomGamePosition(20, 5);
    std::atomic<bool> stop{false};
    std::thread stopper([&stop] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      stop = true;
    });
    const int move = searcher.ChooseMove(late, engine::kMaxLevel, 0, stop);
    stopper.join();
    EXPECT_TRUE(IsLegalAnswer(late, move));
  }
}

// From 14 empty squares the strongest level plays perfectly: whatever a beginner does, the game
// ends at least as well for it as the position's exact score promises.
// On two threads as on one.
TEST(Searcher, StrongestLevelKeepsTheExactScoreAgainstTheBeginner) {
  for (std::uint64_t game = 0; game < 6; ++game) {
    const int threads = game % 2 ? 2 : 1;
    const Position start = RandomGamePosition(14 + int(game % 2) * 4, 100 + game);
    const int promised = engine::SolveExactly(start, kTableBytes).score;
    engine::Searcher strong(kTableBytes, threads), beginner(kTableBytes);
    Position position = start;
    bool strongToMove = true;
    while (!engine::IsGameOver(position)) {
      engine::Searcher& player = strongToMove ? strong : beginner;
      const int level = strongToMove ? engine::kMaxLevel : engine::kMinLevel;
      const int move = player.ChooseMove(position, level, game, kNeverStop);
      position =
          move == engine::kPass ? engine::AfterPass(position) : engine::AfterMove(position, move);
      strongToMove = !strongToMove;
    }
    const int result = engine::FinalScore(position) * (strongToMove ? 1 : -1);
    EXPECT_GE(result, promised) << engine::PositionText(start, true);
  }
}

}  // namespace
