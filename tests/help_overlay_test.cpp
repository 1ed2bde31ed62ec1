// SPDX-License-Identifier: GPL-3.0-or-later
// The help over the board: it covers its area, keeps to it, and writes every line in a font that
// fits, however small the board.
#include "view/help_overlay.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr toolkit::TColor kPaper = 0x123456;

const std::vector<view::HelpLine> kLines{
    {"", "Keys"},
    {"PageUp", "review: one move back"},
    {"H", "Hint: mark the legal moves while the key is held"},
    {"", "Marks"},
    {"red dot", "the move played"},
};

int CountOf(const toolkit::Bitmap& bitmap, const toolkit::TRect& area, toolkit::TColor colour) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) count += bitmap.Pixel(x, y) == colour;
  }
  return count;
}

// The rows of the area that hold any ink on the black panel.
std::vector<int> InkedRows(const toolkit::Bitmap& bitmap, const toolkit::TRect& area) {
  std::vector<int> rows;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (bitmap.Pixel(x, y) != toolkit::clBlack) {
        rows.push_back(y);
        break;
      }
    }
  }
  return rows;
}

}  // namespace

TEST(HelpOverlay, WritesEveryLineInsideItsArea) {
  for (const int side : {200, 580, 1060}) {
    toolkit::Bitmap bitmap(side + 40, side + 40, kPaper);
    toolkit::TCanvas canvas(&bitmap);
    const toolkit::TRect area{20, 20, 20 + side, 20 + side};
    view::DrawHelp(canvas, area, kLines);
    const int outside = (side + 40) * (side + 40) - side * side;
    EXPECT_EQ(CountOf(bitmap, {0, 0, side + 40, side + 40}, kPaper), outside)
        << "drawn outside its area at " << side;
    // Five lines of text of at least the smallest font, none at the panel's edges.
    const std::vector<int> rows = InkedRows(bitmap, area);
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.back() - rows.front(), 4 * 6) << side;
    EXPECT_GT(rows.front(), area.Top) << side;
    EXPECT_LT(rows.back(), area.Bottom - 1) << side;
  }
}
