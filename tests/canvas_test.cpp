// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/dirty_region.h"

using namespace toolkit;

namespace {

// Draws small scenes into in-memory bitmaps and checks the resulting pixels. Most tests build a
// Sheet with white paper and a red pen and give it a blue brush, so that outline, filling and
// untouched paper can be told apart by colour alone. Lines and rectangles are compared with exact
// pixels or counts, flood fills with a plain reference walk, and clipped shapes with the same
// shape on a larger sheet. The last tests leave the canvas aside and work on the bitmap's own row
// blending and PNG writing.
constexpr TColor kPaper = clWhite;
constexpr TColor kInk = clRed;
// Red sits in the low byte of a colour and blue in the high one, so this value is blue and cannot
// be mistaken for kInk.
constexpr TColor kFill = 0xFF0000;  // blue
constexpr TColor kOther = clYellow;

// A small white bitmap with a canvas on it.
struct Sheet {
  // The paper colour is what Painted and Footprint take as untouched, so a bitmap filled with
  // another colour would count as painted all over.
  explicit Sheet(int width = 40, int height = 30) : bitmap(width, height, kPaper), canvas(&bitmap) {
    canvas.Pen.Color = kInk;
  }

  // Colours must match exactly; each comparison adds 0 or 1.
  int Count(TColor colour) const {
    int count = 0;
    for (const TColor pixel : bitmap.Pixels()) count += pixel == colour;
    return count;
  }
  // The pixels that differ from the paper, as a half-open rectangle.
  TRect Painted() const {
    // Starts inside out, so the first painted pixel sets all four edges: a lone pixel at (4, 7)
    // gives {4, 7, 5, 8}. A sheet with nothing painted returns this inside-out box.
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        if (bitmap.Pixel(x, y) == kPaper) continue;
        box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
               std::max(box.Bottom, y + 1)};
      }
    }
    return box;
  }
  // Ink and fill give the same mark, so two footprints are equal when the same pixels were
  // touched, whatever the colours. Positions are lost in the flat list, so compare only sheets of
  // one size.
  std::vector<bool> Footprint() const {
    std::vector<bool> marks;
    for (const TColor pixel : bitmap.Pixels()) marks.push_back(pixel != kPaper);
    return marks;
  }
  // Needs at least one point, as the first is read without a check. Each segment starts where the
  // last one ended, and the final point stays unpainted, so a closed outline repeats its first
  // point, which the first segment has already painted.
  void Polyline(const std::vector<TPoint>& points) {
    canvas.MoveTo(points[0].X, points[0].Y);
    for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(points[i].X, points[i].Y);
  }

  // The bitmap must stay declared before the canvas: members are built in this order and destroyed
  // in reverse, so the canvas points at a finished bitmap throughout its life.
  Bitmap bitmap;
  TCanvas canvas;
};

struct LineCase {
  TPoint from, to;
  std::vector<TPoint> painted;
};

