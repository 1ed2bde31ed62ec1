// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/game_fixture.h"
#include "view/palette.h"

using toolkit::clBlack;
using toolkit::TColor;
using toolkit::TRect;

namespace {

// Every pixel of the picture is one of the allowed colours: no outline of another colour.
void ExpectOnlyColours(const toolkit::Bitmap& picture, const std::set<TColor>& allowed) {
  // Gathering the pixels into a set first means a foreign colour fails once, not once for each
  // pixel that has it.
  std::set<TColor> seen(picture.Pixels().begin(), picture.Pixels().end());
  for (TColor colour : seen) EXPECT_TRUE(allowed.contains(colour)) << std::hex << colour;
}

// The side-to-move disc: 69 x 69 with a disc in (5, 5, 64, 64) on board green.
void ExpectSideDisc(const toolkit::Bitmap& picture, TColor disc) {
  EXPECT_EQ(picture.Width(), 69);
  EXPECT_EQ(picture.Pixel(34, 34), disc);
  // These four points lie 27 pixels from the centre (34, 34), for example 34 - 7. The disc spans 5
  // to 64, a radius of about 29.5, so they fall just inside its rim.
  for (const auto [x, y] :
       std::array<std::array<int, 2>, 4>{{{34, 7}, {7, 34}, {34, 61}, {61, 34}}})
    EXPECT_EQ(picture.Pixel(x, y), disc) << x << ", " << y;
  // The first four points lie 31 pixels from the centre, just outside the rim, and the last two
  // are opposite corners of the picture.
  for (const auto [x, y] :
       std::array<std::array<int, 2>, 6>{{{34, 3}, {3, 34}, {34, 65}, {65, 34}, {0, 0}, {68, 68}}})
    EXPECT_EQ(picture.Pixel(x, y), clBoardGreen) << x << ", " << y;
  // The samples above leave the rim itself unchecked, between 27 and 31 pixels out. Looking at the
  // whole picture catches an outline there.
  ExpectOnlyColours(picture, {clBoardGreen, disc});
}

TEST(SideToMove, ADiscOfTheSideOnGreenWithoutAnOutline) {
  struct Case {
    Disc side;
    TColor disc;
  };
  // With cvEmpty the disc colour equals the ground, so the same checks demand a picture that is
  // plain green all over.
  for (const Case c :
       {Case{cvBlack, clBlack}, Case{cvWhite, clWhiteDisc}, Case{cvEmpty, clBoardGreen}}) {
    SCOPED_TRACE(c.side);
    GameFixture game;
    game.form->Session().PutPosition(game.form->Session().Game().Board(), c.side);
    game.form->Action2Execute();
    ExpectSideDisc(game.form->Image3->Picture(), c.disc);
  }
}

TEST(SideToMove, ThePlayerSeesTheDiscOfTheSideThatMoves) {
  GameFixture game(1024, 738);
  TForm1& form = *game.form;
  game.user.SelectItem(*form.RadioGroup1, 1);
  game.Start();
  const TRect shown = form.Image3->WindowRect();
  // Adding the image's window position to (34, 34) gives the centre of the disc on screen, so this
  // tests what the window shows and not just the image's own picture.
  EXPECT_EQ(game.WindowPixel(shown.Left + 34, shown.Top + 34), clWhiteDisc);
  game.Square(6, 4);
  EXPECT_EQ(game.WindowPixel(shown.Left + 34, shown.Top + 34), clBlack);
  EXPECT_EQ(game.WindowPixel(shown.Left + 1, shown.Top + 1), clBoardGreen);
}

// Counts the pixels of the panel's inner area that are exactly the colour: the caption's text.
int TextPixels(const GameFixture& game, const toolkit::TControl& panel, TColor colour) {
  const TRect r = panel.WindowRect();
  int count = 0;
  // Only exact matches add one, so pixels blended at the edges of letters are left out and the
  // count is a lower bound on the text's ink.
  for (int y = r.Top + 4; y < r.Bottom - 4; ++y)
    for (int x = r.Left + 4; x < r.Right - 4; ++x) count += game.WindowPixel(x, y) == colour;
  return count;
}

TEST(DiscCounts, CaptionsInTheColourOfTheirDiscs) {
  struct Case {
    int colour, count;
    const char* black;
    const char* white;
  };
  // The opening has two discs a side and the handicap adds to one of them: four in black give 2 +
  // 4 = 6 against 2, three in white give 2 against 2 + 3 = 5.
  for (const Case c : {Case{0, 0, "2", "2"}, Case{0, 4, "6", "2"}, Case{1, 3, "2", "5"}}) {
    SCOPED_TRACE(std::to_string(c.colour) + " x " + std::to_string(c.count));
    GameFixture game(1024, 738);
    TForm1& form = *game.form;
    game.user.SelectItem(*form.RadioGroup2, c.colour);
    game.user.SelectItem(*form.RadioGroup3, c.count);
    game.Start();
    EXPECT_EQ(form.Panel2->Caption(), c.black);
    EXPECT_EQ(form.Panel3->Caption(), c.white);
    EXPECT_EQ(form.Panel2->Font.Color(), clBlack);
    EXPECT_EQ(form.Panel3->Font.Color(), clWhiteDisc);
    EXPECT_GT(TextPixels(game, *form.Panel2, clBlack), 100);
    EXPECT_GT(TextPixels(game, *form.Panel3, clWhiteDisc), 100);
  }
}

// What the window shows at the centre of preview square (i, j).
TColor PreviewSquare(const GameFixture& game, int i, int j) {
  const TRect r = game.form->Image2->WindowRect();
  // Squares count from 1 and are 16 pixels wide, so i = 3 gives 2 * 16 + 8 = 40 pixels from the
  // left edge.
  return game.WindowPixel(r.Left + (i - 1) * 16 + 8, r.Top + (j - 1) * 16 + 8);
}

// The colour each preview square should show for a handicap of count discs in colour.
TColor ExpectedPreview(int i, int j, int count, TColor colour) {
  // The order matters: a count of 2 takes (1, 1) and (4, 1) only. The count must not exceed 4, the
  // size of this table.
  constexpr std::array<std::array<int, 2>, 4> corners{{{1, 1}, {4, 1}, {1, 4}, {4, 4}}};
  for (int n = 0; n < count; ++n)
    if (corners[n][0] == i && corners[n][1] == j) return colour;
  if ((i == 2 && j == 2) || (i == 3 && j == 3)) return clWhiteDisc;
  if ((i == 3 && j == 2) || (i == 2 && j == 3)) return clBlack;
  return clBoardGreen;
}

void ExpectPreview(const GameFixture& game, int count, TColor colour) {
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      EXPECT_EQ(PreviewSquare(game, i, j), ExpectedPreview(i, j, count, colour))
          << "preview square " << i << ", " << j;
}

TEST(HandicapPreview, ShowsTheCornersEachCountAndColourWillGive) {
  for (int colourItem = 0; colourItem <= 1; ++colourItem) {
    for (int count = 0; count <= 4; ++count) {
      SCOPED_TRACE(std::to_string(colourItem) + " x " + std::to_string(count));
      // A new game for each pair keeps an earlier selection from showing in the next preview.
      GameFixture game;
      game.user.SelectItem(*game.form->RadioGroup2, colourItem);
      game.user.SelectItem(*game.form->RadioGroup3, count);
      ExpectPreview(game, count, colourItem == 0 ? clBlack : clWhiteDisc);
      ExpectOnlyColours(game.form->Image2->Picture(), {clBoardGreen, clBlack, clWhiteDisc});
    }
  }
}

TEST(HandicapPreview, ALowerCountTakesTheLaterCornersAway) {
  GameFixture game;
  // Both selections use the same game, so going from 4 to 2 must turn (1, 4) and (4, 4) green
  // again.
  game.user.SelectItem(*game.form->RadioGroup3, 4);
  ExpectPreview(game, 4, clBlack);
  game.user.SelectItem(*game.form->RadioGroup3, 2);
  ExpectPreview(game, 2, clBlack);
}

TEST(HandicapPreview, AColourChangeWithoutDiscsLeavesThePictureAsItWas) {
  GameFixture game;
  const auto before = game.form->Image2->Picture().Pixels();
  // The pixels are copied so that the comparison still has the old picture if Pixels() only refers
  // to the live one.
  const std::vector<TColor> opening(before.begin(), before.end());
  game.user.SelectItem(*game.form->RadioGroup2, 1);
  const auto after = game.form->Image2->Picture().Pixels();
  EXPECT_EQ(std::vector<TColor>(after.begin(), after.end()), opening);
  // With a count of 0 the expected squares don't depend on the colour passed.
  ExpectPreview(game, 0, clWhiteDisc);
}

}  // namespace
