// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look and the marks shared with the specified look, by their pixels: what
// stands out from the board and by how much, what has a shape, and what each painting leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/colour_contrast.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "view/board_marks.h"
#include "view/contrast_look.h"
#include "view/palette.h"

using toolkit::Bitmap;
using toolkit::TCanvas;
using toolkit::TColor;

namespace {

using colour_contrast::ContrastRatio;

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    }
  }
  return true;
}

// A board image of the side the window gives a cell size, painted in the high-contrast look.
struct ContrastBoard {
  int cellSize;
  Bitmap bitmap;
  TCanvas canvas{&bitmap};

  explicit ContrastBoard(int cell)
      : cellSize(cell), bitmap(8 * cell + 2 * BoardMargin, 8 * cell + 2 * BoardMargin) {
    FillContrastBoard(canvas, bitmap.Width(), bitmap.Height());
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) Paint({x, y}, {});
    }
  }
  void Paint(Square square, const ContrastSquare& look) {
    PaintContrastSquare(canvas, cellSize, square, look);
  }
  int CentreX(Square s) const { return (s.x - 1) * cellSize + BoardMargin + cellSize / 2; }
  int CentreY(Square s) const { return (s.y - 1) * cellSize + BoardMargin + cellSize / 2; }
  // The pixel dx, dy from the middle of a square.
  TColor At(Square s, int dx, int dy) const {
    return bitmap.Pixel(CentreX(s) + dx, CentreY(s) + dy);
  }
};

// The cell sizes of a small, a usual and a large window.
constexpr int kCellSizes[] = {67, 90, 127};

// The colours met going right from the middle of a square to its grid line, each run once.
std::vector<TColor> ColoursOutward(const ContrastBoard& board, Square square) {
  std::vector<TColor> runs;
  const int gridPen = std::max(board.cellSize / 40, 2);
  for (int dx = 0; dx < board.cellSize / 2 - gridPen; ++dx) {
    const TColor colour = board.At(square, dx, 0);
    if (runs.empty() || runs.back() != colour) runs.push_back(colour);
  }
  return runs;
}

// Going out from its middle, each disc shows its own colour, an outline, and the board: a black
// disc a white ring, a white disc a black circle inside a white ring. Each change of colour on
// the way, the disc's edge against the board included, is at least 7:1.
TEST(ContrastLook, DiscsHaveOutlinesThatStandOutFromTheBoard) {
  using toolkit::clBlack;
  using toolkit::clWhite;
  for (int cell : kCellSizes) {
    ContrastBoard board(cell);
    const Square black{3, 4}, white{6, 5};
    board.Paint(black, {.cell = cvBlack});
    board.Paint(white, {.cell = cvWhite});
    const std::vector<TColor> blackRuns = ColoursOutward(board, black);
    const std::vector<TColor> whiteRuns = ColoursOutward(board, white);
    EXPECT_EQ(blackRuns, (std::vector<TColor>{clBlack, clWhite, clContrastBoard})) << cell;
    EXPECT_EQ(whiteRuns, (std::vector<TColor>{clWhite, clBlack, clWhite, clContrastBoard})) << cell;
    for (const auto& runs : {blackRuns, whiteRuns}) {
      for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(ContrastRatio(runs[i - 1], runs[i]), 7.0) << cell << " run " << i;
      }
    }
  }
}

// A legal-move mark is a cross: marked along its diagonals, board along its axes, and the mark
// stands out from the board at least 7:1.
TEST(ContrastLook, LegalMarksAreACrossThatStandsOut) {
  for (int cell : kCellSizes) {
    ContrastBoard board(cell);
    const Square square{4, 3};
    board.Paint(square, {.legalMark = true});
    const TColor felt = board.At({1, 1}, 0, 0);
    const int d = cell / 8;
    for (auto [dx, dy] : {std::pair{0, 0}, {d, d}, {-d, d}, {d, -d}, {-d, -d}}) {
      EXPECT_GE(ContrastRatio(board.At(square, dx, dy), felt), 7.0) << cell << " " << dx << dy;
    }
    for (auto [dx, dy] : {std::pair{d, 0}, {-d, 0}, {0, d}, {0, -d}}) {
      EXPECT_EQ(board.At(square, dx, dy), felt) << cell << " " << dx << dy;
    }
    // A disc takes the place of a mark.
    board.Paint(square, {.cell = cvBlack, .legalMark = true});
    EXPECT_EQ(board.At(square, d, d), toolkit::clBlack) << cell;
  }
}

