// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/bitmap.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "toolkit/whole_file.h"

namespace toolkit {

// Drawing calls cut their area to Drawable and then reach the pixels through At, which hides
// whether they lie in the bitmap's own vector or in a frame. Colours are converted to the target's
// layout when written and back to TColor when read, so blending and copying work alike on both
// kinds. WritePng checks the picture and hands WritePngRows to WriteWholeFile, which supplies the
// open file. Negative sizes become 0 before any memory is sized from them.
Bitmap::Bitmap(int width, int height, TColor fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

// onFrame is the frame's area in the view's own coordinates: with corner (30, 20) on a 100 × 80
// frame it spans -30 to 70 across and -20 to 60 down. Cutting clip_ to it keeps At within the
// frame.
Bitmap Bitmap::OnFrame(const Frame& frame, TPoint corner, int width, int height,
                       const TRect& clip) {
  Bitmap view;
  view.width_ = std::max(width, 0);
  view.height_ = std::max(height, 0);
  view.frame_ = frame;
  view.corner_ = corner;
  const TRect onFrame = Bounds(-corner.X, -corner.Y, frame.width, frame.height);
  view.clip_ = Intersect(Intersect(clip, onFrame), {0, 0, view.width_, view.height_});
  return view;
}

// Does no bounds check, so callers must first have cut the position to Drawable.
std::uint32_t* Bitmap::At(int x, int y) {
  if (!LiesOnFrame()) return pixels_.data() + Index(x, y);
  return frame_.Row(corner_.Y + y) + (corner_.X + x);
}

TColor Bitmap::Pixel(int x, int y) const {
  return Drawable().Contains(x, y) ? FromLayout(*At(x, y), Layout()) : clBlack;
}

void Bitmap::SetPixel(int x, int y, TColor colour) {
  if (Drawable().Contains(x, y)) *At(x, y) = InLayout(colour, Layout());
}

// The copy starts out white, and what can be read is laid over it at its offset. For an area from
// x = -2 to 3, columns 0 and 1 stay white and source column 0 lands in column 2.
Bitmap Bitmap::Copy(const TRect& area) const {
  Bitmap copy(area.Width(), area.Height());
  const PixelLayout layout = Layout();
  const TRect copied = Intersect(area, Drawable());
  for (int y = copied.Top; y < copied.Bottom; ++y) {
    const std::uint32_t* from = At(copied.Left, y);
    TColor* to = copy.pixels_.data() + copy.Index(copied.Left - area.Left, y - area.Top);
    for (int x = 0; x < copied.Width(); ++x) to[x] = FromLayout(from[x], layout);
  }
  return copy;
}

void Bitmap::Resize(int width, int height, TColor fill) {
  // Without a frame, Drawable and At turn to pixels_, and the old clip_ no longer counts.
  frame_ = {};
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(std::size_t(width_) * std::size_t(height_), fill);
}

namespace {

TColor Mix(TColor under, TColor over, int coverage) {
  const auto mix = [coverage](int below, int above) {
    // Adding 127 rounds to nearest: 20 over 10 at coverage 200 gives (4000 + 550 + 127) / 255 =
    // 18, where plain division would give 17.
    return std::uint8_t((above * coverage + below * (255 - coverage) + 127) / 255);
  };
  return RGB(mix(GetRValue(under), GetRValue(over)), mix(GetGValue(under), GetGValue(over)),
             mix(GetBValue(under), GetBValue(over)));
}

// The end of the run of bytes equal to value that starts at from, no further than to; eight
// bytes are compared at a time while they can be.
const std::uint8_t* RunEnd(const std::uint8_t* from, const std::uint8_t* to, std::uint8_t value) {
  // The multiplication repeats value in all eight bytes, so the comparison holds in either byte
  // order. On a mismatch the byte loop finds the exact end.
  const std::uint64_t eight = 0x0101010101010101u * value;
  for (std::uint64_t word = 0; to - from >= 8; from += 8) {
    std::memcpy(&word, from, 8);
    if (word != eight) break;
  }
  while (from < to && *from == value) ++from;
  return from;
}

}  // namespace

void Bitmap::BlendRow(int x, int y, std::span<const std::uint8_t> coverage, TColor colour) {
  const TRect drawable = Drawable();
  if (y < drawable.Top || y >= drawable.Bottom) return;
  // first and last bound the coverage entries that fall on the drawable part: with x = -3, 20
  // entries and a drawable part from 0 to 10, they are 3 and 13.
  const int first = std::max(0, drawable.Left - x);
  const int last =
      int(std::min<std::ptrdiff_t>(std::ssize(coverage), std::ptrdiff_t{drawable.Right} - x));
  if (first >= last) return;
  const PixelLayout layout = Layout();
  const std::uint32_t ink = InLayout(colour, layout);
  std::uint32_t* pixel = At(x + first, y);
  const std::uint8_t* at = coverage.data() + first;
  const std::uint8_t* const end = coverage.data() + last;
  while (at < end) {
    // Most coverage comes in runs of none or all (around a glyph, and its solid ink): those
    // are skipped or filled whole, and only the edges between them are mixed.
    if (*at == 0 || *at == 255) {
      // The run holds at least the byte at at, so the loop moves on each time; pixel must advance
      // by the same count to stay in step.
      const std::uint8_t* const runEnd = RunEnd(at, end, *at);
      if (*at == 255) std::fill(pixel, pixel + (runEnd - at), ink);
      pixel += runEnd - at;
      at = runEnd;
    } else {
      *pixel = InLayout(Mix(FromLayout(*pixel, layout), colour, *at), layout);
      ++pixel, ++at;
    }
  }
}

void Bitmap::BlendRun(int x, int y, int length, std::uint8_t coverage, TColor colour) {
  const TRect run = Intersect(Bounds(x, y, length, 1), Drawable());
  if (run.IsEmpty() || coverage == 0) return;
  if (coverage == 255) return FillRect(run, colour);
  const PixelLayout layout = Layout();
  std::uint32_t* pixel = At(run.Left, run.Top);
  for (int i = 0; i < run.Width(); ++i, ++pixel)
    *pixel = InLayout(Mix(FromLayout(*pixel, layout), colour, coverage), layout);
}

void Bitmap::FillRect(const TRect& rect, TColor colour) {
  const TRect r = Intersect(rect, Drawable());
  const std::uint32_t value = InLayout(colour, Layout());
  for (int y = r.Top; y < r.Bottom; ++y) std::fill_n(At(r.Left, y), r.Width(), value);
}

void Bitmap::Draw(int left, int top, const Bitmap& source, const TRect& clip) {
  const TRect placed = Bounds(left, top, source.width_, source.height_);
  const TRect r = Intersect(Intersect(placed, clip), Drawable());
  const PixelLayout layout = Layout();
  for (int y = r.Top; y < r.Bottom; ++y) {
    // Reads pixels_ directly, which is why source must hold its own pixels. With left = -5 and
    // r.Left = 0, reading starts at source column 5.
    const TColor* from = source.pixels_.data() + source.Index(r.Left - left, y - top);
    std::uint32_t* to = At(r.Left, y);
    for (int x = 0; x < r.Width(); ++x) to[x] = InLayout(from[x], layout);
  }
}

namespace {

// libpng reports an error by calling this, which must not return: it goes back to the setjmp
// in WritePngRows. The message is dropped; the reason is told by the caller.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Takes the place of libpng's default handler, which prints warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

bool Bitmap::WritePngRows(std::FILE* file, std::span<const std::uint8_t> alpha) const {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  const std::size_t channels = alpha.empty() ? 3 : 4;
  // Built before setjmp, so that a jump back finds it alive and the return destroys it as usual.
  std::vector<png_byte> row(std::size_t(width_) * channels);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width_), png_uint_32(height_), 8,
               alpha.empty() ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const TColor c = Pixel(x, y);
      png_byte* pixel = &row[std::size_t(x) * channels];
      pixel[0] = GetRValue(c);
      pixel[1] = GetGValue(c);
      pixel[2] = GetBValue(c);
      if (!alpha.empty()) pixel[3] = alpha[Index(x, y)];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool Bitmap::WritePng(const std::string& path, std::string* reason,
                      std::span<const std::uint8_t> alpha) const {
  // The reason is set beforehand because a failed check skips WriteWholeFile. If the picture is
  // empty and the alpha does not fit either, the alpha is named.
  std::string why = "the picture is empty";
  if (!alpha.empty() && alpha.size() != pixels_.size()) why = "the alpha values do not fit";
  // The checks come first, so a picture that fails them never reaches WriteWholeFile. Alpha is
  // measured against pixels_, which is empty for a bitmap on a frame, so alpha is refused there.
  const bool written =
      !IsEmpty() && (alpha.empty() || alpha.size() == pixels_.size()) &&
      WriteWholeFile(
          path, [this, alpha](std::FILE* file) { return WritePngRows(file, alpha); }, why);
  if (!written && reason) *reason = why;
  return written;
}

}  // namespace toolkit
