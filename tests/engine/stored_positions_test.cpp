// SPDX-License-Identifier: GPL-3.0-or-later
// The exact solver and the strongest level on positions with 16 to 20 empty squares whose exact
// scores were established beforehand by the plain alpha-beta of reference_search.h (no table,
// no ordering): too slow to run here at these sizes, but correct at a glance.
//
// How they were made: positions reached in games between levels 2 and 3 from random openings
// (kandrix-engine-match --levels 3,2 --games 1 --seed S --dump-empties 16,18,20 for S = 51..58,
// and --levels 2,3 --seed S --dump-empties 16,17,19 for S = 61..70), of which those the fast
// solver settles in under a million nodes, so that the test stays quick in a sanitizer build;
// each score then came from reference_search::ExactScore.
#include <gtest/gtest.h>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/engine.h"
#include "engine/position_text.h"

namespace {

struct StoredPosition {
  const char* text;  // as kandrix-solve reads it
  int score;         // the final disc margin with perfect play, for the side to move
};

// clang-format off
constexpr StoredPosition kStoredPositions[] = {
    {.text = "--------O-XO-X--OOOOOXXXOOOOOOXXOXXOXXOXOXXXOXXX--OXXXXX-OOOOOO- X", .score = -34},
    {.text = "--O-----X-OOO---XXXXOO--XXXXXOO-XXXOXOO-XXXOOXXOX-XXXXXXXXXXXOOX X", .score = 28},
    {.text = "-OOO-X--X-OOX---XXXXOO-XXXXOOOOOXXXOXXO-XOXXXXOOX-OXXX----XXXXX- X", .score = 24},
    {.text = "-XXXXXX---XOOX--XXOOXO--XXOXXO--XXXOXOO-XXOXXOOO-OOXXO---OOOOOO- X", .score = 18},
    {.text = "-XXXXXX---XXOX-XXXXXXXXXOOOXXXXX-OXOXXXX-OXXXXXX--XXXX-----XXX-- X", .score = -24},
    {.text = "OOOOOOO-OOXXXXX-OXOOOX--OXOOOX--OXOOXXX-OXOXXX-XOOX-----OOOOO--- X", .score = -42},
    {.text = "-OOOO---O-OO---XOOOXXXXXOOOXXXXXOOOXXXXXOOOXXXXXO-XXXX-X-X------ O", .score = 50},
    {.text = "-XXXXXX---XXOX-XXXXXXXXX-XOXXXXX-OXOXXXX-OXXXXXX--XXXX-----XXX-- O", .score = 24},
    {.text = "OOOOOOO-OOOOOOX-OOOOOXXOOOOOXXX-OOOXXXX-OO--XXOX------XO-------X O", .score = 58},
};
// clang-format on

constexpr std::size_t kTableBytes = std::size_t{16} << 20;
const std::atomic<bool> kNeverStop{false};

// The exact score of the position after move, found by the solver in a window just around the
// score it should have.
int ScoreAfter(const engine::Position& position, int move, int expected) {
  engine::TranspositionTable table(kTableBytes);
  engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
  const engine::Position next = engine::AfterMove(position, move);
  return -engine::EndgameSolver(table, control).Solve(next, -expected - 1, -expected + 1);
}

TEST(StoredPositions, SolverAndStrongestLevelReachTheEstablishedScores) {
  engine::Searcher strongest(kTableBytes);
  for (const StoredPosition& stored : kStoredPositions) {
    SCOPED_TRACE(stored.text);
    const engine::ParsedPosition parsed = engine::ParsePosition(stored.text);
    ASSERT_EQ(parsed.error, "");
    const engine::Position position = parsed.position;
    ASSERT_GE(engine::EmptyCount(position), 16);

    const engine::Solution solution = engine::SolveExactly(position, kTableBytes);
    EXPECT_TRUE(solution.complete);
    EXPECT_EQ(solution.score, stored.score);
    EXPECT_EQ(ScoreAfter(position, solution.move, stored.score), stored.score)
        << "solver's move " << engine::SquareName(solution.move);

    const int move = strongest.ChooseMove(position, engine::kMaxLevel, 0, kNeverStop);
    EXPECT_EQ(ScoreAfter(position, move, stored.score), stored.score)
        << "level " << engine::kMaxLevel << " plays " << engine::SquareName(move);
  }
}

}  // namespace
