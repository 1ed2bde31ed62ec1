// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/flood_fill.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "toolkit/dirty_region.h"

namespace toolkit {

namespace {

// The pixels Left … Right − 1 of row Y.
struct Run {
  int Y;
  int Left;
  int Right;
};

// The fill works on the pixels as the bitmap holds them, in its layout.
struct RawMatch {
  std::uint32_t colour;
  bool same;
  bool Takes(std::uint32_t pixel) const { return (pixel == colour) == same; }
};

// A colour the match does not take. The fill paints in it while it spreads, so that a pixel
// once reached is never taken again, and in its own colour afterwards if that would be taken.
TColor Barrier(const FillMatch& match, TColor paint) {
  if (!match.Takes(paint)) return paint;
  return match.same ? match.colour ^ 1 : match.colour;
}

// A scan-line fill: each run of taken pixels is painted in barrier at once, and the first
// pixel of every taken run beside it in the rows above and below becomes a seed. Returns the
// runs painted.
std::vector<Run> Spread(Bitmap& bitmap, TPoint seed, const RawMatch& match, std::uint32_t barrier) {
  std::vector<TPoint> seeds{seed};
  const auto seedRow = [&](int y, int left, int right) {
    if (y < 0 || y >= bitmap.Height()) return;
    const std::uint32_t* const row = bitmap.Row(y);
    for (int x = left; x < right; ++x) {
      if (!match.Takes(row[x])) continue;
      seeds.push_back({x, y});
      while (x + 1 < right && match.Takes(row[x + 1])) ++x;
    }
  };
  std::vector<Run> runs;
  while (!seeds.empty()) {
    const TPoint at = seeds.back();
    seeds.pop_back();
    std::uint32_t* const row = bitmap.Row(at.Y);
    if (!match.Takes(row[at.X])) continue;  // reached from another seed since
    int left = at.X, right = at.X + 1;
    while (left > 0 && match.Takes(row[left - 1])) --left;
    while (right < bitmap.Width() && match.Takes(row[right])) ++right;
    std::fill(row + left, row + right, barrier);
    runs.push_back({at.Y, left, right});
    seedRow(at.Y - 1, left, right);
    seedRow(at.Y + 1, left, right);
  }
  return runs;
}

}  // namespace

TRect FillArea(Bitmap& bitmap, TPoint seed, const FillMatch& match, TColor paint) {
  if (!bitmap.Contains(seed.X, seed.Y) || !match.Takes(bitmap.Pixel(seed.X, seed.Y))) return {};
  const PixelLayout layout = bitmap.Layout();
  const std::uint32_t barrier = InLayout(Barrier(match, paint), layout);
  const std::uint32_t painted = InLayout(paint, layout);
  TRect box;
  for (const Run& run :
       Spread(bitmap, seed, {InLayout(match.colour, layout), match.same}, barrier)) {
    if (barrier != painted)
      std::fill_n(bitmap.Row(run.Y) + run.Left, run.Right - run.Left, painted);
    box = Union(box, {run.Left, run.Y, run.Right, run.Y + 1});
  }
  return box;
}

}  // namespace toolkit
