// SPDX-License-Identifier: GPL-3.0-or-later
// The review line and the coach's labels by their pixels in the window, on a small, a wide and a
// tall screen in both looks: each reads at 4.5:1 or more, also as a deuteranope sees it, is
// large enough to read, and the line fits across the window below the discs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/colour_contrast.h"
#include "tests/fuzz/plain_rules.h"
#include "tools/script_runner.h"

namespace {

using colour_contrast::AsDeuteranopeSees;
using colour_contrast::ContrastRatio;
using toolkit::TColor;

constexpr double kLeastContrast = 4.5;

double LeastContrast(TColor a, TColor b) {
  return std::min(ContrastRatio(a, b), ContrastRatio(AsDeuteranopeSees(a), AsDeuteranopeSees(b)));
}

// The ground of some pixels, their commonest colour, and their ink, the colour that stands out
// most from the ground, with the rows and columns the ink spans.
struct Inked {
  TColor ground = 0, ink = 0;
  int left = 0, right = -1, top = 0, bottom = -1;
};

Inked InkOf(const std::vector<std::pair<toolkit::TPoint, TColor>>& pixels) {
  std::map<TColor, int> counts;
  for (const auto& [point, colour] : pixels) ++counts[colour];
  Inked inked;
  inked.ground =
      std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
  for (const auto& [point, colour] : pixels) {
    if (ContrastRatio(colour, inked.ground) > ContrastRatio(inked.ink, inked.ground))
      inked.ink = colour;
  }
  bool first = true;
  for (const auto& [point, colour] : pixels) {
    if (ContrastRatio(colour, inked.ground) < kLeastContrast) continue;
    inked.left = first ? point.X : std::min(inked.left, point.X);
    inked.right = first ? point.X : std::max(inked.right, point.X);
    inked.top = first ? point.Y : std::min(inked.top, point.Y);
    inked.bottom = first ? point.Y : std::max(inked.bottom, point.Y);
    first = false;
  }
  return inked;
}

struct ScreenCase {
  int width, height;
  bool highContrast;
};
constexpr ScreenCase kScreens[] = {
    {1024, 600, false}, {1024, 600, true},   {1920, 1080, false},
    {1920, 1080, true}, {1080, 1920, false}, {1080, 1920, true},
};

std::string CaseName(const ScreenCase& c) {
  return std::to_string(c.width) + "x" + std::to_string(c.height) +
         (c.highContrast ? ", high contrast" : ", specified look");
}

void Feed(script::ScriptRunner& runner, const std::string& lines) {
  std::istringstream input(lines);
  runner.Run(input);
}

// Plays the first legal square, or passes, until the game has that many moves or is over.
void PlayFirstMoves(script::ScriptRunner& runner, std::size_t moves) {
  const game::Game& game = runner.Form().Session().Game();
  while (game.Moves().size() < moves && !game.IsOver()) {
    if (runner.Form().Button3->Visible()) {
      Feed(runner, "click Button3\n");
      continue;
    }
    const Square move = fuzz::Moves(game.Board(), game.SideToMove()).front();
    Feed(runner, "square " + std::to_string(move.x) + " " + std::to_string(move.y) + "\n");
  }
}

}  // namespace

// The last of some moves reviewed with the coach on: the review line across the foot and a label
// on every legal square of the position shown; four moves in the coach estimates, fifty moves in
// it solves exactly.
TEST(TeachingPictures, TheReviewLineAndTheCoachsLabelsRead) {
  for (const ScreenCase& c : kScreens) {
    for (const std::size_t moves : {4u, 50u}) {
      SCOPED_TRACE(CaseName(c) + ", " + std::to_string(moves) + " moves");
      script::ScriptRunner runner({c.width, c.height});
      TForm1& form = runner.Form();
      Feed(runner, c.highContrast ? "click Button2\nkey F6\n" : "click Button2\n");
      PlayFirstMoves(runner, moves);
      Feed(runner, "key PageUp\n");
      form.Present();
      const toolkit::Bitmap unlabelled = form.Image1->Picture();
      Feed(runner, "key K\n");
      form.Present();
      const toolkit::Bitmap& window = form.Framebuffer();
      const toolkit::Bitmap& board = form.Image1->Picture();

      // The review line.
      const toolkit::TRect band = form.MessageLine->WindowRect();
      ASSERT_TRUE(form.MessageLine->Visible());
      std::vector<std::pair<toolkit::TPoint, TColor>> line;
      for (int y = band.Top; y < band.Bottom; ++y) {
        for (int x = band.Left; x < band.Right; ++x) line.push_back({{x, y}, window.Pixel(x, y)});
      }
      const Inked text = InkOf(line);
      EXPECT_GE(LeastContrast(text.ink, text.ground), kLeastContrast);
      EXPECT_GE(text.bottom - text.top + 1, 9) << "the review line is too small to read";
      EXPECT_GT(text.left, band.Left) << "the review line runs off the window";
      EXPECT_LT(text.right, band.Right - 1) << "the review line runs off the window";
      const int discsEnd =
          form.Image1->Top() + BoardMargin + BoardSize * form.CellSize() - form.CellSize() / 10;
      EXPECT_GT(band.Top, discsEnd) << "the review line covers the last row of discs";

      // The coach's labels, on the squares the position shown can be played on.
      const game::GamePosition shown = form.Session().Shown();
      const std::vector<Square> legal = fuzz::Moves(shown.board, shown.side);
      ASSERT_EQ(form.TeachingShown().advice.moves.size(), legal.size());
      for (const Square& square : legal) {
        SCOPED_TRACE(testing::Message() << "square " << square.x << "," << square.y);
        std::vector<std::pair<toolkit::TPoint, TColor>> label;
        TColor felt = 0;
        const int left = form.CellLeft(square.x), top = form.CellTop(square.y);
        for (int y = top; y < top + form.CellSize(); ++y) {
          for (int x = left; x < left + form.CellSize(); ++x) {
            if (board.Pixel(x, y) == unlabelled.Pixel(x, y)) continue;
            label.push_back({{x, y}, board.Pixel(x, y)});
            felt = unlabelled.Pixel(x, y);
          }
        }
        ASSERT_FALSE(label.empty()) << "no label";
        const Inked score = InkOf(label);
        EXPECT_GE(LeastContrast(score.ink, score.ground), kLeastContrast);
        EXPECT_GE(score.bottom - score.top + 1, form.CellSize() / 5) << "the score is too small";
        // Either the label stands out from the board, or its digits do where it merges with it.
        EXPECT_GE(std::max(LeastContrast(score.ground, felt), LeastContrast(score.ink, felt)),
                  kLeastContrast);
      }
    }
  }
}
