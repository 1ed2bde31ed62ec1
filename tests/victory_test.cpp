// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "gameover/flower_geometry.h"
#include "gameover/wreath_geometry.h"
#include "tests/board_picture.h"
#include "tests/game_fixture.h"
#include "tests/game_over_probe.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "view/palette.h"

using namespace game_over_probe;
using toolkit::TPoint;

// The first seven points close on themselves at (0, 0) and form the leaf's edge. The eighth, (20,
// 10), lies inside that edge; it is where the fill starts and where the drawing tests look for the
// leaf's colour.
TEST(WreathGeometry, ReadsTheLeafOutlineAsEightPoints) {
  // Being constexpr, the outline is parsed at compile time, so text the parser cannot evaluate
  // there breaks the build rather than the test.
  constexpr LeafShape shape = ParseLeafOutline(LeafOutline);
  const LeafShape expected{
      {{0, 0}, {15, 0}, {30, 5}, {40, 20}, {25, 20}, {10, 15}, {0, 0}, {20, 10}}};
  EXPECT_EQ(shape, expected);
}

TEST(WreathGeometry, MeasuresRingAndLeafScale) {
  const WreathMeasures on768 = MeasureWreath(768);
  EXPECT_EQ(on768.centre, 384);
  EXPECT_EQ(on768.radius, 338);
  EXPECT_EQ(on768.scale, 2);
  EXPECT_EQ(MeasureWreath(600).radius, 264);
  // The scales match side / 400 rounded to the nearest whole number, halves to the even one: 600
  // gives 1.5 and so 2, 1000 gives 2.5 and also 2, 1400 gives 3.5 and so 4. At 199 the result is
  // 0, the case in which no leaves are drawn.
  for (const auto& [side, scale] : {std::pair{600, 2}, {1000, 2}, {1400, 4}, {199, 0}, {1040, 3}})
    EXPECT_EQ(MeasureWreath(side).scale, scale) << side;
}

// The branches run opposite ways round the ring, so turn and direction change sign together. The
// right leaf's base (384, 722) is the centre plus the radius, 384 + 338, straight down. Both bases
// are also the points where the stems start at step 0.
TEST(WreathGeometry, PlacesTheFirstLeafOfEachBranch) {
  const WreathMeasures wreath = MeasureWreath(768);
  const LeafShape shape = ParseLeafOutline(LeafOutline);
  const LeafShape right{{{384, 722},
                         {414, 717},
                         {445, 721},
                         {470, 748},
                         {440, 753},
                         {409, 748},
                         {384, 722},
                         {427, 735}}};
  const LeafShape left{{{167, 643},
                        {147, 620},
                        {121, 603},
                        {85, 607},
                        {104, 630},
                        {131, 647},
                        {167, 643},
                        {126, 625}}};
  EXPECT_EQ(LeafPoints(wreath, shape, 2, kLeafTurn, -1), right);
  EXPECT_EQ(LeafPoints(wreath, shape, 34, -kLeafTurn, +1), left);
}

// At step 0 a stem is on the ring, 338 from the centre; at step 40 or -40 it is about 361 away.
// The steps have opposite signs, so each stem runs from its own branch's base out past the
// other's, and the two cross.
TEST(WreathGeometry, CrossesTheStemsBetweenTheBranches) {
  const WreathMeasures wreath = MeasureWreath(768);
  EXPECT_EQ(StemPoint(wreath, 0, kFirstStemPhase), (TPoint{167, 643}));
  EXPECT_EQ(StemPoint(wreath, 40, kFirstStemPhase), (TPoint{384, 745}));
  EXPECT_EQ(StemPoint(wreath, 0, kSecondStemPhase), (TPoint{384, 722}));
  EXPECT_EQ(StemPoint(wreath, -40, kSecondStemPhase), (TPoint{152, 661}));
}

TEST(FlowerGeometry, WindsFromTheCentreToTheSamePointForEveryPetalCount) {
  EXPECT_EQ(FlowerPenWidth(768), 7);
  EXPECT_EQ(FlowerPenWidth(149), 2);
  for (const int petals : {5, 6, 7}) {
    EXPECT_EQ(FlowerPoint(0, petals, 384), (TPoint{384, 384}));
    EXPECT_EQ(FlowerPoint(360, petals, 384), (TPoint{344, 532}));
    EXPECT_EQ(FlowerPoint(720, petals, 384), (TPoint{315, 641}));
    EXPECT_EQ(FlowerPoint(kFlowerSteps, petals, 384), (TPoint{304, 681}));
  }
  // The points above are the same for every petal count, so they would also hold if the count were
  // ignored. Step 750, 30 past two full turns, tells five petals from six.
  EXPECT_NE(FlowerPoint(750, 5, 384), FlowerPoint(750, 6, 384)) << "petals on the third turn";
}

