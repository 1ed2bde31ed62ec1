// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameover/font_angle.h"
#include "gameover/result_layout.h"
#include "gameover/result_lines.h"
#include "gameover/rounding.h"
#include "tests/board_picture.h"
#include "tests/game_fixture.h"
#include "tests/game_over_probe.h"
#include "view/palette.h"

using namespace game_over_probe;
using toolkit::TPoint;

// Checks the text written across the board at the end of a game, from its arithmetic up to its
// pixels. The first tests pin the rounding, the font height, the places of the lines, the tilt and
// the choice of words, by values that can be worked out by hand. The later ones draw for real on a
// board painted plain green, where whatever is not green must come from the text. They find the
// expected places with the same layout functions, so those have to hold before the pixels can be
// trusted.
TEST(ResultLayout, RoundsExactHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(RoundHalfEven(2.51), 3);
}

TEST(ResultLayout, FontHeightIsASixthOfTheBoardHalvesToEven) {
  EXPECT_EQ(ResultFontHeight(768), 128);
  // 771 / 6 is 128.5 and goes down to 128, while 777 / 6 is 129.5 and goes up to 130. Rounding
  // halves up would give 129 for the first.
  EXPECT_EQ(ResultFontHeight(771), 128);  // 128.5
  EXPECT_EQ(ResultFontHeight(777), 130);  // 129.5
}

TEST(ResultLayout, PlacesTheLinesOnABoardOf768) {
  EXPECT_EQ(ShadowOffset(128), 4);
  // The tops lie at n tenths of the side: 153.6, 307.2 and 460.8 for n of 2, 4 and 6, each rounded
  // to the nearest pixel.
  EXPECT_EQ(ResultLineTop(2, 768), 154);
  EXPECT_EQ(ResultLineTop(4, 768), 307);
  EXPECT_EQ(ResultLineTop(6, 768), 461);
  EXPECT_EQ(CentredTextX(768, 368), 200);
  // The division cuts towards zero, so -7 gives -3. Rounding down would give -4.
  EXPECT_EQ(CentredTextX(768, 775), -3);  // wider than the image: −7 div 2

  // By 20 degrees about (384, 384): the point lies 184 left of the centre and 230 above it, so x
  // is 384 - 172.9 + 78.7 = 289.8 and y is 384 - 62.9 - 216.1 = 105.0.
  EXPECT_EQ(TiltAboutCentre(200, 154, 384), (TPoint{290, 105}));
  EXPECT_EQ(TiltAboutCentre(0, 461, 384), (TPoint{-3, 325}));
  EXPECT_EQ(TiltAboutCentre(384, 384, 384), (TPoint{384, 384}));
}

TEST(FontAngle, SetsOnlyTheEscapementInTruncatedTenths) {
  toolkit::TFont font;
  font.SetHeight(128);
  font.SetColor(toolkit::clRed);
  // Taken before any tilt and compared whole, so a change to any field but Escapement fails the
  // test.
  toolkit::TLogFont expected = font.Handle();
  // The angle times ten, cut towards zero: -12.39 gives -123 and not -124, and -0.05 gives 0. One
  // font goes through all of them, so a new angle must replace the last and not add to it.
  for (const auto& [angle, tenths] :
       {std::pair{-20.0f, -200}, {12.34f, 123}, {-0.05f, 0}, {-12.39f, -123}}) {
    SetFontAngle(font, angle);
    expected.Escapement = tenths;
    EXPECT_EQ(font.Handle(), expected) << angle;
    EXPECT_EQ(font.Height(), 128);
    EXPECT_EQ(font.Color(), toolkit::clRed);
  }
  font.SetColor(toolkit::clYellow);
  // -123 is left from the last angle of the loop, so this line depends on the order of that list.
  EXPECT_EQ(font.Handle().Escapement, -123) << "a new colour keeps the tilt";
}

TEST(ResultLines, ReadTheCountsAsNumbers) {
  EXPECT_EQ(CountFromCaption("64"), 64);
  EXPECT_EQ(CountFromCaption("0"), 0);
  // A number must fill the whole caption: digits followed by letters, a leading blank and a value
  // too large for an int all count as 0.
  for (const char* unreadable : {"", "abc", "12abc", " 12", "99999999999"})
    EXPECT_EQ(CountFromCaption(unreadable), 0) << unreadable;
}

TEST(ResultLines, TellScoreWinnerAndResult) {
  // The word between the counts brings its own blanks in English, while the Japanese one has none
  // and joins the numbers directly.
  const ResultWords english{" vs ", "Black", "White", "Victory", "Draw"};
  const ResultWords japanese{"対", "黒(くろ)", "白(しろ)", "優勝", "引分"};
  struct Case {
    const char* black;
    const char* white;
    // A reference, so the two sets of words above must outlive the table.
    const ResultWords& words;
    ResultLines lines;
  };
  const Case cases[] = {
      {"34", "30", english, {"34 vs 30", "Black", "Victory"}},
      {"10", "9", english, {"10 vs 9", "Black", "Victory"}},  // not compared as strings
      {"24", "40", english, {"24 vs 40", "White", "Victory"}},
      {"32", "32", english, {"32 vs 32", "", "Draw"}},
      {"40", "0", english, {"40 vs 0", "Black", "Victory"}},
      {"0", "13", english, {"0 vs 13", "White", "Victory"}},
      {"33", "31", japanese, {"33対31", "黒(くろ)", "優勝"}},
      {"30", "34", japanese, {"30対34", "白(しろ)", "優勝"}},
      {"32", "32", japanese, {"32対32", "", "引分"}},
      {"?", "5", english, {"? vs 5", "White", "Victory"}},  // an unreadable count is 0
  };
  for (const Case& c : cases) {
    const ResultLines lines = BuildResultLines(c.black, c.white, c.words);
    EXPECT_EQ(lines.score, c.lines.score);
    EXPECT_EQ(lines.winner, c.lines.winner) << c.lines.score;
    EXPECT_EQ(lines.result, c.lines.result) << c.lines.score;
  }
}

