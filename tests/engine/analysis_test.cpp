// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of every move of a position: exact scores against the plain alpha-beta,
// estimates against the plain minimax of the evaluation, the order of the list, and an
// analysis that is stopped or runs beside another.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/analysis.h"
#include "engine/bitboard.h"
#include "engine/evaluation.h"
#include "engine/position_text.h"
#include "engine/search_control.h"
#include "engine/transposition.h"
#include "tests/engine/evaluation_minimax.h"
#include "tests/engine/random_positions.h"
#include "tests/engine/reference_search.h"

namespace {

using engine::Analysis;
using engine::AnalysisLimits;
using engine::MoveScore;
using engine::Position;
using random_positions::RandomGamePosition;

const std::atomic<bool> kNeverStop{false};

AnalysisLimits SmallLimits(int depth, int exactEmpties, int threads = 1) {
  return {.depth = depth,
          .exactEmpties = exactEmpties,
          .threads = threads,
          .tableBytes = std::size_t{1} << 20};
}

// Every legal move once, best first, equal scores in square order.
void ExpectEveryMoveInOrder(const Position& position, const Analysis& analysis) {
  engine::Bitboard seen = 0;
  for (const MoveScore& move : analysis.moves) {
    ASSERT_NE(engine::LegalMoves(position) & engine::SquareBit(move.move), 0u);
    seen |= engine::SquareBit(move.move);
  }
  EXPECT_EQ(seen, engine::LegalMoves(position));
  EXPECT_EQ(analysis.moves.size(), std::size_t(engine::DiscCount(seen)));
  for (std::size_t i = 1; i < analysis.moves.size(); ++i) {
    const MoveScore &before = analysis.moves[i - 1], &after = analysis.moves[i];
    EXPECT_TRUE(before.score > after.score ||
                (before.score == after.score && before.move < after.move));
  }
}

struct ExactCase {
  int empties;
  int games;
};
constexpr ExactCase kExactCases[] = {
    {.empties = 1, .games = 20}, {.empties = 2, .games = 20},  {.empties = 4, .games = 20},
    {.empties = 7, .games = 20}, {.empties = 10, .games = 10}, {.empties = 13, .games = 4},
};

TEST(Analysis, ScoresEveryMoveExactlyWithinTheSolversReach) {
  for (const ExactCase& exactCase : kExactCases) {
    for (int seed = 0; seed < exactCase.games; ++seed) {
      const Position position = RandomGamePosition(exactCase.empties, std::uint64_t(300 + seed));
      SCOPED_TRACE(engine::PositionText(position, true));
      const int threads = seed % 2 ? 2 : 1;  // on two threads as on one
      const Analysis analysis =
          engine::AnalyseMoves(position, SmallLimits(4, exactCase.empties, threads), kNeverStop);
      EXPECT_TRUE(analysis.complete);
      ExpectEveryMoveInOrder(position, analysis);
      for (const MoveScore& move : analysis.moves) {
        SCOPED_TRACE(engine::SquareName(move.move));
        EXPECT_TRUE(move.exact);
        EXPECT_EQ(move.score,
                  -reference_search::ExactScore(engine::AfterMove(position, move.move)));
      }
    }
  }
}

// Beyond the solver's reach each move's estimate is the evaluation's minimax below it, in discs,
// rounded to the nearest disc.
TEST(Analysis, EstimatesEachMoveByTheSearchBeyondTheSolversReach) {
  for (int empties : {50, 30, 9}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      const Position position = RandomGamePosition(empties, 400 + seed);
      for (int depth : {1, 3}) {
        SCOPED_TRACE(engine::PositionText(position, true) + " depth " + std::to_string(depth));
        const Analysis analysis =
            engine::AnalyseMoves(position, SmallLimits(depth, empties - 1), kNeverStop);
        EXPECT_TRUE(analysis.complete);
        ExpectEveryMoveInOrder(position, analysis);
        for (const MoveScore& move : analysis.moves) {
          EXPECT_FALSE(move.exact);
          const Position next = engine::AfterMove(position, move.move);
          const int expected = -reference_search::EvaluationMinimax(next, depth - 1);
          // A finished game's margin is known to the disc: take off the winner's bonus.
          const int bonus = expected >= engine::kWinBonus    ? engine::kWinBonus
                            : expected <= -engine::kWinBonus ? -engine::kWinBonus
                                                             : 0;
          SCOPED_TRACE(engine::SquareName(move.move) + " minimax " + std::to_string(expected));
          EXPECT_LE(std::abs(move.score * engine::kDiscValue - (expected - bonus)),
                    engine::kDiscValue / 2);
        }
      }
    }
  }
}

// With no move the pass is scored; a finished game has nothing to score.
TEST(Analysis, ScoresThePassAloneAndNothingAfterTheGame) {
  const std::string x62(62, 'X');
  struct PassCase {
    std::string text;
    std::size_t moves;
    int score;
  };
  const PassCase cases[] = {
      {.text = x62 + "O- O", .moves = 1, .score = -64},  // White passes, Black takes h8
      {.text = std::string(64, 'X') + " O", .moves = 0, .score = 0},
  };
  for (const PassCase& passCase : cases) {
    SCOPED_TRACE(passCase.text);
    const Position position = engine::ParsePosition(passCase.text).position;
    const Analysis analysis = engine::AnalyseMoves(position, SmallLimits(4, 20), kNeverStop);
    ASSERT_EQ(analysis.moves.size(), passCase.moves);
    if (passCase.moves == 0) continue;
    EXPECT_EQ(analysis.moves[0].move, engine::kPass);
    EXPECT_EQ(analysis.moves[0].score, passCase.score);
    EXPECT_TRUE(analysis.moves[0].exact);
  }
}