// The last move's mark is a small square in the other colour in the middle of its disc.
TEST(ContrastLook, TheLastMoveIsASquareInTheMiddleOfItsDisc) {
  ContrastBoard board(90);
  board.Paint({3, 3}, {.cell = cvBlack, .lastMove = true});
  board.Paint({5, 3}, {.cell = cvWhite, .lastMove = true});
  const int half = 90 / 12;
  for (auto [square, disc, mark] : {std::tuple{Square{3, 3}, toolkit::clBlack, toolkit::clWhite},
                                    std::tuple{Square{5, 3}, toolkit::clWhite, toolkit::clBlack}}) {
    EXPECT_EQ(board.At(square, 0, 0), mark);
    EXPECT_EQ(board.At(square, half - 1, half - 1), mark);  // a square: its corners are marked
    EXPECT_EQ(board.At(square, half + 2, 0), disc);
  }
}

// Painting a square changes that square alone, and what it shares with its neighbours is
// painted as they left it: a disc placed and erased leaves the board as it was.
TEST(ContrastLook, PaintingASquareTouchesNothingElse) {
  ContrastBoard board(90);
  board.Paint({4, 4}, {.cell = cvWhite});
  const Bitmap before = board.bitmap;
  board.Paint({5, 4}, {.cell = cvBlack, .lastMove = true});
  board.Paint({5, 4}, {});
  EXPECT_TRUE(SamePixels(board.bitmap, before));
}

// Coordinates sit in the corners of the edge squares, where they fit, clear of the disc: a disc
// painted there leaves every pixel of the label as it was.
TEST(ContrastLook, CoordinatesStayClearOfTheDiscs) {
  for (int cell : kCellSizes) {
    ContrastBoard plain(cell), labelled(cell), withDisc(cell);
    const Square corner{1, 1};
    labelled.Paint(corner, {.coordinates = true});
    withDisc.Paint(corner, {.cell = cvWhite, .coordinates = true});
    int labelPixels = 0;
    for (int y = 0; y < plain.bitmap.Height(); ++y) {
      for (int x = 0; x < plain.bitmap.Width(); ++x) {
        if (plain.bitmap.Pixel(x, y) == labelled.bitmap.Pixel(x, y)) continue;
        ++labelPixels;
        EXPECT_EQ(withDisc.bitmap.Pixel(x, y), labelled.bitmap.Pixel(x, y)) << cell;
      }
    }
    EXPECT_GT(labelPixels, 10) << cell;
    // Inner squares have none.
    ContrastBoard inner(cell);
    inner.Paint({4, 4}, {.coordinates = true});
    EXPECT_TRUE(SamePixels(inner.bitmap, plain.bitmap)) << cell;
  }
  // Squares too small to read them on show none.
  ContrastBoard tiny(40);
  const Bitmap before = tiny.bitmap;
  tiny.Paint({1, 1}, {.coordinates = true});
  EXPECT_FALSE(CoordinatesFit(40));
  EXPECT_TRUE(SamePixels(tiny.bitmap, before));
}

// In the specified look the marks come on their own, and leave the canvas's tools as they
// found them: the board painter relies on the pen and brush it last set.
TEST(BoardMarks, DrawOverTheSpecifiedLookKeepingTheCanvasTools) {
  Bitmap bitmap(8 * 90 + 20, 8 * 90 + 20, clBoardGreen);
  TCanvas canvas(&bitmap);
  canvas.Pen.Color = 0x123456;
  canvas.Pen.Width = 3;
  canvas.Brush.SetColor(0x654321);
  canvas.Font.SetHeight(-21);
  DrawCoordinates(canvas, 90, toolkit::clBlack);
  DrawLastMoveMark(canvas, 90, {4, 3}, clWhiteDisc);
  EXPECT_EQ(canvas.Pen.Color, 0x123456u);
  EXPECT_EQ(canvas.Pen.Width, 3);
  EXPECT_EQ(canvas.Brush.Color(), 0x654321u);
  EXPECT_EQ(canvas.Brush.Style(), toolkit::bsSolid);
  EXPECT_EQ(canvas.Font.Height(), -21);
  EXPECT_EQ(bitmap.Pixel(10 + 3 * 90 + 45, 10 + 2 * 90 + 45), clWhiteDisc);
  // Every edge square has its label, in its corner.
  for (int i = 1; i <= 8; ++i) {
    auto inked = [&](int left, int top) {
      for (int y = top; y < top + 90 / 3; ++y) {
        for (int x = left; x < left + 90 / 3; ++x) {
          if (bitmap.Pixel(x, y) != clBoardGreen) return true;
        }
      }
      return false;
    };
    EXPECT_TRUE(inked(10 + (i - 1) * 90, 10)) << "column " << i;
    EXPECT_TRUE(inked(10, 10 + (i - 1) * 90 + 60)) << "row " << i;
  }
}

}  // namespace
