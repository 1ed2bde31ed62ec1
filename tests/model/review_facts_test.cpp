// SPDX-License-Identifier: GPL-3.0-or-later
// What review shows of a move and the score curve, taken from a game with passes and analysis.
#include "game/review_facts.h"

#include <gtest/gtest.h>

namespace {

// White moves first and passes once, so the movers do not simply alternate by colour.
game::Game WhiteFirstGameWithAPass() {
  game::Game game;
  game.Begin({.board = StartingBoard(cvBlack, 0), .firstMover = cvWhite});
  game.CheckTurn();
  game.Play({5, 3});  // white e3
  game.CheckTurn();
  game.Pass();  // black passes, as a record may have it
  game.CheckTurn();
  return game;
}

}  // namespace

TEST(ReviewFacts, NamesEachMoveWithItsMoverNumberAndFinding) {
  game::Game game = WhiteFirstGameWithAPass();
  game.SetAnalysis(0, {.best = PlayedMove::At(3, 5), .loss = 2, .exact = false, .score = -4});
  EXPECT_FALSE(game::ReviewedMoveAt(game, 0));
  EXPECT_FALSE(game::ReviewedMoveAt(game, 3));

  const auto first = game::ReviewedMoveAt(game, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->number, 1u);
  EXPECT_EQ(first->total, 2u);
  EXPECT_EQ(first->side, cvWhite);
  EXPECT_EQ(first->played, PlayedMove::At(5, 3));
  ASSERT_TRUE(first->analysis);
  EXPECT_EQ(first->analysis->loss, 2);

  const auto second = game::ReviewedMoveAt(game, 2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->side, cvBlack);
  EXPECT_TRUE(second->played.IsPass());
  EXPECT_FALSE(second->analysis);
}

// The curve is Black's expected margin whoever moved: a white move's score turns sign.
TEST(ReviewFacts, ScoreCurveIsBlacksMarginWithTheExactFlag) {
  game::Game game = WhiteFirstGameWithAPass();
  game.SetAnalysis(0, {.best = PlayedMove::At(5, 3), .loss = 0, .exact = false, .score = 6});
  game.SetAnalysis(1, {.best = PlayedMove::Pass(), .loss = 0, .exact = true, .score = -6});
  const auto curve = game::ScoreCurve(game);
  ASSERT_EQ(curve.size(), 2u);
  ASSERT_TRUE(curve[0] && curve[1]);
  EXPECT_EQ(curve[0]->blackMargin, -6);
  EXPECT_FALSE(curve[0]->exact);
  EXPECT_EQ(curve[1]->blackMargin, -6);
  EXPECT_TRUE(curve[1]->exact);
}

TEST(ReviewFacts, ScoreCurveLeavesUnanalysedMovesOut) {
  const game::Game game = WhiteFirstGameWithAPass();
  const auto curve = game::ScoreCurve(game);
  ASSERT_EQ(curve.size(), 2u);
  EXPECT_FALSE(curve[0]);
  EXPECT_FALSE(curve[1]);
}
