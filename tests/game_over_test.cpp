// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "gameover/flower_geometry.h"
#include "gameover/result_lines.h"
#include "gameover/wreath_geometry.h"
#include "tests/board_picture.h"
#include "tests/game_fixture.h"
#include "tests/game_over_probe.h"
#include "toolkit/sound.h"
#include "view/palette.h"

using namespace game_over_probe;

namespace {

using Position = std::array<const char*, 8>;  // rows 1 … 8; 'B', 'W' or '.'

// Black to move fills the last square at (1, 1), turning (2, 1) only, and the game is over.
const Position kBlackWins{".WBBBBBB", "BBBBBBBB", "WWWWWWWW", "WWWWWWWW",
                          "WWWWWWWW", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB"};
// The same with the colours exchanged: White fills (1, 1) and turns (2, 1). Rows 1, 2, 6, 7 and 8
// are then white, 5 × 8 = 40 discs against 24.
const Position kWhiteWins{".BWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB",
                          "BBBBBBBB", "WWWWWWWW", "WWWWWWWW", "WWWWWWWW"};
// Black's last move completes row 1, so rows 1, 2, 7 and 8 are black and the four between are
// white: 32 discs each.
const Position kDrawn{".WBBBBBB", "BBBBBBBB", "WWWWWWWW", "WWWWWWWW",
                      "WWWWWWWW", "WWWWWWWW", "BBBBBBBB", "BBBBBBBB"};

struct Ending {
  const char* name;
  // Refers to one of the constants above, which live as long as the program, so that several
  // endings can share a position.
  const Position& position;
  Disc mover;
  bool japanese;
  ResultLines lines;
};

// The score gives Black's discs first, whoever won, and a draw leaves the winner's line empty.
const Ending kEndings[] = {
    {"BlackWinsInEnglish", kBlackWins, cvBlack, false, {"40 vs 24", "Black", "Victory"}},
    {"WhiteWinsInEnglish", kWhiteWins, cvWhite, false, {"24 vs 40", "White", "Victory"}},
    {"DrawInEnglish", kDrawn, cvBlack, false, {"32 vs 32", "", "Draw"}},
    {"BlackWinsInJapanese", kBlackWins, cvBlack, true, {"40対24", "黒(くろ)", "優勝"}},
    {"WhiteWinsInJapanese", kWhiteWins, cvWhite, true, {"24対40", "白(しろ)", "優勝"}},
    {"DrawInJapanese", kDrawn, cvBlack, true, {"32対32", "", "引分"}},
};

class GameOver : public ::testing::TestWithParam<Ending> {
 protected:
  // Plays a game to its last move: the position is set up after Start and painted as the board
  // painter paints it, then the mover fills the last square with a click.
  void PlayToTheEnd() {
    const Ending& ending = GetParam();
    if (ending.japanese) game.Click(game.form->Button4);
    game.Start();
    TForm1& form = *game.form;
    form.Session().PutPosition(Picture(ending.position), ending.mover);
    ForEachSquare(
        [&](int x, int y) { form.DrawCell(x, y, KindOf(form.Session().Game().Board()(x, y))); });
    form.Action2Execute();
    form.Action3Execute();
    // Copied after the position is painted and before the last click, because that click ends the
    // game and draws the result over the board.
    beforeLastMove = form.Image1->Picture();
    game.Square(1, 1);
  }
  int Side() const { return game.form->Image1->Height(); }

  GameFixture game;
  toolkit::Bitmap beforeLastMove;
};

}  // namespace

TEST_P(GameOver, TellsTheResultInTheInterfaceLanguage) {
  PlayToTheEnd();
  const TForm1& form = *game.form;
  // The words come from the form and not from the table, so a window left in the wrong language
  // fails the comparisons below.
  const ResultWords words{form.TextVs(), form.RadioGroup1->Items[0], form.RadioGroup1->Items[1],
                          form.TextVictory(), form.TextDraw()};
  const ResultLines lines = BuildResultLines(form.Panel2->Caption(), form.Panel3->Caption(), words);
  EXPECT_EQ(lines.score, GetParam().lines.score);
  EXPECT_EQ(lines.winner, GetParam().lines.winner);
  EXPECT_EQ(lines.result, GetParam().lines.result);

  // The lines above are built afresh from the captions and do not show that anything was drawn.
  // Counting inked pixels does: yellow for English, red for Japanese, and none of the other
  // colour.
  int yellow = 0, red = 0;
  for (const toolkit::TColor c : form.Image1->Picture().Pixels()) {
    yellow += IsYellowInk(c);
    red += IsRedInk(c);
  }
  EXPECT_GT(GetParam().japanese ? red : yellow, 3000);
  EXPECT_EQ(GetParam().japanese ? yellow : red, 0);

  const auto& requests = game.backend.Audio().Requests();
  // Stops the test here if no cue was requested, since back() on an empty list is undefined.
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().label, "winwave");
  EXPECT_EQ(requests.back().flags & toolkit::SND_ASYNC, toolkit::SND_ASYNC);
}

TEST_P(GameOver, DecoratesTheBoardWithoutCoveringThePosition) {
  PlayToTheEnd();
  const int side = Side();
  const int radius = MeasureWreath(side).radius;
  const toolkit::Bitmap& picture = game.form->Image1->Picture();
  int leafPixels = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (!IsLeafColour(picture.Pixel(x, y))) continue;
      ASSERT_FALSE(GetParam().japanese) << "a leaf colour with the flower at " << x << "," << y;
      ASSERT_NEAR(DistanceFromCentre(x, y, side), radius, 80) << x << "," << y;
      ++leafPixels;
    }
  }
  if (!GetParam().japanese) {
    // This asks for more than 75,000 leaf pixels, so a wreath drawn only in part fails.
    EXPECT_GT(leafPixels, 30 * 2500);
  }

  // The flower's first two turns do not depend on the petal count.
  if (GetParam().japanese) {
    // Checks 49 points, from 0 to 720 in steps of 15. Points where a result line may lie are
    // skipped, as its ink can cover the flower.
    for (int i = 0; i <= 720; i += 15) {
      const toolkit::TPoint p = FlowerPoint(i, 5, side / 2);
      if (InTextBand(p.X, p.Y, side)) continue;
      EXPECT_EQ(picture.Pixel(p.X, p.Y), toolkit::clFuchsia) << "flower step " << i;
    }
  }

  // Away from the text and the decoration the board shows the final position: as it stood
  // before the last move, except for the two squares that move changed.
  const int cell = game.form->CellSize();
  // Takes in the squares (1, 1) and (2, 1). With a cell of 100 it reaches 214 pixels across and
  // 114 down.
  const toolkit::TRect lastMove{0, 0, 10 + 2 * cell + 4, 10 + cell + 4};
  int kept = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double d = DistanceFromCentre(x, y, side);
      const bool nearDecoration =
          GetParam().japanese ? d < side / 2 + 10 : std::abs(d - radius) < 90;
      if (nearDecoration || InTextBand(x, y, side) || lastMove.Contains(x, y)) continue;
      ASSERT_EQ(picture.Pixel(x, y), beforeLastMove.Pixel(x, y)) << x << "," << y;
      ++kept;
    }
  }
  // Keeps the loop from passing by skipping nearly everything: on a board of side 800, more than
  // 64,000 pixels have to have been compared.
  EXPECT_GT(kept, side * side / 10);
}

// The endings' names become part of the test names, so each has to be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(Endings, GameOver, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.name); });