TEST(CanvasLine, PaintsEveryPointButTheEndPoint) {
  // The line from (0, 0) to (4, 2) fixes the rounding: at x = 1 the path is at y = 0.5 and paints
  // row 1, and at x = 3 it is at 1.5 and paints row 2. A line to its own start paints nothing.
  const LineCase cases[] = {
      {{2, 2}, {6, 2}, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      {{6, 2}, {2, 2}, {{6, 2}, {5, 2}, {4, 2}, {3, 2}}},
      {{3, 7}, {3, 4}, {{3, 7}, {3, 6}, {3, 5}}},
      {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
      {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {{5, 5}, {5, 5}, {}},
  };
  for (const LineCase& line : cases) {
    Sheet sheet;
    sheet.canvas.MoveTo(line.from.X, line.from.Y);
    sheet.canvas.LineTo(line.to.X, line.to.Y);
    SCOPED_TRACE(testing::Message() << "to (" << line.to.X << ", " << line.to.Y << ")");
    for (const TPoint p : line.painted) EXPECT_EQ(sheet.bitmap.Pixel(p.X, p.Y), kInk);
    // The loop above finds missing pixels; the count finds extra ones, including a painted end
    // point.
    EXPECT_EQ(sheet.Count(kInk), int(line.painted.size()));
    // The pen rests on the end point although that pixel is unpainted, so a following LineTo
    // paints it as its own start.
    EXPECT_EQ(sheet.canvas.PenPos(), line.to);
  }
}

TEST(CanvasLine, WidePenIsCentredOnThePath) {
  // Width: the rows a horizontal line at y = 10 covers, and the columns a vertical one at x = 10.
  const struct {
    // The first row is 10 - width / 2 in whole numbers and the last is first + width - 1. Width 4
    // gives 8 to 11, so an even pen has its extra row above the path, or its extra column to the
    // left.
    int width, first, last;
  } cases[] = {{1, 10, 10}, {2, 9, 10}, {3, 9, 11}, {4, 8, 11}, {5, 8, 12}};
  for (const auto& pen : cases) {
    Sheet sheet;
    sheet.canvas.Pen.Width = pen.width;
    sheet.Polyline({{5, 10}, {30, 10}});
    // Starts below row 12, the lowest the widest horizontal line covers, so the two strokes stay
    // apart. The probes at column 20 and row 22 each meet one stroke only.
    sheet.canvas.MoveTo(10, 15);
    sheet.canvas.LineTo(10, 28);
    SCOPED_TRACE(pen.width);
    // The range goes past the widest pen, 8 to 12, on both sides, so a stroke that is too wide
    // fails as well as one that is too narrow.
    for (int across = 5; across <= 14; ++across) {
      const bool inside = across >= pen.first && across <= pen.last;
      EXPECT_EQ(sheet.bitmap.Pixel(20, across) == kInk, inside) << "row " << across;
      EXPECT_EQ(sheet.bitmap.Pixel(across, 22) == kInk, inside) << "column " << across;
    }
  }
}

// Ellipses: the rectangles used across the ellipse tests, odd and even sizes, round and flat.
const TRect kEllipseBoxes[] = {{5, 5, 37, 27},  {3, 3, 20, 20},  {2, 1, 38, 29}, {0, 0, 7, 29},
                               {1, 10, 39, 19}, {10, 2, 13, 28}, {4, 4, 26, 26}};

bool IsCircle(const TRect& r) { return r.Width() == r.Height(); }

TEST(CanvasEllipse, IsSymmetricAndWithinItsRectangleWithTheSameFootprintForEveryPen) {
  for (const TRect& box : kEllipseBoxes) {
    SCOPED_TRACE(testing::Message()
                 << box.Left << "," << box.Top << "," << box.Right << "," << box.Bottom);
    std::vector<bool> footprint;
    for (int width = 1; width <= 5; ++width) {
      Sheet sheet;
      sheet.canvas.Pen.Width = width;
      sheet.canvas.Brush.SetColor(kFill);
      sheet.canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
      const TRect painted = sheet.Painted();
      // The intersection equals the painted box only when no painted pixel lies outside the
      // rectangle.
      EXPECT_TRUE(Intersect(painted, box) == painted);
      // Only boxes with equal sides must be touched on all four edges; for the flat ones it is
      // enough to stay inside.
      if (IsCircle(box)) {
        EXPECT_EQ(painted, box);
      }
      for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
          const TColor pixel = sheet.bitmap.Pixel(x, y);
          // The right edge is exclusive, hence the - 1: in the box from 5 to 37, column 5 is
          // paired with 5 + 37 - 1 - 5 = 36. The next line does the same for rows.
          ASSERT_EQ(pixel, sheet.bitmap.Pixel(box.Left + box.Right - 1 - x, y));
          ASSERT_EQ(pixel, sheet.bitmap.Pixel(x, box.Top + box.Bottom - 1 - y));
        }
      }
      // The thinnest pen runs first and sets the reference. Wider pens must touch the same pixels,
      // so extra width may only grow inwards over the filling.
      if (width == 1) footprint = sheet.Footprint();
      EXPECT_EQ(sheet.Footprint(), footprint) << "pen " << width;
    }
  }
}

TEST(CanvasEllipse, OutlineStopsABorderFillSeededInside) {
  for (const TRect& box : kEllipseBoxes) {
    // Where a pen leaves no inside, the seed lands on ink. A border fill started on its border
    // colour paints nothing, so both sheets still have to agree.
    for (int width = 1; width <= 3; ++width) {
      SCOPED_TRACE(testing::Message() << box.Left << "," << box.Top << " pen " << width);
      // The inside as a solid brush paints it ...
      Sheet solid;
      solid.canvas.Pen.Width = width;
      solid.canvas.Brush.SetColor(kFill);
      solid.canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
      // ... is exactly what a fill from the centre reaches inside a hollow one.
      Sheet hollow;
      hollow.canvas.Pen.Width = width;
      hollow.canvas.Brush.SetStyle(bsClear);
      hollow.canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
      // Setting the colour also makes the brush solid again. It has to come after the ellipse,
      // which would otherwise be filled, and before FloodFill, which paints nothing with a clear
      // brush.
      hollow.canvas.Brush.SetColor(kFill);
      hollow.canvas.FloodFill((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2, kInk,
                              fsBorder);
      // The sizes are compared because std::equal with three iterators reads as many pixels from
      // the second range as the first one holds.
      EXPECT_EQ(hollow.bitmap.Pixels().size(), solid.bitmap.Pixels().size());
      EXPECT_TRUE(std::equal(hollow.bitmap.Pixels().begin(), hollow.bitmap.Pixels().end(),
                             solid.bitmap.Pixels().begin()));
    }
  }
}

TEST(CanvasEllipse, ClearBrushPaintsOnlyTheOutline) {
  Sheet sheet;
  sheet.canvas.Brush.SetStyle(bsClear);
  sheet.canvas.Ellipse(4, 4, 26, 26);
  // The centre stays paper, while the leftmost column, 4, and the rightmost, 26 - 1 = 25, carry
  // ink at the two middle rows, 15 and 14.
  EXPECT_EQ(sheet.bitmap.Pixel(15, 15), kPaper);
  EXPECT_EQ(sheet.bitmap.Pixel(4, 15), kInk);
  EXPECT_EQ(sheet.bitmap.Pixel(25, 14), kInk);
}

TEST(CanvasRectangle, OutlinesInsideTheRectangleAndFillsTheRest) {
  Sheet sheet;
  sheet.canvas.Pen.Width = 2;
  sheet.canvas.Brush.SetColor(kFill);
  sheet.canvas.Rectangle(3, 4, 13, 10);
  EXPECT_EQ(sheet.Painted(), (TRect{3, 4, 13, 10}));
  // The rectangle is 10 by 6 pixels. A pen of 2 takes two from each side, leaving 6 by 2 for the
  // brush and 60 - 12 = 48 for the ink.
  EXPECT_EQ(sheet.Count(kFill), 6 * 2);
  EXPECT_EQ(sheet.Count(kInk), 10 * 6 - 6 * 2);
  sheet.canvas.Brush.SetStyle(bsClear);
  // Lies to the right of the first rectangle, which ends at column 13, so the probes below see
  // only this one.
  sheet.canvas.Rectangle(20, 4, 30, 10);
  EXPECT_EQ(sheet.bitmap.Pixel(25, 7), kPaper);
  EXPECT_EQ(sheet.bitmap.Pixel(20, 7), kInk);
}

TEST(CanvasFloodFill, StaysInsideAnEightConnectedLineOutline) {
  Sheet sheet;
  // Steps of these lines may touch only at corners. The fill moves to the four direct neighbours,
  // so it cannot slip between two such pixels.
  sheet.Polyline({{5, 3}, {33, 11}, {12, 27}, {5, 3}});
  sheet.canvas.Brush.SetColor(kFill);
  sheet.canvas.FloodFill(14, 13, kInk, fsBorder);
  const int inside = sheet.Count(kFill);
  // The corners span an area of (28 * 24 - 8 * 7) / 2 = 308, so more than 100 shows that the fill
  // spread well beyond its seed.
  EXPECT_GT(inside, 100);
  // A fill from outside reaches the far corner but none of the pixels the first one took.
  sheet.canvas.Brush.SetColor(kOther);
  // Only ink stops this fill, so it would run over blue pixels too. A leak in either direction
  // would let it repaint some of them and lower the count.
  sheet.canvas.FloodFill(0, 0, kInk, fsBorder);
  EXPECT_EQ(sheet.Count(kFill), inside);
  EXPECT_EQ(sheet.bitmap.Pixel(39, 29), kOther);
}

TEST(CanvasFloodFill, StopsAtTheBitmapEdge) {
  Sheet sheet;
  // The wall begins above the bitmap and ends below it, so column 10 is inked in all 30 rows. That
  // leaves 10 columns on the left for the fill and 40 - 10 - 1 = 29 on the right as paper.
  sheet.canvas.MoveTo(10, -5);
  sheet.canvas.LineTo(10, 50);
  sheet.canvas.Brush.SetColor(kFill);
  sheet.canvas.FloodFill(0, 29, kInk, fsBorder);
  EXPECT_EQ(sheet.Count(kFill), 10 * 30);
  EXPECT_EQ(sheet.Count(kPaper), 29 * 30);
}

TEST(CanvasFloodFill, FillsNothingFromTheBorderWithAClearBrushOrOffTheBitmap) {
  // In turn: a seed on the wall, a clear brush, a seed left of the bitmap, one in the first row
  // below it, and a surface fill for ink started on paper.
  const std::function<void(TCanvas&)> refusals[] = {
      [](TCanvas& c) { c.FloodFill(10, 10, kInk, fsBorder); },
      [](TCanvas& c) {
        c.Brush.SetStyle(bsClear);
        c.FloodFill(0, 0, kInk, fsBorder);
      },
      [](TCanvas& c) { c.FloodFill(-1, 0, kInk, fsBorder); },
      [](TCanvas& c) { c.FloodFill(0, 30, kInk, fsBorder); },
      [](TCanvas& c) { c.FloodFill(0, 0, kInk, fsSurface); },
  };
  for (const auto& refusal : refusals) {
    Sheet sheet;
    // The end point, row 30, is already off the bitmap, so leaving it out still gives a wall from
    // row 0 to row 29.
    sheet.Polyline({{10, 0}, {10, 30}});
    sheet.canvas.Brush.SetColor(kFill);
    // Runs after the brush colour is set, because setting it later would turn the clear brush of
    // the second case solid again.
    refusal(sheet.canvas);
    EXPECT_EQ(sheet.Count(kFill), 0);
  }
}

TEST(CanvasFloodFill, SurfaceStyleFillsTheAreaOfTheGivenColour) {
  Sheet sheet;
  sheet.Polyline({{10, 0}, {10, 30}});
  sheet.canvas.Brush.SetColor(kFill);
  // The seed is within the column, not at an end, so the fill has to travel both up and down to
  // take all 30 ink pixels.
  sheet.canvas.FloodFill(10, 4, kInk, fsSurface);
  EXPECT_EQ(sheet.Count(kFill), 30);
  EXPECT_EQ(sheet.Count(kInk), 0);
}

// Pictures for the fill to find its way through: '#' ink, '.' paper, 'o' the other colour.
struct FillPicture {
  const char* name;
  std::vector<std::string> rows;
};

// Each picture holds all three colours. The 'o' pixels separate the styles: a border fill bounded
// by ink runs over them, while a surface fill of paper stops at them.
const FillPicture kFillPictures[] = {
    {"rooms, an island in a hole, walls on the bitmap edge",
     {"#####..#####",  //
      "#...#..#o..#",  //
      "#.#.#..#.#.#",  //
      "#...#..#..o#",  //
      "#####..#####",  //
      "............",  //
      "##.##.#.#.#.",  //
      "#o#.#..#.#.#",  //
      ".#..########"}},
    {"diagonal lines and gaps",
     {"#.......#..o",  //
      ".#.....#..o.",  //
      "..#...#..o..",  //
      "...#.#..o...",  //
      "....#..o....",  //
      "...#.#o.....",  //
      "..#..o#.....",  //
      ".#..o..#....",  //
      "#..o....#..."}},
    {"a spiral and a comb, reached from above and from below",
     {"............",  //
      ".##########.",  //
      ".#........#.",  //
      ".#.######.#.",  //
      ".#.#o...#.#.",  //
      ".#.#.##.#.#.",  //
      ".#.#..#...#.",  //
      ".#.####.###.",  //
      "#.#.#.#.#.#."}},
    {"a checkerboard, touching only at corners",
     {"#.#.#.#.#.#.",  //
      ".#.#.#.#.#.#",  //
      "#.#.#o#.#.#.",  //
      ".#.#o#o#.#.#",  //
      "#.#.#o#.#.#.",  //
      ".#.#.#.#.#.#"}},
};

Bitmap Painted(const FillPicture& picture) {
  // The width comes from the first row, so the rows of a picture must all be equally long and
  // there must be at least one.
  Bitmap bitmap(int(picture.rows[0].size()), int(picture.rows.size()));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const char code = picture.rows[std::size_t(y)][std::size_t(x)];
      bitmap.SetPixel(x, y, code == '#' ? kInk : code == 'o' ? kOther : kPaper);
    }
  }
  return bitmap;
}

