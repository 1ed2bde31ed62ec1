// SPDX-License-Identifier: GPL-3.0-or-later
// Multi-ProbCut: the calibration's line fit, and the search with cuts kept exact where it must
// be: below the depths it predicts, and where the search reaches the end of the game.
#include <gtest/gtest.h>

#include "engine/bitboard.h"
#include "engine/evaluation.h"
#include "engine/position_text.h"
#include "engine/probcut.h"
#include "engine/search.h"
#include "engine/transposition.h"
#include "tests/engine/evaluation_minimax.h"
#include "tests/engine/random_positions.h"
#include "tests/engine/reference_search.h"
#include "tools/probcut/line_fit.h"

namespace {

using engine::Position;
using random_positions::RandomGamePosition;

constexpr std::size_t kTableBytes = std::size_t{4} << 20;
const std::atomic<bool> kNeverStop{false};

struct SearchRun {
  engine::SearchResult result;
  std::uint64_t nodes;
};

SearchRun Search(const Position& position, int depth, engine::Pruning pruning) {
  engine::TranspositionTable table(kTableBytes);
  engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
  const engine::SearchResult result =
      engine::MidgameSearch(table, control, pruning).Run(position, depth);
  return {result, control.Nodes()};
}

// Points on deep = 0.8 · shallow + 30, each pushed 10 up or down so that the pushes cancel in
// the sums the slope and offset come from: the fit finds the line and the pushes' spread.
TEST(ProbCutCalibration, FitsTheLineAndTheSpreadAroundIt) {
  std::vector<probcut::ScorePair> pairs;
  for (const double shallow : {-300.0, -100.0, 100.0, 300.0}) {
    for (const double push : {-10.0, 10.0}) pairs.push_back({shallow, 0.8 * shallow + 30 + push});
  }
  const probcut::LineFit fit = probcut::FitLine(pairs);
  EXPECT_NEAR(fit.slope, 0.8, 1e-9);
  EXPECT_NEAR(fit.offset, 30, 1e-9);
  EXPECT_NEAR(fit.sigma, std::sqrt(8 * 100.0 / 6), 1e-9);

  // Too few points, or shallow scores that are all alike, give no line to cut by.
  EXPECT_EQ(probcut::FitLine({{1, 2}, {3, 4}}).sigma, 0);
  EXPECT_EQ(probcut::FitLine({{5, 1}, {5, 2}, {5, 3}}).sigma, 0);
}

// The shipped table predicts every depth it covers in the phases where levels search, so cuts
// do happen there.
TEST(ProbCutCalibration, ShippedTableCoversTheMidgame) {
  for (const int empties : {55, 45, 35, 25}) {
    for (int depth = engine::kProbCutMinDepth; depth <= engine::kProbCutMaxDepth; ++depth) {
      SCOPED_TRACE("empties " + std::to_string(empties) + " depth " + std::to_string(depth));
      const engine::ProbCutFit* fit = engine::ProbCutFitFor(empties, depth);
      ASSERT_NE(fit, nullptr);
      EXPECT_GT(fit->slope, 0.5);
      EXPECT_LT(fit->slope, 1.5);
      EXPECT_GT(fit->sigma, 0);
    }
  }
  EXPECT_EQ(engine::ProbCutFitFor(45, engine::kProbCutMinDepth - 1), nullptr);
  EXPECT_EQ(engine::ProbCutFitFor(45, engine::kProbCutMaxDepth + 1), nullptr);
}

// A root search of kProbCutMinDepth plies predicts nothing (its children are shallower): the
// score is the plain minimax of the evaluation. Deeper, the cuts save nodes.
TEST(ProbCutSearch, ExactBelowItsDepthsAndCheaperAtThem) {
  std::uint64_t plainNodes = 0, cutNodes = 0;
  for (const int empties : {50, 40, 30}) {
    for (std::uint64_t seed = 0; seed < 3; ++seed) {
      const Position position = RandomGamePosition(empties, 300 + seed);
      SCOPED_TRACE(engine::PositionText(position, true));
      for (int depth = 1; depth <= engine::kProbCutMinDepth; ++depth) {
        EXPECT_EQ(Search(position, depth, engine::Pruning::kProbCut).result.score,
                  reference_search::EvaluationMinimax(position, depth));
      }
      const SearchRun cut = Search(position, 8, engine::Pruning::kProbCut);
      EXPECT_TRUE(engine::LegalMoves(position) & engine::SquareBit(cut.result.move));
      cutNodes += cut.nodes;
      plainNodes += Search(position, 8, engine::Pruning::kNone).nodes;
    }
  }
  EXPECT_LT(cutNodes * 2, plainNodes);
}

// Searched to the end of the game, the search with cuts gives the exact final score, far
// outside the aspiration windows it starts from.
TEST(ProbCutSearch, ExactWhereTheSearchReachesTheEnd) {
  for (const int empties : {9, 11, 12}) {
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
      const Position position = RandomGamePosition(empties, 400 + seed);
      SCOPED_TRACE(engine::PositionText(position, true));
      const int margin = reference_search::ExactScore(position);
      const int expected = margin > 0   ? engine::kWinBonus + margin * engine::kDiscValue
                           : margin < 0 ? -engine::kWinBonus + margin * engine::kDiscValue
                                        : 0;
      EXPECT_EQ(Search(position, empties, engine::Pruning::kProbCut).result.score, expected);
    }
  }
}

}  // namespace
