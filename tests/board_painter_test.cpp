// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/game_fixture.h"
#include "view/palette.h"

using toolkit::clBlack;
using toolkit::clLime;
using toolkit::TColor;
using toolkit::TRect;

namespace {

// The board image of side H on a fresh window, painted green as a new game leaves it before
// its first square, with every square framed.
class PaintedBoard {
 public:
  explicit PaintedBoard(int side) : game(2 * side, side), form(*game.form) {
    game.Start();  // a board of side H, with its cell size
    form.SetCanvasColours(*form.Image1, clBoardGreen, clBoardGreen);
    form.Image1->Canvas().Rectangle(0, 0, side, side);
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) form.DrawCell(x, y, dkFrame);
    }
  }

  TColor Pixel(int x, int y) const { return form.Image1->Picture().Pixel(x, y); }
  int PenWidth() { return form.Image1->Canvas().Pen.Width; }
  // The colours inside square (x, y), its outline left out.
  std::set<TColor> ColoursInside(int x, int y, int outlineWidth) const {
    std::set<TColor> colours;
    const int left = form.CellLeft(x), top = form.CellTop(y);
    for (int py = top + outlineWidth; py < top + form.CellSize() - outlineWidth; ++py) {
      for (int px = left + outlineWidth; px < left + form.CellSize() - outlineWidth; ++px) {
        colours.insert(Pixel(px, py));
      }
    }
    return colours;
  }
  // The pixels of square (x, y) that are not board green and not on its outline.
  TRect DiscBox(int x, int y, int outlineWidth) const {
    const int left = form.CellLeft(x), top = form.CellTop(y);
    TRect box{left + form.CellSize(), top + form.CellSize(), left, top};
    for (int py = top + outlineWidth; py < top + form.CellSize() - outlineWidth; ++py) {
      for (int px = left + outlineWidth; px < left + form.CellSize() - outlineWidth; ++px) {
        if (Pixel(px, py) == clBoardGreen) continue;
        box = {std::min(box.Left, px), std::min(box.Top, py), std::max(box.Right, px + 1),
               std::max(box.Bottom, py + 1)};
      }
    }
    return box;
  }

  GameFixture game;
  TForm1& form;
};

struct WorkedBoard {
  int side, cell, discPen, outlinePen;
  int firstLeft, firstRight, lastLeft, lastRight;
  TRect firstDisc;
  int farStrip;
};

// Three board sizes worked out by hand.
const WorkedBoard kWorkedBoards[] = {
    {740, 90, 2, 2, 10, 100, 640, 730, {19, 19, 91, 91}, 10},
    {1040, 127, 3, 3, 10, 137, 899, 1026, {22, 22, 125, 125}, 14},
    {560, 67, 1, 2, 10, 77, 479, 546, {16, 16, 71, 71}, 14},
};

class WorkedValues : public testing::TestWithParam<WorkedBoard> {};