// The fill as plainly as it can be written: a walk over 4-neighbours that keeps every pixel it
// reached, judged on the picture before the fill. Returns the reached pixels' box.
TRect PlainFill(Bitmap& bitmap, TPoint seed, TColor colour, TFillStyle style, TColor paint) {
  // Decisions need the untouched copy: once pixels are painted, the colour in the bitmap no longer
  // tells whether the fill may enter them.
  const Bitmap before = bitmap;
  const auto takes = [&](TPoint p) {
    // Contains comes first, so no pixel off the bitmap is read. The comparison then takes matching
    // pixels for fsSurface and pixels that do not match for fsBorder.
    return before.Contains(p.X, p.Y) && (before.Pixel(p.X, p.Y) == colour) == (style == fsSurface);
  };
  std::vector<TPoint> reached, pending{seed};
  // Stays as it was built when the seed is refused, just like the box in the test below when the
  // canvas reports nothing.
  TRect box;
  while (!pending.empty()) {
    const TPoint p = pending.back();
    pending.pop_back();
    // A point can be queued by several neighbours and is dropped here on later visits. That ends
    // the walk, since only newly reached pixels queue more. The linear search suits pictures of at
    // most 108 pixels.
    if (!takes(p) || std::ranges::find(reached, p) != reached.end()) continue;
    reached.push_back(p);
    bitmap.SetPixel(p.X, p.Y, paint);
    box = Union(box, {p.X, p.Y, p.X + 1, p.Y + 1});
    for (const TPoint step : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}})
      pending.push_back({p.X + step.X, p.Y + step.Y});
  }
  return box;
}

