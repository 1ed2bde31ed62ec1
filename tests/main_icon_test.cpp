// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "ui/main_icon.h"

namespace {

// Both sizes of the icon show the same picture: a green board corner cut into four squares,
// white discs top-left and bottom-right, black ones top-right and bottom-left, in at most
// sixteen colours.
TEST(MainIcon, ShowsABoardCornerWithBothColoursInBothSizes) {
  for (const toolkit::Bitmap& icon : {MainIconLarge(), MainIconSmall()}) {
    const int n = icon.Width();
    SCOPED_TRACE(n);
    EXPECT_TRUE(n == 32 || n == 16);
    EXPECT_EQ(icon.Height(), n);
    const std::set<toolkit::TColor> colours(icon.Pixels().begin(), icon.Pixels().end());
    EXPECT_LE(colours.size(), 16u);

    const int near = n / 4, far = n - 1 - n / 4;  // the centres of the four squares
    EXPECT_EQ(icon.Pixel(near, near), toolkit::clWhite);
    EXPECT_EQ(icon.Pixel(far, far), toolkit::clWhite);
    EXPECT_EQ(icon.Pixel(far, near), toolkit::clBlack);
    EXPECT_EQ(icon.Pixel(near, far), toolkit::clBlack);
    EXPECT_EQ(icon.Pixel(1, 1), toolkit::clGreen);
    EXPECT_EQ(icon.Pixel(0, 0), toolkit::clBlack);
  }
}

}  // namespace
