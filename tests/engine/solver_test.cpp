// SPDX-License-Identifier: GPL-3.0-or-later
// The exact endgame solver and the heuristic search against plain searches that are correct at
// a glance.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/evaluation.h"
#include "engine/position_text.h"
#include "engine/search.h"
#include "tests/engine/evaluation_minimax.h"
#include "tests/engine/random_positions.h"
#include "tests/engine/reference_search.h"
#include "tests/engine/window_check.h"

namespace {

using engine::Position;
using random_positions::RandomGamePosition;
using reference_search::EvaluationMinimax;

constexpr std::size_t kTableBytes = std::size_t{1} << 20;
const std::atomic<bool> kNeverStop{false};

// The solver's move must reach the score it reports: the position after it solves, in a window
// just around that score, to exactly its negation.
void ExpectMoveReachesScore(const Position& position, const engine::Solution& solution, int score) {
  if (engine::LegalMoves(position) == 0) {
    EXPECT_EQ(solution.move, engine::kPass);
    return;
  }
  ASSERT_NE(engine::LegalMoves(position) & engine::SquareBit(solution.move), 0u);
  engine::TranspositionTable table(kTableBytes);
  engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
  const Position next = engine::AfterMove(position, solution.move);
  EXPECT_EQ(engine::EndgameSolver(table, control).Solve(next, -score - 1, -score + 1), -score)
      << "move " << engine::SquareName(solution.move);
}

// From each guess the root ends with the exact score and a move that reaches it, a fresh table
// each time.
void ExpectSolvedFromGuesses(engine::TranspositionTable& table, const Position& position, int exact,
                             std::initializer_list<int> guesses) {
  for (const int guess : guesses) {
    SCOPED_TRACE("guess " + std::to_string(guess));
    table.NewSearch();
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    const engine::Solution solution =
        engine::EndgameSolver(table, control).SolveRoot(position, engine::kPass, guess);
    EXPECT_EQ(solution.score, exact);
    EXPECT_TRUE(solution.complete);
    ExpectMoveReachesScore(position, solution, exact);
  }
}

struct GameCase {
  int empties;
  int games;
};

// Positions of random games with up to 10 empty squares, where a full minimax is affordable.
constexpr GameCase kMinimaxCases[] = {
    {.empties = 1, .games = 20}, {.empties = 2, .games = 20}, {.empties = 3, .games = 20},
    {.empties = 5, .games = 20}, {.empties = 7, .games = 12}, {.empties = 8, .games = 8},
    {.empties = 9, .games = 4},  {.empties = 10, .games = 1},
};

TEST(Solver, AgreesWithFullMinimax) {
  for (const GameCase& game : kMinimaxCases) {
    for (int seed = 0; seed < game.games; ++seed) {
      const Position position = RandomGamePosition(game.empties, std::uint64_t(seed));
      SCOPED_TRACE(engine::PositionText(position, true));
      const int expected = reference_search::Minimax(position);
      const engine::Solution solution = engine::SolveExactly(position, kTableBytes);
      EXPECT_EQ(solution.score, expected);
      EXPECT_TRUE(solution.complete);
      ExpectMoveReachesScore(position, solution, expected);
    }
  }
}

// Searched with a window, the solver answers the exact score inside it, and outside it a bound
// on the crossed side that the exact score respects.
TEST(Solver, WindowsGiveExactScoresOrSoundBounds) {
  engine::TranspositionTable table(kTableBytes);
  for (int empties : {4, 8, 10}) {
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
      const Position position = RandomGamePosition(empties, 50 + seed);
      SCOPED_TRACE(engine::PositionText(position, true));
      const int exact = reference_search::ExactScore(position);
      for (int offset : {-9, -2, -1, 0, 1, 2, 9}) {
        const int alpha = exact + offset - 1, beta = exact + offset + 1;
        table.NewSearch();
        engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
        const int score = engine::EndgameSolver(table, control).Solve(position, alpha, beta);
        ExpectWindowedScore(score, exact, alpha, beta);
      }
    }
  }
}

// The root looks for the score near a guess first; however far off the guess, it ends with the
// exact score and a move that reaches it.
TEST(Solver, FindsTheExactScoreFromAnyGuess) {
  engine::TranspositionTable table(kTableBytes);
  for (std::uint64_t seed = 0; seed < 4; ++seed) {
    const Position position = RandomGamePosition(12, 70 + seed);
    SCOPED_TRACE(engine::PositionText(position, true));
    const int exact = reference_search::ExactScore(position);
    ExpectSolvedFromGuesses(table, position, exact,
                            {-64, exact - 9, exact - 1, exact, exact + 2, 64});
  }
}