TEST(Analysis, StoppedAnalysisEndsAtOnceIncomplete) {
  const std::atomic<bool> stopped{true};
  for (int empties : {40, 20}) {
    const Analysis analysis =
        engine::AnalyseMoves(RandomGamePosition(empties, 7), SmallLimits(12, 20), stopped);
    EXPECT_FALSE(analysis.complete);
    EXPECT_LE(analysis.nodes, 2 * engine::SearchControl::kPollInterval);
  }
}

// Each analysis owns its table: two at once answer as one alone.
TEST(Analysis, TwoAnalysesAtOnceAnswerAsOneAlone) {
  const Position exact = RandomGamePosition(14, 11), estimated = RandomGamePosition(36, 11);
  const AnalysisLimits limits = SmallLimits(6, 14);
  const Analysis alone[] = {engine::AnalyseMoves(exact, limits, kNeverStop),
                            engine::AnalyseMoves(estimated, limits, kNeverStop)};
  Analysis together[2];
  {
    std::jthread first([&] { together[0] = engine::AnalyseMoves(exact, limits, kNeverStop); });
    std::jthread second([&] { together[1] = engine::AnalyseMoves(estimated, limits, kNeverStop); });
  }
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(together[i].moves.size(), alone[i].moves.size());
    for (std::size_t m = 0; m < alone[i].moves.size(); ++m) {
      EXPECT_EQ(together[i].moves[m].move, alone[i].moves[m].move);
      EXPECT_EQ(together[i].moves[m].score, alone[i].moves[m].score);
    }
  }
}

}  // namespace

namespace {

// The score of a move in an analysis of every move.
int ScoreOf(const Analysis& every, int move) {
  for (const MoveScore& each : every.moves) {
    if (each.move == move) return each.score;
  }
  ADD_FAILURE() << "no score for " << engine::SquareName(move);
  return 0;
}

}  // namespace

// The best move and the move played alone score what the analysis of every move gives them:
// exactly within the solver's reach, as the same search beyond it; the best move first, the move
// played after it only when it scores less, for every legal move played.
TEST(Analysis, ThePlayedMoveAloneScoresAsAmongEveryMove) {
  engine::TranspositionTable table(std::size_t{1} << 20);
  for (const int empties : {12, 30}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      const Position position = RandomGamePosition(empties, 500 + seed);
      const AnalysisLimits limits = SmallLimits(4, 14);
      const Analysis every = engine::AnalyseMoves(position, limits, kNeverStop);
      ASSERT_FALSE(every.moves.empty());
      for (engine::Bitboard moves = engine::LegalMoves(position); moves;) {
        const int played = engine::PopSquare(moves);
        SCOPED_TRACE(engine::PositionText(position, true) + " " + engine::SquareName(played));
        const Analysis judged =
            engine::AnalysePlayedMove(position, played, limits, table, kNeverStop);
        ASSERT_TRUE(judged.complete);
        ASSERT_FALSE(judged.moves.empty());
        EXPECT_EQ(judged.moves.front().score, every.moves.front().score) << "the best score";
        EXPECT_EQ(judged.moves.front().score, ScoreOf(every, judged.moves.front().move));
        EXPECT_EQ(judged.moves.back().move, played);
        EXPECT_EQ(judged.moves.back().score, ScoreOf(every, played));
        EXPECT_EQ(judged.moves.size(),
                  ScoreOf(every, played) < every.moves.front().score ? 2u : 1u);
        for (const MoveScore& move : judged.moves) EXPECT_EQ(move.exact, empties <= 14);
      }
    }
  }
}

// A pass is scored as the position after it; an illegal move not at all; a stopped analysis
// hands back nothing.
TEST(Analysis, ThePlayedMoveAloneForPassesIllegalMovesAndStops) {
  engine::TranspositionTable table(std::size_t{1} << 20);
  const std::string x62(62, 'X');
  const Position whitePasses = engine::ParsePosition(x62 + "O- O").position;
  const Analysis pass =
      engine::AnalysePlayedMove(whitePasses, engine::kPass, SmallLimits(4, 20), table, kNeverStop);
  ASSERT_EQ(pass.moves.size(), 1u);
  EXPECT_EQ(pass.moves[0].move, engine::kPass);
  EXPECT_EQ(pass.moves[0].score, -64);
  EXPECT_TRUE(pass.moves[0].exact);
  const Analysis passEstimated =
      engine::AnalysePlayedMove(whitePasses, engine::kPass, SmallLimits(4, 0), table, kNeverStop);
  ASSERT_EQ(passEstimated.moves.size(), 1u);
  EXPECT_FALSE(passEstimated.moves[0].exact);

  const Position start =
      engine::ParsePosition(std::string(27, '-') + "OX------XO" + std::string(27, '-') + " X")
          .position;
  EXPECT_TRUE(
      engine::AnalysePlayedMove(start, 0, SmallLimits(4, 20), table, kNeverStop).moves.empty())
      << "a1 is no move at the start";
  EXPECT_TRUE(engine::AnalysePlayedMove(start, engine::kPass, SmallLimits(4, 20), table, kNeverStop)
                  .moves.empty())
      << "no pass while there is a move";
  const std::atomic<bool> stopped{true};
  const Position midgame = RandomGamePosition(40, 3);
  const int someMove = std::countr_zero(engine::LegalMoves(midgame));
  const Analysis stoppedSearch =
      engine::AnalysePlayedMove(midgame, someMove, SmallLimits(12, 20), table, stopped);
  EXPECT_FALSE(stoppedSearch.complete);
  EXPECT_TRUE(stoppedSearch.moves.empty());
}