TEST(Random, GivesEveryValueBelowTheRangeRepeatablyFromASeed) {
  toolkit::RandSeed(7);
  std::set<int> seen;
  std::vector<int> first;
  for (int n = 0; n < 300; ++n) {
    const int value = toolkit::Random(3);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 3);
    seen.insert(value);
    first.push_back(value);
  }
  EXPECT_EQ(seen.size(), 3u);
  // Seeding again must restart the whole sequence; the victory tests depend on this to foresee
  // what the game will draw.
  toolkit::RandSeed(7);
  for (const int value : first) ASSERT_EQ(toolkit::Random(3), value);
  // A range of 1 has only one possible value, and an empty range gives 0 as well.
  EXPECT_EQ(toolkit::Random(1), 0);
  EXPECT_EQ(toolkit::Random(0), 0);
}

TEST(Random, GivesThePetalCount) {
  std::set<int> counts;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    toolkit::RandSeed(seed);
    const int expected = 5 + toolkit::Random(3);
    // The same seed again, so that PetalCount() meets the number from which the expected count was
    // made.
    toolkit::RandSeed(seed);
    EXPECT_EQ(PetalCount(), expected);
    counts.insert(expected);
  }
  EXPECT_EQ(counts, (std::set<int>{5, 6, 7}));
}

namespace {

// A board of side 768 with a plain green final position and the given counts.
class VictoryOnBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // The coordinates in these tests are worked out for a side of 768 and mean nothing on any
    // other board.
    ASSERT_EQ(game.form->Image1->Height(), 768);
    toolkit::TCanvas& canvas = game.form->Image1->Canvas();
    canvas.Brush.SetColor(clBoardGreen);
    canvas.FillRect({0, 0, 768, 768});
    // The victory screens must set their own pen width; the tests expect 3 or 7 afterwards, not
    // this 2.
    canvas.Pen.Width = 2;  // as a disc outline leaves it
    // Drops any sound requested during the start, so that the tests can count the fanfare alone.
    game.backend.Audio().Clear();
  }
  void Finish(int black, int white) {
    game.form->Session().PutPosition(BoardWithCounts(black, white), cvBlack);
    game.form->Action4Execute();
  }
  toolkit::TColor Pixel(TPoint p) const { return game.BoardPixel(p.X, p.Y); }

  GameFixture game{1024, 768};
};

}  // namespace

TEST_F(VictoryOnBoard, EnglishDrawsTheWreathThenPlaysTheFanfare) {
  Finish(34, 30);
  EXPECT_EQ(Pixel({427, 735}), 0x10FF10u) << "first right leaf";
  EXPECT_EQ(Pixel({126, 625}), 0x10FF10u) << "first left leaf";
  EXPECT_EQ(Pixel({167, 643}), toolkit::clLime) << "the first stem over the left leaf's base";
  // Each branch's last, palest leaf (i = 16 and i = 20) at the top of the ring.
  const WreathMeasures wreath = MeasureWreath(768);
  const LeafShape shape = ParseLeafOutline(LeafOutline);
  // The leaf colours fit a step of 16 in red and blue per index: from 0x10 at i = 2, 14 steps
  // later 16 + 14 × 16 = 240, or 0xF0, at i = 16. The left branch counts down, from 34 to 20, with
  // the same result.
  EXPECT_EQ(Pixel(LeafPoints(wreath, shape, 16, kLeafTurn, -1)[kLeafSeed]), 0xF0FFF0u);
  EXPECT_EQ(Pixel(LeafPoints(wreath, shape, 20, -kLeafTurn, 1)[kLeafSeed]), 0xF0FFF0u);

  const toolkit::TCanvas& canvas = game.form->Image1->Canvas();
  EXPECT_EQ(canvas.Pen.Color, toolkit::clLime);
  EXPECT_EQ(canvas.Pen.Width, 3);
  EXPECT_EQ(canvas.Brush.Color(), 0xF0FFF0u) << "the last leaf's fill";
  EXPECT_EQ(canvas.Brush.Style(), toolkit::bsSolid);
  EXPECT_EQ(canvas.Font.Color(), toolkit::clYellow);
  EXPECT_EQ(canvas.Font.Handle().Escapement, -200);

  const auto& requests = game.backend.Audio().Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].label, "winwave");
  // Only the asynchronous flag is tested; others may be set beside it.
  EXPECT_EQ(requests[0].flags & toolkit::SND_ASYNC, toolkit::SND_ASYNC);
}