// From every seed of every picture, for both styles, each colour to match and each brush
// (among them the matched colour itself, which a border fill would reach again): the same
// pixels as the plain fill, and the canvas tells exactly the box of the pixels it reached.
TEST(CanvasFloodFill, PaintsWhatAPlainFourNeighbourFillPaints) {
  for (const FillPicture& picture : kFillPictures) {
    const Bitmap original = Painted(picture);
    for (const TFillStyle style : {fsBorder, fsSurface}) {
      for (const TColor colour : {kInk, kPaper, kOther}) {
        // Three colours and four brushes in two styles make 24 fills for each seed.
        for (const TColor brush : {kInk, kPaper, kOther, kFill}) {
          for (int y = 0; y < original.Height(); ++y) {
            for (int x = 0; x < original.Width(); ++x) {
              SCOPED_TRACE(testing::Message()
                           << picture.name << ", style " << style << ", colour " << colour
                           << ", brush " << brush << ", seed (" << x << ", " << y << ")");
              Bitmap expected = original;
              const TRect reached = PlainFill(expected, {x, y}, colour, style, brush);
              Bitmap bitmap = original;
              TCanvas canvas(&bitmap);
              TRect told;
              // The reports are joined, so the canvas may send one or several. Pixels that already
              // had the brush colour count as well: filling paper with paper changes nothing, yet
              // the whole reached box must be told.
              canvas.OnChange = [&told](const TRect& area) { told = Union(told, area); };
              canvas.Brush.SetColor(brush);
              canvas.FloodFill(x, y, colour, style);
              ASSERT_TRUE(std::ranges::equal(bitmap.Pixels(), expected.Pixels()));
              ASSERT_EQ(told, reached);
            }
          }
        }
      }
    }
  }
}

