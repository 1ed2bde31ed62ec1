// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/frame.h"

#include <algorithm>

namespace toolkit {

namespace {

// Copies the rows of source under r (in frame coordinates) with convert applied to each pixel.
template <class Convert>
void CopyRows(const Frame& frame, const TRect& r, TPoint origin, const Bitmap& source,
              Convert convert) {
  const TColor* pixels = source.Pixels().data();
  for (int y = r.Top; y < r.Bottom; ++y) {
    // r must already lie inside source as placed at origin, since nothing here checks it. With
    // origin (10, 5), a source 100 wide, r.Left 12 and y 7, reading starts at 2 × 100 + 2 = 202.
    const TColor* from =
        pixels + std::ptrdiff_t(y - origin.Y) * source.Width() + (r.Left - origin.X);
    std::uint32_t* to = frame.Row(y) + r.Left;
    for (int x = 0; x < r.Width(); ++x) to[x] = convert(from[x]);
  }
}

}  // namespace

Frame FrameOf(Bitmap& bitmap) {
  return {.pixels = bitmap.MutablePixels().data(),
          .width = bitmap.Width(),
          .height = bitmap.Height(),
          .stride = bitmap.Width(),
          .layout = kColourLayout};
}

void FillFrame(const Frame& frame, const TRect& rect, TColor colour) {
  // A rectangle wholly outside the frame becomes the zero rectangle here, so the loop below runs
  // no rows.
  const TRect r = Intersect(rect, {0, 0, frame.width, frame.height});
  const std::uint32_t value = InLayout(colour, frame.layout);
  for (int y = r.Top; y < r.Bottom; ++y) std::fill_n(frame.Row(y) + r.Left, r.Width(), value);
}

void DrawOnFrame(const Frame& frame, int left, int top, const Bitmap& source, const TRect& clip) {
  const TRect placed = Bounds(left, top, source.Width(), source.Height());
  // Clipping to placed keeps the reads inside source, and clipping to the frame keeps the writes
  // inside its memory.
  const TRect r = Intersect(Intersect(placed, clip), {0, 0, frame.width, frame.height});
  if (r.IsEmpty()) return;
  const TPoint origin{left, top};
  const PixelLayout layout = frame.layout;
  // The layout is chosen once per call, so each branch gets its own copy loop with no test per
  // pixel.
  if (layout == kColourLayout) {
    CopyRows(frame, r, origin, source, [](TColor c) { return c; });
  } else if (layout == kDesktopLayout) {
    // Swaps the low and third bytes and clears the top one: 0x00112233 becomes 0x00332211.
    CopyRows(frame, r, origin, source,
             [](TColor c) { return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); });
  } else {
    CopyRows(frame, r, origin, source, [layout](TColor c) { return InLayout(c, layout); });
  }
}

}  // namespace toolkit
