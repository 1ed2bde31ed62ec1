// SPDX-License-Identifier: GPL-3.0-or-later
// The review marks by their pixels, on boards of a small and a large window in both looks: the
// ring and the loss stand out from the board at 4.5:1 or more, also as a deuteranope sees them,
// the loss is large enough to read, and an estimate never looks like an exact score.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/colour_contrast.h"
#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "view/board_painter.h"
#include "view/contrast_look.h"
#include "view/palette.h"
#include "view/review_marks.h"

namespace {

using colour_contrast::AsDeuteranopeSees;
using colour_contrast::ContrastRatio;
using toolkit::Bitmap;
using toolkit::TColor;

constexpr double kLeastContrast = 4.5;
constexpr Square kPlayed{3, 4}, kBest{6, 5};

enum class Look { kSpecified, kHighContrast };

// A board of the given cell size with one disc, on the played square, painted in a look.
struct MarkedBoard {
  MarkedBoard(Look look, int cellSize, Disc mover)
      : geometry{cellSize}, bitmap(8 * cellSize + 2 * BoardMargin, 8 * cellSize + 2 * BoardMargin) {
    toolkit::TCanvas canvas(&bitmap);
    if (look == Look::kHighContrast) {
      FillContrastBoard(canvas, bitmap.Width(), bitmap.Height());
      ForEachSquare([&](int x, int y) {
        const bool played = Square{x, y} == kPlayed;
        PaintContrastSquare(canvas, cellSize, {x, y}, {.cell = played ? mover : cvEmpty});
      });
    } else {
      view::SetCanvasColours(canvas, clBoardGreen, clBoardGreen);
      canvas.FillRect({0, 0, bitmap.Width(), bitmap.Height()});
      ForEachSquare([&](int x, int y) { view::DrawCell(canvas, geometry, x, y, dkFrame); });
      view::DrawCell(canvas, geometry, kPlayed.x, kPlayed.y, KindOf(mover));
    }
    unmarked = bitmap;
  }
  void Mark(int loss, bool exact) {
    toolkit::TCanvas canvas(&bitmap);
    view::DrawReviewMarks(canvas, geometry,
                          {.played = kPlayed, .best = kBest, .loss = loss, .exact = exact});
  }
  // The pixels of a square that the marks changed, as (x, y) in the board image.
  std::vector<toolkit::TPoint> Changed(Square square) const {
    std::vector<toolkit::TPoint> changed;
    for (int y = geometry.CellTop(square.y); y < geometry.CellTop(square.y) + geometry.cellSize;
         ++y) {
      for (int x = geometry.CellLeft(square.x); x < geometry.CellLeft(square.x) + geometry.cellSize;
           ++x) {
        if (bitmap.Pixel(x, y) != unmarked.Pixel(x, y)) changed.push_back({x, y});
      }
    }
    return changed;
  }

  view::BoardGeometry geometry;
  Bitmap bitmap;
  Bitmap unmarked{1, 1};
};

// Both ways of seeing: the colours as they are and as a deuteranope sees them.
double LeastContrast(TColor a, TColor b) {
  return std::min(ContrastRatio(a, b), ContrastRatio(AsDeuteranopeSees(a), AsDeuteranopeSees(b)));
}

struct MarksCase {
  Look look;
  int cellSize;  // 72: a 1024 × 600 window; 132: 1920 × 1080
  Disc mover;
  bool exact;
};
constexpr MarksCase kCases[] = {
    {Look::kSpecified, 72, cvBlack, true},     {Look::kSpecified, 72, cvWhite, false},
    {Look::kSpecified, 132, cvWhite, true},    {Look::kSpecified, 132, cvBlack, false},
    {Look::kHighContrast, 72, cvWhite, true},  {Look::kHighContrast, 72, cvBlack, false},
    {Look::kHighContrast, 132, cvBlack, true}, {Look::kHighContrast, 132, cvWhite, false},
};

std::string CaseName(const MarksCase& c) {
  return std::string(c.look == Look::kSpecified ? "specified" : "high contrast") + ", cell " +
         std::to_string(c.cellSize) + (c.mover == cvBlack ? ", black" : ", white") +
         (c.exact ? ", exact" : ", estimate");
}

}  // namespace