// A shape drawn partly off a small bitmap shows exactly the part a larger bitmap shows.
TEST(CanvasClipping, PartlyOutsideMatchesTheSameShapeOnALargerBitmap) {
  const int dx = 20, dy = 15;
  // On the 40 by 30 sheet the ellipse crosses the left and top edges, the rectangle the left,
  // right and bottom ones, and the lines leave it on several sides. Moved by (20, 15), all their
  // coordinates fall within the 80 by 60 sheet.
  const std::function<void(TCanvas&, int, int)> shapes[] = {
      [](TCanvas& c, int x, int y) { c.Ellipse(x - 12, y - 9, x + 25, y + 14); },
      [](TCanvas& c, int x, int y) { c.Rectangle(x - 5, y + 20, x + 45, y + 40); },
      [](TCanvas& c, int x, int y) {
        c.MoveTo(x - 17, y - 3);
        c.LineTo(x + 55, y + 38);
        c.LineTo(x + 30, y - 14);
      },
  };
  for (int width = 1; width <= 4; ++width) {
    for (const auto& shape : shapes) {
      Sheet small, large(40 + 2 * dx, 30 + 2 * dy);
      for (Sheet* sheet : {&small, &large}) {
        sheet->canvas.Pen.Width = width;
        sheet->canvas.Brush.SetColor(kFill);
      }
      shape(small.canvas, 0, 0);
      shape(large.canvas, dx, dy);
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
          ASSERT_EQ(small.bitmap.Pixel(x, y), large.bitmap.Pixel(x + dx, y + dy))
              << x << "," << y << " pen " << width;
        }
      }
    }
  }
}

