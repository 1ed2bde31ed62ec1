// SPDX-License-Identifier: GPL-3.0-or-later
// The score graph by its pixels: Black's lead above the even line, exact and estimated scores
// told apart, the position looked at marked, and a click finding its move.
#include "view/score_graph.h"

#include <gtest/gtest.h>

namespace {

using toolkit::TRect;

constexpr TRect kArea{20, 10, 420, 210};
constexpr toolkit::TColor kCurve = 0xDDDDDD;

struct Drawn {
  toolkit::Bitmap bitmap{440, 220, toolkit::clWhite};
  toolkit::TCanvas canvas{&bitmap};
};

// Black ahead by 20 after move 1 (exact), White ahead by 30 after move 2 (estimate), move 3 not
// analysed yet, the even score after move 4 (exact).
view::ScoreGraph FourMoves(std::optional<std::size_t> reviewed) {
  return {.points = {game::CurvePoint{20, true}, game::CurvePoint{-30, false}, std::nullopt,
                     game::CurvePoint{0, true}},
          .reviewed = reviewed};
}

int Middle() { return kArea.Top + kArea.Height() / 2; }

// The row of the curve's dot at a ply: the one pixel of its column nearest the middle that the
// dot's outline paints, searched from the top.
int DotTop(const toolkit::Bitmap& bitmap, int x) {
  for (int y = kArea.Top; y < kArea.Bottom; ++y) {
    if (bitmap.Pixel(x, y) == kCurve) return y;
  }
  return -1;
}

}  // namespace

TEST(ScoreGraph, DrawsBlacksLeadAboveAndWhitesBelow) {
  Drawn drawn;
  view::DrawScoreGraph(drawn.canvas, kArea, FourMoves(std::nullopt));
  const int first = view::GraphX(kArea, 4, 1), second = view::GraphX(kArea, 4, 2);
  EXPECT_LT(DotTop(drawn.bitmap, first), Middle() - 20);
  EXPECT_GT(DotTop(drawn.bitmap, second), Middle() + 20);
  EXPECT_EQ(drawn.bitmap.Pixel(kArea.Left - 1, Middle()), toolkit::clWhite) << "drawn outside";
  EXPECT_EQ(drawn.bitmap.Pixel(kArea.Left + 1, kArea.Top + 1), toolkit::clBlack);
}

TEST(ScoreGraph, FillsExactDotsAndLeavesEstimatesHollow) {
  Drawn drawn;
  view::DrawScoreGraph(drawn.canvas, kArea, FourMoves(std::nullopt));
  const int range = kArea.Height() / 2 - std::max(kArea.Height() / 20, 2);
  const int exactY = Middle() - 20 * range / 64, estimateY = Middle() + 30 * range / 64;
  EXPECT_EQ(drawn.bitmap.Pixel(view::GraphX(kArea, 4, 1), exactY), kCurve);
  // The estimate's centre shows the field through its ring, beside the line into it.
  const int x = view::GraphX(kArea, 4, 2);
  EXPECT_EQ(drawn.bitmap.Pixel(x + 1, estimateY + 1), toolkit::clBlack);
  EXPECT_EQ(DotTop(drawn.bitmap, view::GraphX(kArea, 4, 3)), -1) << "an unanalysed move is drawn";
}

TEST(ScoreGraph, MarksThePositionLookedAt) {
  Drawn drawn;
  view::DrawScoreGraph(drawn.canvas, kArea, FourMoves(std::size_t{3}));
  const int x = view::GraphX(kArea, 4, 3);
  EXPECT_EQ(drawn.bitmap.Pixel(x, kArea.Top), toolkit::clYellow);
  EXPECT_EQ(drawn.bitmap.Pixel(x, kArea.Bottom - 1), toolkit::clYellow);
}

TEST(ScoreGraph, AClickFindsTheNearestMove) {
  for (std::size_t ply = 0; ply <= 60; ++ply) {
    EXPECT_EQ(view::PlyAtGraph(kArea, 60, view::GraphX(kArea, 60, ply)), ply);
  }
  EXPECT_EQ(view::PlyAtGraph(kArea, 60, kArea.Left), 0u);
  EXPECT_EQ(view::PlyAtGraph(kArea, 60, kArea.Right - 1), 60u);
  EXPECT_FALSE(view::PlyAtGraph(kArea, 60, kArea.Right));
}