namespace {

// A board of side 768 painted plain green, with a position of the given counts in the game.
class ResultTextOnBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    board().Brush.SetColor(clBoardGreen);
    board().FillRect({0, 0, 768, 768});
  }
  toolkit::TCanvas& board() { return game.form->Image1->Canvas(); }
  void Draw(int black, int white, toolkit::TColor colour) {
    // The text is built from the discs on the board, so a position with the wanted counts is put
    // there first.
    game.form->Session().PutPosition(BoardWithCounts(black, white), cvBlack);
    // White and clear together: if the drawing filled the ground behind its letters, the box would
    // show as white, which the pixel test looks for.
    board().Brush.SetColor(toolkit::clWhite);
    board().Brush.SetStyle(toolkit::bsClear);
    game.form->DrawResultText(board(), colour);
  }

  // This window size gives a board 768 high, which the fixed numbers in these tests rely on and
  // the first of them asserts.
  GameFixture game{1024, 768};
};

}  // namespace

TEST_F(ResultTextOnBoard, LeavesTheTiltedFontInTheTextColour) {
  ASSERT_EQ(game.form->Image1->Height(), 768);
  Draw(34, 30, toolkit::clYellow);
  const toolkit::TFont& font = board().Font;
  EXPECT_EQ(font.Height(), 128);
  EXPECT_EQ(font.Handle().Escapement, -200);
  EXPECT_EQ(font.Color(), toolkit::clYellow);
}

TEST_F(ResultTextOnBoard, WritesShadowedInkOnlyInTheTiltedLinesWithoutABox) {
  Draw(34, 30, toolkit::clYellow);
  const toolkit::Bitmap& picture = game.form->Image1->Picture();
  int ink = 0, shadow = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 768; ++x) {
      const toolkit::TColor c = picture.Pixel(x, y);
      ASSERT_NE(c, toolkit::clWhite) << "a background box at " << x << "," << y;
      if (c == clBoardGreen) continue;
      // Blended edge pixels are neither pure ink nor shadow, but they too must lie within the
      // tilted lines.
      EXPECT_TRUE(InTextBand(x, y, 768)) << x << "," << y;
      ink += IsYellowInk(c);
      shadow += c == clShadow;
    }
  }
  // Without a lower bound, a board with no text at all would pass every check in the loop.
  EXPECT_GT(ink, 2000);
  EXPECT_GT(shadow, 500);
}

TEST_F(ResultTextOnBoard, CentresEachLineBeforeTheTilt) {
  Draw(32, 32, toolkit::clRed);
  // Turned back about the centre, the red ink of each line lies across its centred box.
  const toolkit::Bitmap& picture = game.form->Image1->Picture();
  const double c = 384, sine = std::sin(kResultTilt), cosine = std::cos(kResultTilt);
  // Indexed by the line numbers 2, 4 and 6 directly; the other places stay unused.
  double left[7] = {}, right[7] = {};
  // Starting values beyond any pixel: the first ink found replaces them, and a line without ink
  // keeps them, which is how the missing winner line is recognised below.
  for (double& l : left) l = 1e9;
  for (double& r : right) r = -1e9;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 768; ++x) {
      if (!IsRedInk(picture.Pixel(x, y))) continue;
      // The reverse of TiltAboutCentre: the pixel (290, 105) comes back to about (200, 154), the
      // point it was tilted from.
      const double ux = c + (x - c) * cosine + (y - c) * sine;
      const double uy = c - (x - c) * sine + (y - c) * cosine;
      for (const int n : {2, 4, 6}) {
        const int top = ResultLineTop(n, 768);
        // Font height 128 with 2 pixels to spare on either side. The bands, 152 to 284, 305 to 437
        // and 459 to 591, do not overlap, so a pixel counts for one line at most.
        if (uy < top - 2 || uy > top + 130) continue;
        left[n] = std::min(left[n], ux);
        right[n] = std::max(right[n], ux);
      }
    }
  }
  EXPECT_EQ(left[4], 1e9) << "a draw has no winner line";
  for (const auto& [n, text] : {std::pair{2, "32 vs 32"}, {6, "Draw"}}) {
    // Measured with the font the drawing left in the canvas, so the width belongs to the text at
    // the size it was written.
    const int width = board().TextWidth(text);
    ASSERT_GT(width, 100) << text;
    EXPECT_NEAR(left[n], CentredTextX(768, width), 12) << text;
    EXPECT_NEAR(right[n], CentredTextX(768, width) + width, 12) << text;
    // Tighter than the edges, which may fall short by the blank space beside the outer letters:
    // what is lost on both sides hardly moves the middle.
    EXPECT_NEAR((left[n] + right[n]) / 2, 384, 6) << text;
  }
}