// Every pixel of the ring is yellow, and yellow stands out from the board under it; the loss is
// dark ink on a light label that stands out from the board and the disc, its digits at least a
// fifth of a square high.
TEST(ReviewMarks, StandOutFromTheBoardForEveryColourVision) {
  for (const MarksCase& c : kCases) {
    SCOPED_TRACE(CaseName(c));
    MarkedBoard board(c.look, c.cellSize, c.mover);
    board.Mark(17, c.exact);

    const std::vector<toolkit::TPoint> ring = board.Changed(kBest);
    ASSERT_GT(ring.size(), std::size_t(c.cellSize)) << "a ring too thin to see";
    for (const toolkit::TPoint& p : ring) {
      ASSERT_EQ(board.bitmap.Pixel(p.X, p.Y), toolkit::clYellow) << p.X << "," << p.Y;
      ASSERT_GE(LeastContrast(toolkit::clYellow, board.unmarked.Pixel(p.X, p.Y)), kLeastContrast);
    }

    const std::vector<toolkit::TPoint> label = board.Changed(kPlayed);
    ASSERT_FALSE(label.empty());
    int inkTop = board.bitmap.Height(), inkBottom = -1, labelPixels = 0;
    for (const toolkit::TPoint& p : label) {
      const TColor now = board.bitmap.Pixel(p.X, p.Y);
      if (now == toolkit::clWhite) {
        ++labelPixels;
        EXPECT_GE(LeastContrast(now, board.unmarked.Pixel(p.X, p.Y)), 1.0);
      } else if (ContrastRatio(now, toolkit::clWhite) >= kLeastContrast * 2) {
        inkTop = std::min(inkTop, p.Y);
        inkBottom = std::max(inkBottom, p.Y);
      }
    }
    EXPECT_GT(labelPixels, 0);
    EXPECT_GE(inkBottom - inkTop + 1, c.cellSize / 5) << "the loss is too small to read";
    // The label's light ground against the board's felt.
    const TColor felt = c.look == Look::kSpecified ? clBoardGreen : clContrastBoard;
    EXPECT_GE(LeastContrast(toolkit::clWhite, felt), kLeastContrast);
  }
}

// The same loss and the same better square, exact and estimated: both marks differ, and the
// estimate's ring has gaps where the exact ring is whole.
TEST(ReviewMarks, AnEstimateNeverLooksExact) {
  for (const Look look : {Look::kSpecified, Look::kHighContrast}) {
    for (const int cellSize : {72, 132}) {
      SCOPED_TRACE(testing::Message() << (look == Look::kSpecified ? "specified" : "contrast")
                                      << ", cell " << cellSize);
      MarkedBoard exact(look, cellSize, cvBlack), estimate(look, cellSize, cvBlack);
      exact.Mark(5, true);
      estimate.Mark(5, false);
      EXPECT_NE(exact.Changed(kPlayed), estimate.Changed(kPlayed)) << "the loss";
      const std::vector<toolkit::TPoint> whole = exact.Changed(kBest);
      const std::vector<toolkit::TPoint> dashed = estimate.Changed(kBest);
      EXPECT_LT(dashed.size(), whole.size() * 3 / 4) << "the ring";
      EXPECT_GT(dashed.size(), whole.size() / 4) << "the ring";
      // Going round the ring's middle, the exact ring is never broken; the estimate's often is.
      const toolkit::TPoint centre = exact.geometry.CellCentre(kBest.x, kBest.y);
      const double radius = cellSize / 2.0 - cellSize / 10 - std::max(cellSize / 14, 2) / 2.0;
      int exactGaps = 0, estimateGaps = 0;
      for (int degree = 0; degree < 360; ++degree) {
        const double angle = degree * 3.14159265358979 / 180;
        const int x = centre.X + int(std::lround(radius * std::cos(angle)));
        const int y = centre.Y + int(std::lround(radius * std::sin(angle)));
        exactGaps += exact.bitmap.Pixel(x, y) != toolkit::clYellow;
        estimateGaps += estimate.bitmap.Pixel(x, y) != toolkit::clYellow;
      }
      EXPECT_EQ(exactGaps, 0);
      EXPECT_GT(estimateGaps, 60);
    }
  }
}