TEST_P(WorkedValues, PlaceTheGridAndTheDiscs) {
  const WorkedBoard& w = GetParam();
  PaintedBoard board(w.side);
  TForm1& form = board.form;
  EXPECT_EQ(form.CellSize(), w.cell);
  EXPECT_EQ(board.PenWidth(), w.outlinePen);
  EXPECT_EQ(form.CellLeft(1), w.firstLeft);
  EXPECT_EQ(form.CellLeft(1) + w.cell, w.firstRight);
  EXPECT_EQ(form.CellTop(8), w.lastLeft);
  EXPECT_EQ(form.CellTop(8) + w.cell, w.lastRight);
  EXPECT_EQ(w.side - w.lastRight, w.farStrip);

  // Each of the nine grid lines is outlinePen pixels wide, centred on its coordinate, across
  // and down; the margin before the grid and the far strip after it stay green.
  const int before = w.outlinePen / 2, after = (w.outlinePen - 1) / 2;
  const int middle = w.firstLeft + w.cell / 2;
  for (int k = 0; k <= 8; ++k) {
    const int line = w.firstLeft + k * w.cell;
    SCOPED_TRACE(line);
    for (int p = line - before; p <= line + after; ++p) {
      EXPECT_EQ(board.Pixel(p, middle), clBlack);
      EXPECT_EQ(board.Pixel(middle, p), clBlack);
    }
    EXPECT_EQ(board.Pixel(line - before - 1, middle), clBoardGreen);
    EXPECT_EQ(board.Pixel(line + after + 1, middle), clBoardGreen);
    EXPECT_EQ(board.Pixel(middle, line - before - 1), clBoardGreen);
    EXPECT_EQ(board.Pixel(middle, line + after + 1), clBoardGreen);
  }
  EXPECT_EQ(board.Pixel(w.side - 1, w.side - 1), clBoardGreen);

  // Discs: the first square's as worked out, the last square's the same shape moved along.
  form.DrawCell(1, 1, dkWhite);
  form.DrawCell(8, 8, dkBlack);
  EXPECT_EQ(board.PenWidth(), w.discPen);
  EXPECT_EQ(board.DiscBox(1, 1, w.outlinePen), w.firstDisc);
  const int shift = w.lastLeft - w.firstLeft;
  EXPECT_EQ(board.DiscBox(8, 8, w.outlinePen),
            (TRect{w.firstDisc.Left + shift, w.firstDisc.Top + shift, w.firstDisc.Right + shift,
                   w.firstDisc.Bottom + shift}));

  // The white disc's outline is discPen pixels of black at each end of its middle row and
  // column, then white.
  const int centre = (w.firstDisc.Left + w.firstDisc.Right) / 2;
  for (int depth = 0; depth < w.discPen; ++depth) {
    EXPECT_EQ(board.Pixel(w.firstDisc.Left + depth, centre), clBlack);
    EXPECT_EQ(board.Pixel(w.firstDisc.Right - 1 - depth, centre), clBlack);
    EXPECT_EQ(board.Pixel(centre, w.firstDisc.Top + depth), clBlack);
    EXPECT_EQ(board.Pixel(centre, w.firstDisc.Bottom - 1 - depth), clBlack);
  }
  EXPECT_EQ(board.Pixel(w.firstDisc.Left + w.discPen, centre), clWhiteDisc);
  EXPECT_EQ(board.Pixel(centre, w.firstDisc.Bottom - 1 - w.discPen), clWhiteDisc);
  EXPECT_EQ(board.Pixel(w.firstDisc.Left - 1, centre), clBoardGreen);
}

INSTANTIATE_TEST_SUITE_P(BoardPainter, WorkedValues, testing::ValuesIn(kWorkedBoards),
                         [](const auto& info) { return "H" + std::to_string(info.param.side); });

struct KindCase {
  const char* name;
  std::vector<DrawKind> kinds;  // painted in this order on one square
  std::set<TColor> inside;
  TColor centre, rim;  // the disc's middle pixel and its left-most pixel
  bool clearBrushFirst = false;
};

const KindCase kKindCases[] = {
    {"WhiteHasABlackOutline",
     {dkWhite},
     {clBoardGreen, clBlack, clWhiteDisc},
     clWhiteDisc,
     clBlack},
    {"BlackIsBlackThroughout", {dkBlack}, {clBoardGreen, clBlack}, clBlack, clBlack},
    {"HintIsLimeThroughout", {dkHint}, {clBoardGreen, clLime}, clLime, clLime},
    {"BlackCoversWhite", {dkWhite, dkBlack}, {clBoardGreen, clBlack}, clBlack, clBlack},
    {"HintCoversBlack", {dkBlack, dkHint}, {clBoardGreen, clLime}, clLime, clLime},
    {"WhiteCoversHint",
     {dkHint, dkWhite},
     {clBoardGreen, clBlack, clWhiteDisc},
     clWhiteDisc,
     clBlack},
    {"EraseLeavesOnlyGreen", {dkWhite, dkErase}, {clBoardGreen}, clBoardGreen, clBoardGreen},
    {"EraseRemovesAHint", {dkHint, dkErase}, {clBoardGreen}, clBoardGreen, clBoardGreen},
    {"ClearedBrushStillFills", {dkBlack}, {clBoardGreen, clBlack}, clBlack, clBlack, true},
};

