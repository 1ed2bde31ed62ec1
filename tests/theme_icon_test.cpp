// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/icon/icon_art.h"
#include "ui/main_icon.h"

namespace {

std::uint8_t AlphaAt(const ThemeIcon& icon, int x, int y) {
  return icon.alpha[std::size_t(y) * std::size_t(icon.picture.Width()) + std::size_t(x)];
}

// The colours an SVG names, as #rrggbb.
std::set<std::string> SvgColours(const std::string& svg) {
  std::set<std::string> colours;
  for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
    const std::string colour = svg.substr(at, 7);
    if (colour.size() == 7 && colour.find_first_not_of("0123456789abcdef", 1) == std::string::npos)
      colours.insert(colour);
  }
  return colours;
}

std::string Hex(toolkit::TColor colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(toolkit::GetRValue(colour)),
                unsigned(toolkit::GetGValue(colour)), unsigned(toolkit::GetBValue(colour)));
  return text;
}

// Every size of the theme has an alpha value per pixel: the rounded-off outer corners are
// transparent, their edge partly, and the board itself opaque, to its edges' middles.
TEST(ThemeIcon, IsOpaqueOnTheBoardAndTransparentBeyondItsRoundedCorners) {
  for (const int side : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(side);
    const std::optional<ThemeIcon> icon = DrawThemeIcon(side);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->picture.Width(), side);
    ASSERT_EQ(icon->alpha.size(), std::size_t(side) * std::size_t(side));
    for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}})
      EXPECT_LT(AlphaAt(*icon, x, y), 128) << x << "," << y;
    for (const auto& [x, y] : {std::pair{side / 2, 0},
                               {0, side / 2},
                               {side / 2, side / 2},
                               {side - 1, side / 2},
                               {side / 2, side - 1}})
      EXPECT_EQ(AlphaAt(*icon, x, y), 255) << x << "," << y;
    const std::set<std::uint8_t> levels(icon->alpha.begin(), icon->alpha.end());
    EXPECT_GT(levels.size(), 2u) << "the rounded edge is not smoothed";
  }
}

// 16 and 32 are the program's own pictures, pixel for pixel.
TEST(ThemeIcon, SmallSizesAreTheProgramsOwnPictures) {
  EXPECT_TRUE(std::ranges::equal(DrawThemeIcon(16)->picture.Pixels(), MainIconSmall().Pixels()));
  EXPECT_TRUE(std::ranges::equal(DrawThemeIcon(32)->picture.Pixels(), MainIconLarge().Pixels()));
  for (const int side : {0, 15, 24, 40, 50, 1040}) EXPECT_FALSE(DrawThemeIcon(side)) << side;
}

// The SVG is the drawn design in its colours; the symbolic icon has one colour, for the desktop
// to replace by its text colour.
TEST(ThemeIcon, ScalableIconHasTheDrawnColoursAndTheSymbolicOneColour) {
  const ThemeIcon drawn = *DrawThemeIcon(256);
  std::set<std::string> drawnColours;
  for (const toolkit::TColor colour : drawn.picture.Pixels()) drawnColours.insert(Hex(colour));
  const std::string scalable = ScalableIconSvg();
  EXPECT_EQ(SvgColours(scalable), drawnColours);
  EXPECT_NE(scalable.find("viewBox=\"0 0 32 32\""), std::string::npos);
  const std::string symbolic = SymbolicIconSvg();
  EXPECT_EQ(SvgColours(symbolic).size(), 1u) << symbolic;
  EXPECT_NE(symbolic.find("viewBox=\"0 0 16 16\""), std::string::npos);
  for (const std::string& svg : {scalable, symbolic}) {
    EXPECT_TRUE(svg.starts_with("<?xml")) << svg;
    EXPECT_TRUE(svg.ends_with("</svg>\n")) << svg;
  }
}

}  // namespace