// With many empty squares a selective solve, which cuts nodes on a prediction, runs before the
// proving one and shares its table: the root's score and move are still exact, from any guess.
// The full-window search without the root's passes is the yardstick.
TEST(Solver, SelectiveSolveBeforehandLeavesTheScoreExact) {
  engine::TranspositionTable table(std::size_t{16} << 20);
  // Two of the quicker random positions at the fewest empty squares the selective solve takes.
  for (const std::uint64_t seed : {42, 45}) {
    const Position position = RandomGamePosition(20, seed);
    SCOPED_TRACE(engine::PositionText(position, true));
    engine::SearchControl plain(kNeverStop, engine::SearchControl::kUnlimited);
    const int exact = engine::EndgameSolver(table, plain).Solve(position, -65, 65);
    ExpectSolvedFromGuesses(table, position, exact, {exact - 20, exact + 6});
    EXPECT_EQ(engine::SolveExactly(position, std::size_t{16} << 20, 2).score, exact);
  }
}

// A selective result in the table, however wrong, only orders the proving solve: here every
// position after a move of the root is claimed to be won by the full board, and the solve still
// finds the exact score.
TEST(Solver, SelectiveResultsInTheTableNeverDecideTheScore) {
  engine::TranspositionTable table(kTableBytes);
  for (std::uint64_t seed = 0; seed < 4; ++seed) {
    const Position position = RandomGamePosition(12, 80 + seed);
    SCOPED_TRACE(engine::PositionText(position, true));
    table.NewSearch();
    for (engine::Bitboard moves = engine::LegalMoves(position); moves;) {
      const Position next = engine::AfterMove(position, engine::PopSquare(moves));
      table.StoreResult(next, 64, 63, 65, 64, 11, engine::kPass, true, true);
    }
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    const engine::Solution solution =
        engine::EndgameSolver(table, control).SolveRoot(position, engine::kPass, 0);
    EXPECT_EQ(solution.score, reference_search::ExactScore(position));
  }
}

// Each count of empty squares has a search of its own near the end, where passes and games
// ending with squares left are common: many positions, every window around the exact score.
TEST(Solver, LastSquaresAgreeWithPlainAlphaBetaInEveryWindow) {
  engine::TranspositionTable table(kTableBytes);
  for (int empties = 1; empties <= 7; ++empties) {
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
      const Position position = RandomGamePosition(empties, 900 + seed);
      SCOPED_TRACE(engine::PositionText(position, true));
      const int exact = reference_search::ExactScore(position);
      for (int offset : {-3, -1, 0, 1, 3}) {
        const int alpha = exact + offset - 1, beta = exact + offset + 1;
        engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
        const int score = engine::EndgameSolver(table, control).Solve(position, alpha, beta);
        ExpectWindowedScore(score, exact, alpha, beta);
      }
      // The other side to move, which may have to pass.
      const Position passed = engine::AfterPass(position);
      engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
      EXPECT_EQ(engine::EndgameSolver(table, control).Solve(passed, -65, 65),
                reference_search::ExactScore(passed));
    }
  }
}

// Games that end with squares empty, as the solver of the last few squares meets them: every
// square black but one white disc on g8 and empty squares on the first rank, whose lines all
// stop on black discs, so that neither side can move; the empty squares go to black.
TEST(Solver, GameOverWithEmptySquaresGivesThemToTheWinner) {
  constexpr engine::Bitboard kWhite = engine::SquareBit(62);
  for (engine::Bitboard empty : {0x3ULL, 0x1FULL}) {
    const Position blackToMove{.own = ~(empty | kWhite), .other = kWhite};
    SCOPED_TRACE(engine::PositionText(blackToMove, true));
    engine::TranspositionTable table(kTableBytes);
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    engine::EndgameSolver solver(table, control);
    EXPECT_EQ(solver.Solve(blackToMove, -65, 65), 62);
    EXPECT_EQ(solver.Solve(engine::AfterPass(blackToMove), -65, 65), -62);
  }
}

// Principal-variation windows, the table and move ordering prune the tree but never change the
// value of the root, at any depth of the iteration.
TEST(HeuristicSearch, AgreesWithPlainMinimaxOfTheEvaluation) {
  engine::TranspositionTable table(kTableBytes);
  for (int empties : {56, 44, 30, 12}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      const Position position = RandomGamePosition(empties, 70 + seed);
      for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(engine::PositionText(position, true) + " depth " + std::to_string(depth));
        table.NewSearch();
        engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
        const engine::SearchResult result =
            engine::MidgameSearch(table, control).Run(position, depth);
        const int expected = EvaluationMinimax(position, depth);
        EXPECT_EQ(result.score, expected);
        EXPECT_EQ(-EvaluationMinimax(engine::AfterMove(position, result.move), depth - 1),
                  expected);
      }
    }
  }
}

}  // namespace
