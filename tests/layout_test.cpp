// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/game_fixture.h"

using toolkit::TControl;
using toolkit::TRect;
using Controls = std::vector<const TControl*>;

namespace {

// Starts the game in windows of given sizes and checks where its controls end up, in three groups
// of tests. The worked layouts compare exact boxes, font heights and states. The narrow areas
// check only bounds, then play two moves and an undo by clicks. The portrait test checks the row
// below the board. Each test builds its own GameFixture from a width and height and calls Start
// before it reads the form, so no state passes from one test to the next.
struct Box {
  int left, top, width, height;
  // Compares all four fields, so one EXPECT_EQ covers both the position and the size of a control.
  bool operator==(const Box&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Box. A
// failure then prints (440, 0; 1040 x 1040) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << "; " << b.width << " x " << b.height << ")";
}

Box BoxOf(const TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

// Every control that Start places or shows.
Controls PlayTimeControls(const TForm1& form) {
  // Button3 belongs here although it is hidden after Start, because it is already placed by then.
  // Panel4 is left out, as Start leaves it hidden.
  return {form.Image1,  form.Button1, form.Button2, form.Button3, form.Button5,
          form.Button6, form.Panel1,  form.Panel2,  form.Panel3};
}

// Expected results for one window size. At 1920 x 1040 the square board takes the full height and
// is centred, (1920 - 1040) / 2 = 440. Hint, Undo and the counts are squares of 439, one pixel
// less than the strip beside the board. Pass is two cells wide, 2 x 127 = 254.
struct WorkedLayout {
  int width, height;
  int cellSize;
  Box board, hint, undo, pass, blackCount, whiteCount;
  // Only positions are kept, as these three controls have the same size in every row. sideLeft
  // normally leaves 16 pixels at the right edge, 1920 - 73 - 16 = 1831; at 1200 x 1100 both
  // margins drop to 0.
  int startLeft, startTop, endTop, sideLeft, sideTop;
  // passFont needs its own value because of rounding: with hintFont 176, twice that is 352, but
  // Pass has 351.
  int hintFont, passFont;  // the counts use twice the hint font
};

// Worked layouts: the first three as the window's usual shapes, 1200 x 1100 with both edge
// corrections, 2560 x 1040 with the counts reaching below the top of Hint and Undo.
// clang-format off
const WorkedLayout kWorkedLayouts[] = {
    {.width = 1920, .height = 1040, .cellSize = 127,
     .board = {440, 0, 1040, 1040},
     .hint = {0, 601, 439, 439},
     .undo = {1480, 601, 439, 439},
     .pass = {833, 393, 254, 254},
     .blackCount = {0, 0, 439, 439},
     .whiteCount = {1480, 0, 439, 439},
     .startLeft = 16, .startTop = 483, .endTop = 524,
     .sideLeft = 1831, .sideTop = 483,
     .hintFont = 176, .passFont = 351},
    {.width = 1280, .height = 984, .cellSize = 120,
     .board = {148, 0, 984, 984},
     .hint = {0, 837, 147, 147},
     .undo = {1132, 837, 147, 147},
     .pass = {520, 372, 240, 240},
     .blackCount = {0, 0, 147, 147},
     .whiteCount = {1132, 0, 147, 147},
     .startLeft = 16, .startTop = 455, .endTop = 496,
     .sideLeft = 1191, .sideTop = 455,
     .hintFont = 59, .passFont = 118},
    {.width = 1024, .height = 738, .cellSize = 89,
     .board = {143, 0, 738, 738},
     .hint = {0, 596, 142, 142},
     .undo = {881, 596, 142, 142},
     .pass = {423, 280, 178, 178},
     .blackCount = {0, 0, 142, 142},
     .whiteCount = {881, 0, 142, 142},
     .startLeft = 16, .startTop = 332, .endTop = 373,
     .sideLeft = 935, .sideTop = 332,
     .hintFont = 57, .passFont = 114},
    {.width = 1200, .height = 1100, .cellSize = 135,
     .board = {50, 0, 1100, 1100},
     .hint = {0, 1051, 49, 49},
     .undo = {1150, 1051, 49, 49},
     .pass = {465, 415, 270, 270},
     .blackCount = {0, 0, 49, 49},
     .whiteCount = {1150, 0, 49, 49},
     .startLeft = 0, .startTop = 513, .endTop = 554,
     .sideLeft = 1127, .sideTop = 513,
     .hintFont = 20, .passFont = 39},
    {.width = 2560, .height = 1040, .cellSize = 127,
     .board = {760, 0, 1040, 1040},
     .hint = {0, 281, 759, 759},
     .undo = {1800, 281, 759, 759},
     .pass = {1153, 393, 254, 254},
     .blackCount = {0, 0, 759, 759},
     .whiteCount = {1800, 0, 759, 759},
     .startLeft = 16, .startTop = 483, .endTop = 524,
     .sideLeft = 2471, .sideTop = 483,
     .hintFont = 304, .passFont = 607},
};
// clang-format on

class WorkedLayoutTest : public testing::TestWithParam<WorkedLayout> {};

TEST_P(WorkedLayoutTest, StartPlacesEveryControlAroundTheBoard) {
  const WorkedLayout& want = GetParam();
  GameFixture game(want.width, want.height);
  game.Start();
  const TForm1& form = *game.form;

  EXPECT_EQ(form.CellSize(), want.cellSize);
  EXPECT_EQ(BoxOf(*form.Image1), want.board);
  EXPECT_EQ(BoxOf(*form.Button5), want.hint);
  EXPECT_EQ(BoxOf(*form.Button6), want.undo);
  EXPECT_EQ(BoxOf(*form.Button3), want.pass);
  EXPECT_EQ(BoxOf(*form.Panel2), want.blackCount);
  EXPECT_EQ(BoxOf(*form.Panel3), want.whiteCount);
  // The parentheses around Box{...} are required: the preprocessor would otherwise split the
  // macro's arguments at the commas inside the braces.
  EXPECT_EQ(BoxOf(*form.Button2), (Box{want.startLeft, want.startTop, 73, 33}));
  EXPECT_EQ(BoxOf(*form.Button1), (Box{want.startLeft, want.endTop, 73, 33}));
  EXPECT_EQ(BoxOf(*form.Panel1), (Box{want.sideLeft, want.sideTop, 73, 73}));

  EXPECT_EQ(form.Button5->Font.Height(), want.hintFont);
  EXPECT_EQ(form.Button6->Font.Height(), want.hintFont);
  EXPECT_EQ(form.Panel2->Font.Height(), 2 * want.hintFont);
  EXPECT_EQ(form.Panel3->Font.Height(), 2 * want.hintFont);
  EXPECT_EQ(form.Button3->Font.Height(), want.passFont);
  // Start and End keep this fixed height in every window size, while the fonts above grow with the
  // strips.
  EXPECT_EQ(form.Button2->Font.Height(), -21);
  EXPECT_EQ(form.Button1->Font.Height(), -21);

  EXPECT_FALSE(form.Panel4->Visible());
  for (const TControl* shown :
       Controls{form.Panel1, form.Panel2, form.Panel3, form.Button5, form.Button6})
    EXPECT_TRUE(shown->Visible()) << shown->Name();
  // Pass is already placed and sized at this point, but it stays hidden and disabled.
  EXPECT_FALSE(form.Button3->Visible());
  EXPECT_FALSE(form.Button3->Enabled());
  EXPECT_TRUE(form.Button5->Enabled());
  // Undo is disabled because no move has been made yet.
  EXPECT_FALSE(form.Button6->Enabled());
  EXPECT_TRUE(form.Image1->Enabled());
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, WorkedLayoutTest, testing::ValuesIn(kWorkedLayouts),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique within the suite, so two rows of the
                           // same size would clash.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// Work areas whose side strips are too narrow for the usual arrangement: not wider than tall,
// and one to four pixels wider than tall (no room or one pixel beside the board).
struct NarrowArea {
  int width, height;
};

class NarrowAreaTest : public testing::TestWithParam<NarrowArea> {};

TEST_P(NarrowAreaTest, BoardAndControlsStayOnScreenWithPositiveSizes) {
  const auto [width, height] = GetParam();
  GameFixture game(width, height);
  game.Start();
  const TForm1& form = *game.form;
  const TRect window{0, 0, width, height};

  const TRect board = form.Image1->WindowRect();
  EXPECT_EQ(board.Width(), board.Height());
  // The picture must match the control pixel for pixel, in height as well as width.
  EXPECT_EQ(form.Image1->Picture().Width(), board.Width());
  EXPECT_EQ(form.Image1->Picture().Height(), board.Height());
  EXPECT_GE(form.CellSize(), 1);
  for (const TControl* control : PlayTimeControls(form)) {
    const TRect r = control->WindowRect();
    EXPECT_GE(r.Width(), 1) << control->Name();
    EXPECT_GE(r.Height(), 1) << control->Name();
    // The intersection equals r only when r lies wholly inside the window. A control ending at
    // 1002 in a window 1001 wide would be cut to 1001 and so differ.
    EXPECT_EQ(Intersect(r, window), r) << control->Name() << " leaves the window";
  }
  // These are the controls whose fonts scale with the layout, so a very narrow strip could round
  // their height down to 0.
  for (const TControl* control :
       Controls{form.Button3, form.Button5, form.Button6, form.Panel2, form.Panel3})
    EXPECT_GE(control->Font.Height(), 1) << control->Name();
}

TEST_P(NarrowAreaTest, AGameIsPlayedByClicks) {
  const auto [width, height] = GetParam();
  GameFixture game(width, height);
  game.Start();
  TForm1& form = *game.form;

  // Black's first move adds one disc and turns one, so the counts go from 2 and 2 to 4 and 1.
  game.Square(3, 4);
  EXPECT_EQ(form.Panel2->Caption(), "4");
  EXPECT_EQ(form.Panel3->Caption(), "1");
  // White's reply turns one disc back: 4 - 1 = 3 for black and 1 + 1 + 1 = 3 for white.
  game.Square(3, 3);
  EXPECT_EQ(form.Panel2->Caption(), "3");
  EXPECT_EQ(form.Panel3->Caption(), "3");
  // Undo takes back just the last move. It is then disabled although black's first move still
  // stands, so only one step can be undone.
  game.Click(form.Button6);
  EXPECT_EQ(form.Panel2->Caption(), "4");
  EXPECT_EQ(form.Panel3->Caption(), "1");
  EXPECT_FALSE(form.Button6->Enabled());
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, NarrowAreaTest,
                         testing::Values(NarrowArea{800, 1000}, NarrowArea{1000, 1000},
                                         NarrowArea{480, 1600}, NarrowArea{1001, 1000},
                                         NarrowArea{1004, 1000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// Not wider than tall: the board stands at the top, and the controls in one row below it,
// touching neither the board nor each other.
TEST(PortraitLayout, ControlsStandInARowBelowTheBoard) {
  // The 1000 x 1000 window pins the boundary: an exactly square area still gets the row below the
  // board.
  for (const auto [width, height] : {NarrowArea{800, 1000}, NarrowArea{1000, 1000}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    GameFixture game(width, height);
    game.Start();
    const TForm1& form = *game.form;
    // A fifth of the height is kept for the row. A height of 1000 gives a board of 800, which
    // starts at 0 in the 800 wide window and at 100 in the 1000 wide one.
    const int side = height - height / 5;

    EXPECT_EQ(BoxOf(*form.Image1), (Box{(width - side) / 2, 0, side, side}));
    // Button3 is missing on purpose, since Pass lies over the board and would fail the overlap
    // check.
    const Controls shown{form.Image1,  form.Button1, form.Button2, form.Button5,
                         form.Button6, form.Panel1,  form.Panel2,  form.Panel3};
    for (std::size_t a = 0; a < shown.size(); ++a) {
      // Starting at a + 1 checks each pair once and never a control against itself.
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        EXPECT_TRUE(Intersect(shown[a]->WindowRect(), shown[b]->WindowRect()).IsEmpty())
            << shown[a]->Name() << " overlaps " << shown[b]->Name();
      }
    }
    // The row keeps a margin of 16 pixels at both ends.
    EXPECT_EQ(form.Button2->Left(), 16);
    EXPECT_EQ(form.Panel1->Left() + form.Panel1->Width(), width - 16);
    EXPECT_LT(form.Button5->Left(), form.Button6->Left());
    // Pass covers the four centre squares of the board.
    const TRect pass = form.Button3->WindowRect();
    const int centreX = form.Image1->Left() + side / 2;
    EXPECT_EQ((pass.Left + pass.Right) / 2, centreX);
    EXPECT_EQ((pass.Top + pass.Bottom) / 2, side / 2);
  }
}

}  // namespace