TEST_F(VictoryOnBoard, SizesTheScreenByTheBoardWhenTheWorkAreaHasChanged) {
  game.backend.SetWorkArea({0, 0, 1024, 700});
  game.form->WorkAreaChanged();
  ASSERT_EQ(game.form->ClientHeight(), 700);
  Finish(34, 30);
  // 128 is 768 / 6; a font sized by the new client height of 700 would be about 117 high.
  EXPECT_EQ(game.form->Image1->Canvas().Font.Height(), 128);
  EXPECT_EQ(Pixel({427, 735}), 0x10FF10u) << "first right leaf, placed for a side of 768";
}

TEST_F(VictoryOnBoard, LeafFillsStayInsideTheirLeaves) {
  Finish(34, 30);
  const toolkit::Bitmap& picture = game.form->Image1->Picture();
  int leafPixels = 0;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 768; ++x) {
      if (!IsLeafColour(picture.Pixel(x, y))) continue;
      const double r = DistanceFromCentre(x, y, 768);
      // A fill that leaked through a leaf's edge would colour the board far from the ring and fail
      // here. The band of 60 on either side leaves room for a leaf at scale 2.
      ASSERT_GT(r, 338 - 60) << x << "," << y;
      ASSERT_LT(r, 338 + 60) << x << "," << y;
      ++leafPixels;
    }
  }
  // 30 leaves of roughly 40 × 20 × k² / 2 pixels each.
  EXPECT_GT(leafPixels, 30 * 1200);
  EXPECT_LT(leafPixels, 30 * 3000);
}

TEST_F(VictoryOnBoard, JapaneseDrawsTheFlowerFromOneRandomNumber) {
  game.form->Button4Click();  // the interface in Japanese, its cue not counted
  game.backend.Audio().Clear();
  toolkit::RandSeed(11);
  const int petals = 5 + toolkit::Random(3);
  // Drawn after the petal number from the same seed, this is what the generator must give next if
  // the flower took exactly one number. A second draw, or none, would shift the sequence.
  const int next = toolkit::Random(1000);
  toolkit::RandSeed(11);
  Finish(32, 32);
  EXPECT_EQ(toolkit::Random(1000), next) << "the flower takes one number";

  EXPECT_EQ(Pixel({384, 384}), toolkit::clFuchsia) << "first point, under an empty winner line";
  EXPECT_EQ(Pixel({315, 641}), toolkit::clFuchsia);
  EXPECT_EQ(Pixel(FlowerPoint(1000, petals, 384)), toolkit::clFuchsia);
  EXPECT_EQ(Pixel({427, 735}), clBoardGreen) << "no wreath";

  const toolkit::TCanvas& canvas = game.form->Image1->Canvas();
  EXPECT_EQ(canvas.Pen.Color, toolkit::clFuchsia);
  EXPECT_EQ(canvas.Pen.Width, 7);
  EXPECT_EQ(canvas.Brush.Style(), toolkit::bsClear);
  EXPECT_EQ(canvas.Font.Color(), toolkit::clRed);
  ASSERT_EQ(game.Cues(), std::vector<std::string>{"winwave"});
}

// At scale 0 all points of a leaf fall together, so no outline would hold a fill started there and
// it could spread over the board. The test therefore looks for leaf colours and for lost green.
TEST(VictoryOnASmallBoard, DrawsStemsButNoLeavesWhenTheyWouldShrinkToPoints) {
  GameFixture game(300, 190);
  game.Start();
  const int side = game.form->Image1->Height();
  ASSERT_EQ(MeasureWreath(side).scale, 0);
  toolkit::TCanvas& canvas = game.form->Image1->Canvas();
  canvas.Brush.SetColor(clBoardGreen);
  canvas.FillRect({0, 0, side, side});
  game.form->Session().PutPosition(BoardWithCounts(34, 30), cvBlack);
  game.form->Action4Execute();

  int lime = 0, green = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const toolkit::TColor c = game.BoardPixel(x, y);
      // Lime is let through first because the stems are still drawn in it.
      EXPECT_TRUE(c == toolkit::clLime || !IsLeafColour(c)) << x << "," << y;
      lime += c == toolkit::clLime;
      green += c == clBoardGreen;
    }
  }
  EXPECT_GT(lime, 100) << "the stems";
  EXPECT_GT(green, side * side / 2) << "the board is not flooded";
}