class DrawKinds : public testing::TestWithParam<KindCase> {};

// On a board of 560 the disc pen (1) and the outline pen (2) differ.
TEST_P(DrawKinds, PaintOneSquare) {
  const KindCase& c = GetParam();
  PaintedBoard board(560);
  TForm1& form = board.form;
  if (c.clearBrushFirst) form.Image1->Canvas().Brush.SetStyle(toolkit::bsClear);
  for (const DrawKind kind : c.kinds) form.DrawCell(4, 5, kind);

  EXPECT_EQ(board.ColoursInside(4, 5, 1), c.inside);
  const int left = form.CellLeft(4), top = form.CellTop(5), inset = form.CellSize() / 10;
  const int middle = form.CellSize() / 2;
  EXPECT_EQ(board.Pixel(left + middle, top + middle), c.centre);
  EXPECT_EQ(board.Pixel(left + inset, top + middle), c.rim);
  EXPECT_EQ(board.Pixel(left + inset - 1, top + middle), clBoardGreen);
  // Whatever was painted, the square's outline is whole and the pen is back at disc width.
  for (int along = 0; along <= form.CellSize(); ++along) {
    EXPECT_EQ(board.Pixel(left + along, top), clBlack);
    EXPECT_EQ(board.Pixel(left + along, top + form.CellSize()), clBlack);
    EXPECT_EQ(board.Pixel(left, top + along), clBlack);
    EXPECT_EQ(board.Pixel(left + form.CellSize(), top + along), clBlack);
  }
  EXPECT_EQ(board.PenWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(BoardPainter, DrawKinds, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardPainter, EveryDiscKindPaintsTheSameFootprint) {
  std::vector<std::vector<bool>> footprints;
  for (const DrawKind kind : {dkBlack, dkWhite, dkHint, dkErase}) {
    PaintedBoard board(1040);
    board.form.SetCanvasColours(*board.form.Image1, clBoardGreen, 0x123456);
    board.form.Image1->Canvas().Rectangle(0, 0, 1040, 1040);
    board.form.DrawCell(3, 6, kind);
    std::vector<bool> footprint;
    for (const TColor pixel : board.form.Image1->Picture().Pixels()) {
      footprint.push_back(pixel != 0x123456);
    }
    footprints.push_back(footprint);
  }
  for (const auto& footprint : footprints) EXPECT_EQ(footprint, footprints.front());
}

TEST(BoardPainter, PenWidthsFollowTheCellSize) {
  // Cell size, disc pen, outline pen.
  const int cases[][3] = {{0, 1, 2},   {79, 1, 2},  {80, 2, 2}, {119, 2, 2},
                          {120, 3, 3}, {159, 3, 3}, {160, 4, 4}};
  PaintedBoard board(560);
  for (const auto& c : cases) {
    const view::BoardGeometry geometry{.cellSize = c[0]};
    view::DrawCell(board.form.Image1->Canvas(), geometry, 1, 1, dkBlack);
    EXPECT_EQ(board.PenWidth(), c[1]) << c[0];
    view::DrawCell(board.form.Image1->Canvas(), geometry, 1, 1, dkFrame);
    EXPECT_EQ(board.PenWidth(), c[2]) << c[0];
  }
}

TEST(BoardPainter, SetCanvasColoursChangesOnlyTheTwoColours) {
  PaintedBoard board(560);
  toolkit::TCanvas& canvas = board.form.Image1->Canvas();
  canvas.Pen.Width = 5;
  canvas.Brush.SetStyle(toolkit::bsClear);
  board.form.SetCanvasColours(*board.form.Image1, clLime, clWhiteDisc);
  EXPECT_EQ(canvas.Pen.Color, clLime);
  EXPECT_EQ(canvas.Pen.Width, 5);
  EXPECT_EQ(canvas.Brush.Color(), clWhiteDisc);
  EXPECT_EQ(canvas.Brush.Style(), toolkit::bsSolid);
}

}  // namespace