TEST(CanvasClipping, FarCoordinatesPaintOnlyWhatFallsOnTheBitmap) {
  // The distance from -far to far, 2,000,000,000, still fits a 32-bit int, but products of such
  // lengths do not. From INT_MIN to INT_MAX even the distance overflows.
  const int far = 1'000'000'000;
  const struct {
    std::function<void(TCanvas&)> draw;
    // Expected pixel counts on a 40 by 30 sheet with a pen of 1. The rectangle over rows 2 and 3
    // is all outline, 80 ink pixels and no filling.
    int ink, fill;
  } cases[] = {
      {[&](TCanvas& c) { c.Ellipse(-far, -far, far, far); }, 0, 40 * 30},
      {[&](TCanvas& c) { c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 0, 40 * 30},
      {[&](TCanvas& c) { c.Ellipse(far, far, far + 10, far + 10); }, 0, 0},
      {[&](TCanvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 0, 40 * 30},
      {[&](TCanvas& c) { c.Rectangle(-far, 2, far, 4); }, 40 * 2, 0},
      {[&](TCanvas& c) {
         c.MoveTo(-far, 5);
         c.LineTo(far, 5);
       },
       40, 0},
      {[&](TCanvas& c) {
         // Runs through (0, 0) to (29, 29) on the sheet, one pixel for each of its 30 rows.
         c.MoveTo(-far, -far);
         c.LineTo(far, far);
       },
       30, 0},
      {[&](TCanvas& c) {
         // Each point on this line has x + y = -1, so it passes just outside the corner (0, 0) and
         // paints nothing.
         c.MoveTo(INT_MAX, INT_MIN);
         c.LineTo(INT_MIN, INT_MAX);
       },
       0, 0},
      {[&](TCanvas& c) {
         c.MoveTo(-far, far);
         c.LineTo(far, far - 7);
       },
       0, 0},
  };
  for (const auto& shape : cases) {
    Sheet sheet;
    sheet.canvas.Brush.SetColor(kFill);
    shape.draw(sheet.canvas);
    EXPECT_EQ(sheet.Count(kInk), shape.ink);
    EXPECT_EQ(sheet.Count(kFill), shape.fill);
  }
}

TEST(CanvasBrush, SettingTheColourMakesAClearBrushSolid) {
  Sheet sheet;
  sheet.canvas.Brush.SetStyle(bsClear);
  sheet.canvas.FillRect({0, 0, 5, 5});
  EXPECT_EQ(sheet.Count(kFill), 0);
  sheet.canvas.Brush.SetColor(kFill);
  // The colour alone brings back the solid style; the hollow ellipse test relies on this before
  // its fill.
  EXPECT_EQ(sheet.canvas.Brush.Style(), bsSolid);
  sheet.canvas.FillRect({0, 0, 5, 5});
  // FillRect has no outline: all 5 * 5 pixels take the brush colour and the pen plays no part.
  EXPECT_EQ(sheet.Count(kFill), 25);
}

// Coverage rounds to the nearest level between the two colours.
TEST(BitmapBlendRow, MixesEachChannelByCoverage) {
  // One channel rises over the full range, one over part of it and one falls. At coverage 128 the
  // green one is 100 + 155 * 128 / 255 = 177.8, which rounds to 178.
  const struct {
    std::uint8_t coverage;
    TColor mixed;
  } cases[] = {{0, RGB(0, 100, 255)},
               {1, RGB(1, 101, 254)},
               {128, RGB(128, 178, 127)},
               {254, RGB(254, 254, 1)},
               {255, RGB(255, 255, 0)}};
  for (const auto [coverage, mixed] : cases) {
    Bitmap bitmap(1, 1, RGB(0, 100, 255));
    const std::uint8_t one[] = {coverage};
    bitmap.BlendRow(0, 0, one, RGB(255, 255, 0));
    EXPECT_EQ(bitmap.Pixel(0, 0), mixed) << int(coverage);
  }
}

// Runs of no and full coverage of every length about the eight bytes taken at a time, between
// partial ones, placed across both edges of the bitmap and off it: each pixel as a blend of
// that pixel alone gives it.
TEST(BitmapBlendRow, BlendsARowAsPixelByPixel) {
  std::vector<std::uint8_t> coverage;
  for (int length = 1; length <= 19; ++length) {
    // Odd lengths are runs of 0 and even ones runs of 255. The separator, from 13 to 247, is
    // neither, so it ends every run.
    coverage.insert(coverage.end(), std::size_t(length), length % 2 ? 0 : 255);
    coverage.push_back(std::uint8_t(length * 13));
  }
  // The coverage holds 190 + 19 = 209 values, more than a row, so starting at -37 it crosses both
  // edges at once.
  const int width = 150;
  Bitmap before(width, 3);
  // Each column has its own colour, so a blend that lands a pixel too far shows up. Rows 0 and 2
  // reveal any spill out of row 1.
  for (int x = 0; x < width; ++x) before.SetPixel(x, 1, RGB(x, 255 - x, 3 * x));
  for (const TPoint at : {TPoint{0, 1}, TPoint{-37, 1}, TPoint{-5, 1}, TPoint{100, 1},
                          TPoint{0, -1}, TPoint{0, 3}, TPoint{width, 1}}) {
    SCOPED_TRACE(testing::Message() << at.X << ", " << at.Y);
    Bitmap row = before;
    row.BlendRow(at.X, at.Y, coverage, kFill);
    Bitmap pixels = before;
    for (int i = 0; i < int(coverage.size()); ++i) {
      const std::uint8_t one[] = {coverage[std::size_t(i)]};
      if (pixels.Contains(at.X + i, at.Y)) {
        // A bitmap of one pixel leaves no run to shortcut, and Contains has already skipped
        // whatever falls outside.
        Bitmap single(1, 1, pixels.Pixel(at.X + i, at.Y));
        single.BlendRow(0, 0, one, kFill);
        pixels.SetPixel(at.X + i, at.Y, single.Pixel(0, 0));
      }
    }
    EXPECT_TRUE(std::ranges::equal(row.Pixels(), pixels.Pixels()));
  }
}

TEST(BitmapPng, WritesTheColoursAsRgb) {
  Bitmap bitmap(3, 2, clBlack);
  bitmap.SetPixel(0, 0, RGB(10, 20, 30));
  bitmap.SetPixel(2, 1, clLime);
  const std::string path = testing::TempDir() + "kandrix-canvas-test.png";
  ASSERT_TRUE(bitmap.WritePng(path));
  png_image image{};
  // libpng's simplified reader expects a zeroed structure with the version set before the first
  // call.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  image.format = PNG_FORMAT_RGB;
  // The size depends on the width and height found by the begin call and on the format just
  // chosen, so the buffer can only be made here.
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  std::remove(path.c_str());
  EXPECT_EQ(image.width, 3u);
  EXPECT_EQ(image.height, 2u);
  EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{10, 20, 30}));
  // Three bytes a pixel and three pixels a row put (2, 1) at (1 * 3 + 2) * 3 = 15.
  EXPECT_EQ((std::vector<int>{rgb[15], rgb[16], rgb[17]}), (std::vector<int>{0, 255, 0}));
  // A file that cannot be created must be reported by the return value.
  EXPECT_FALSE(bitmap.WritePng("/nonexistent-directory/board.png"));
}

}  // namespace
