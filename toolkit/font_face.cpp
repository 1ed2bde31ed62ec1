// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/font_face.h"

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_OUTLINE_H

#include <cmath>
#include <numbers>
#include <span>

namespace toolkit {

namespace {

// Rendered glyphs are dropped all at once when they grow past this many bytes of coverage.
constexpr std::size_t kMaxCachedBytes = std::size_t{4} << 20;
constexpr int kFullCircle = 3600;  // tenths of a degree
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING;

// C++'s % keeps the sign of its left operand, so the circle is added before the second %: -900
// becomes 2700, and 3600 becomes 0. Equal angles thus share one cached image.
int NormalisedEscapement(int escapement) {
  return ((escapement % kFullCircle) + kFullCircle) % kFullCircle;
}

// The escapement must already be normalised: 0 … 3599 fits the low 12 bits. The size has the 20
// bits above them, the glyph the upper 32. Glyph 5 at size 16 and angle 900 gives 5 << 32 | 65536
// | 900.
std::uint64_t ImageKey(unsigned glyph, int pixelSize, int escapement) {
  return (std::uint64_t{glyph} << 32) | (std::uint64_t(pixelSize) << 12) |
         std::uint64_t(escapement);
}

FT_Fixed ToFixed(double value) { return FT_Fixed(std::lround(value * 65536.0)); }

// FreeType's y axis points up, so a counter-clockwise turn on screen is the ordinary rotation.
FT_Matrix Rotation(int escapement) {
  const double radians = escapement * std::numbers::pi / (kFullCircle / 2);
  // At 900 tenths c is 0 and s is 65536 (1.0 in 16.16 fixed point), so a point (x, y) goes to (-y,
  // x).
  const FT_Fixed c = ToFixed(std::cos(radians)), s = ToFixed(std::sin(radians));
  return {c, -s, s, c};
}

const std::uint8_t* RowStart(const FT_Bitmap& bitmap, unsigned row) {
  const std::ptrdiff_t pitch = bitmap.pitch;
  // A negative pitch means the bottom row comes first in memory: with 10 rows and a pitch of -16,
  // row 0 starts at byte 144.
  const std::ptrdiff_t fromTop = pitch >= 0 ? std::ptrdiff_t(row) : bitmap.rows - 1 - row;
  return bitmap.buffer + fromTop * (pitch >= 0 ? pitch : -pitch);
}

GlyphImage CopyCoverage(const FT_GlyphSlot slot) {
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.num_grays != 256) return {};
  // bitmap_top counts upward from the base line, so 12 becomes a top of -12. The rows are copied
  // without their padding, because the slot is reused by the next load.
  GlyphImage image{slot->bitmap_left, -slot->bitmap_top, int(bitmap.width), int(bitmap.rows), {}};
  image.coverage.reserve(std::size_t(bitmap.width) * bitmap.rows);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    const std::uint8_t* start = RowStart(bitmap, row);
    image.coverage.insert(image.coverage.end(), start, start + bitmap.width);
  }
  return image;
}

}  // namespace

// Takes ownership of face, which the destructor releases. unitsPerEm_ has to be set first, as the
// metrics may fall back on it.
FontFace::FontFace(FT_Face face) : face_(face), unitsPerEm_(face->units_per_EM) {
  ReadCellMetrics();
}

FontFace::~FontFace() { FT_Done_Face(face_); }

void FontFace::ReadCellMetrics() {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
  // FreeType marks a missing OS/2 table with version 0xFFFF.
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    cellAscent_ = os2->usWinAscent;
    cellDescent_ = os2->usWinDescent;
  } else if (face_->ascender - face_->descender > 0) {
    cellAscent_ = face_->ascender;
    // The header's descender is negative below the base line, while cellDescent_ is a positive
    // distance.
    cellDescent_ = -face_->descender;
  } else {
    cellAscent_ = unitsPerEm_;
  }
}

unsigned FontFace::GlyphIndex(char32_t character) const {
  return FT_Get_Char_Index(face_, FT_ULong(character));
}

int FontFace::Advance(unsigned glyph) const {
  FT_Fixed advance = 0;
  // Unscaled loading gives font units whatever size is set; an error counts as an advance of 0.
  return FT_Get_Advance(face_, glyph, kLoadFlags | FT_LOAD_NO_SCALE, &advance) ? 0 : int(advance);
}

const GlyphImage& FontFace::Render(unsigned glyph, int pixelSize, int escapement) {
  escapement = NormalisedEscapement(escapement);
  const std::uint64_t key = ImageKey(glyph, pixelSize, escapement);
  if (const auto found = images_.find(key); found != images_.end()) return found->second;
  GlyphImage image = RenderUncached(glyph, pixelSize, escapement);
  // Clearing comes before the insertion, so the returned reference stays good, and an image larger
  // than the limit is still kept, alone. Failed glyphs are stored as empty images and not tried
  // again.
  if (cachedBytes_ + image.coverage.size() > kMaxCachedBytes) {
    images_.clear();
    cachedBytes_ = 0;
  }
  cachedBytes_ += image.coverage.size();
  return images_.emplace(key, std::move(image)).first->second;
}

bool FontFace::LoadGlyph(unsigned glyph, int pixelSize, int escapement) {
  if (pixelSize != currentPixelSize_) {
    if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0) return false;
    // Recorded only on success, so a refused size is tried again next time.
    currentPixelSize_ = pixelSize;
  }
  FT_Matrix rotation = Rotation(NormalisedEscapement(escapement));
  // The transform stays with the face, so it is set on each load, even for upright text.
  FT_Set_Transform(face_, &rotation, nullptr);
  return FT_Load_Glyph(face_, glyph, kLoadFlags) == 0;
}

GlyphImage FontFace::RenderUncached(unsigned glyph, int pixelSize, int escapement) {
  if (!LoadGlyph(glyph, pixelSize, escapement)) return {};
  if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  return CopyCoverage(face_->glyph);
}

namespace {

struct RunTarget {
  FontFace::CoverageRun run;
  void* context;
};

// FreeType's rows count upward from the base line: row y covers y … y + 1 above it, which is
// the row y + 1 above the pen on screen.
void PassSpans(int y, int count, const FT_Span* spans, void* user) {
  const auto& target = *static_cast<const RunTarget*>(user);
  for (const FT_Span& span : std::span(spans, std::size_t(count))) {
    // Row 0 lies just above the base line and becomes -1; row -1 becomes 0.
    if (span.coverage != 0) target.run(target.context, span.x, -1 - y, span.len, span.coverage);
  }
}

}  // namespace

// The smooth rasteriser that renders a glyph's image hands its rows out as runs instead, at
// the same pixels with the same coverage.
bool FontFace::RenderRuns(unsigned glyph, int pixelSize, int escapement, CoverageRun run,
                          void* context) {
  if (!LoadGlyph(glyph, pixelSize, escapement) || face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return false;
  RunTarget target{run, context};
  FT_Raster_Params params{};
  params.source = &face_->glyph->outline;
  // With the direct flag the rasteriser calls gray_spans instead of filling a bitmap. The calls
  // all happen before FT_Outline_Render returns, so target can live on the stack.
  params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT;
  params.gray_spans = &PassSpans;
  params.user = &target;
  return FT_Outline_Render(face_->glyph->library, &face_->glyph->outline, &params) == 0;
}

}  // namespace toolkit
