// SPDX-License-Identifier: GPL-3.0-or-later
// The help, the score graph, the coach and the review line, driven through the window's keys and
// clicks: each shows when asked and goes without a trace, and review is said as it is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/plain_rules.h"
#include "tools/script_runner.h"
#include "view/palette.h"
#include "view/score_graph.h"

namespace {

class Teaching : public testing::Test {
 protected:
  Teaching() : runner_({1024, 600}) {}

  void Run(const std::string& lines) {
    std::istringstream input(lines);
    runner_.Run(input);
  }
  // Plays the first legal square of the side to move, `count` times.
  void PlayFirstMoves(int count) {
    for (int i = 0; i < count; ++i) {
      const game::Game& game = Form().Session().Game();
      const Square move = fuzz::Moves(game.Board(), game.SideToMove()).front();
      Run("square " + std::to_string(move.x) + " " + std::to_string(move.y) + "\n");
    }
  }
  std::vector<std::string> Said() {
    std::vector<std::string> texts;
    const auto spoken = runner_.Speech().Spoken();
    for (std::size_t i = heard_; i < spoken.size(); ++i) texts.push_back(spoken[i].text);
    heard_ = spoken.size();
    return texts;
  }
  std::vector<toolkit::TColor> Board() {
    Form().Present();
    const auto pixels = Form().Image1->Picture().Pixels();
    return {pixels.begin(), pixels.end()};
  }
  toolkit::TColor CentreOf(Square square) {
    Form().Present();
    const toolkit::TPoint centre = Form().CellCentre(square.x, square.y);
    return Form().Image1->Picture().Pixel(centre.X, centre.Y);
  }
  TForm1& Form() { return runner_.Form(); }

  script::ScriptRunner runner_;
  std::size_t heard_ = 0;
};

}  // namespace

// Each review step shows its line below the discs and says it; back in the game both go.
TEST_F(Teaching, ReviewIsShownOnTheFootLineAndSaid) {
  Run("click Button2\nspeech on\n");
  PlayFirstMoves(3);
  Said();
  Run("key PageUp\n");
  const auto& line = Form().TeachingShown().reviewLine;
  ASSERT_TRUE(line);
  EXPECT_TRUE(line->starts_with("Move 2 of 3 · White ")) << *line;
  EXPECT_TRUE(Form().MessageLine->Visible());
  EXPECT_EQ(Form().MessageLine->Caption(), *line);
  const int discsEnd =
      Form().Image1->Top() + BoardMargin + BoardSize * Form().CellSize() - Form().CellSize() / 10;
  EXPECT_GT(Form().MessageLine->Top(), discsEnd) << "the line covers the last row of discs";
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_TRUE(said[0].starts_with("Move 2 of 3. White ")) << said[0];
  Run("key Home\n");
  EXPECT_EQ(Said(), std::vector<std::string>{"Start of the game"});
  Run("key End\n");
  EXPECT_FALSE(Form().TeachingShown().reviewLine);
  EXPECT_FALSE(Form().MessageLine->Visible());
}

// The help covers the board until a key, which does nothing else: the board comes back as it was.
TEST_F(Teaching, HelpCoversTheBoardUntilAnyKey) {
  Run("click Button2\n");
  PlayFirstMoves(2);
  const std::vector<toolkit::TColor> before = Board();
  Run("key F1\n");
  EXPECT_TRUE(Form().TeachingShown().helpShown);
  const std::vector<toolkit::TColor> help = Board();
  EXPECT_GT(std::ranges::count(help, toolkit::clBlack), std::ssize(help) / 2)
      << "the help's panel is not over the board";
  Run("key N\n");  // Start, were the help not on show
  EXPECT_FALSE(Form().TeachingShown().helpShown);
  EXPECT_EQ(Form().Session().Game().Moves().size(), 2u) << "the key that put the help away acted";
  EXPECT_EQ(Board(), before);
}

// The graph shows over the board, a click on it reviews the move there, and G takes it away.
TEST_F(Teaching, AClickOnTheGraphReviewsThatMove) {
  Run("click Button2\n");
  PlayFirstMoves(6);
  const std::vector<toolkit::TColor> before = Board();
  Run("key G\n");
  ASSERT_TRUE(Form().TeachingShown().graphShown);
  const int bottom = BoardMargin + BoardSize * Form().CellSize() - Form().CellSize() / 10;
  const toolkit::TRect area{BoardMargin, bottom - Form().Image1->Height() / 3,
                            Form().Image1->Width() - BoardMargin, bottom};
  const int x = view::GraphX(area, 6, 2);
  Run("hover " + std::to_string(x) + " " + std::to_string(area.Top + 5) + "\n");
  Form().Image1->Click(x, area.Top + 5);
  EXPECT_EQ(Form().Session().Game().Reviewed(), 2u);
  Run("key End\nkey G\n");
  EXPECT_FALSE(Form().TeachingShown().graphShown);
  EXPECT_EQ(Board(), before);
}

// The coach writes a score on every legal square, and its scores are said best first.
TEST_F(Teaching, CoachScoresEveryLegalMove) {
  Run("click Button2\nspeech on\n");
  PlayFirstMoves(1);
  Said();
  Run("key K\n");
  const game::Game& game = Form().Session().Game();
  const std::vector<Square> legal = fuzz::Moves(game.Board(), game.SideToMove());
  const game::Advice& advice = Form().TeachingShown().advice;
  ASSERT_TRUE(advice.final);
  ASSERT_EQ(advice.moves.size(), legal.size());
  for (const Square& square : legal) EXPECT_NE(CentreOf(square), clBoardGreen) << square.x;
  EXPECT_FALSE(advice.line.empty());
  Run("key A\n");
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  const Square best = *advice.moves[0].move.square;
  const std::string bestName{char('a' + best.x - 1), char('0' + best.y)};
  EXPECT_TRUE(said[0].starts_with(bestName)) << said[0];
  Run("key K\n");
  for (const Square& square : legal) EXPECT_EQ(CentreOf(square), clBoardGreen) << square.x;
}

// In review C, V and L describe the position looked at, not the game as it stands.
TEST_F(Teaching, CountsMovesAndLastMoveAreThoseOfTheReviewedPosition) {
  Run("click Button2\nspeech on\n");
  PlayFirstMoves(3);
  Run("key Home\nkey PageDown\n");
  Said();
  const game::Game& game = Form().Session().Game();
  const PlayedMove first = game.Moves()[0];
  Run("key C\nkey L\nkey V\n");
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0], "Black 4, White 1, White to move");
  const std::string square{char('a' + first.square->x - 1), char('0' + first.square->y)};
  EXPECT_NE(said[1].find(square), std::string::npos) << said[1];
  const game::GamePosition shown = game.PositionAfter(1);
  const std::vector<Square> legal = fuzz::Moves(shown.board, shown.side);
  EXPECT_EQ(std::ranges::count(said[2], ','), std::ssize(legal) - 1) << said[2];
}

// A record pasted is told in a word, not move by move.
TEST_F(Teaching, APastedRecordIsSummed) {
  Run("click Button2\nspeech on\n");
  Said();
  Run("paste f5d6c3d3c4\n");
  Form().Present();
  EXPECT_EQ(Said(),
            (std::vector<std::string>{"Game opened: 5 moves, Black 6, White 3", "White to move"}));
}
