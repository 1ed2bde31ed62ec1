// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace toolkit {

// The antialiased coverage of one glyph (0 … 255 per pixel), placed relative to the pen
// position on the base line, in screen directions (y grows downward).
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

// One scalable face, opened once for the run and owned by the face registry. It keeps the
// glyphs it has rendered, per pixel size and angle. Used on the user-interface thread only.
class FontFace {
 public:
  explicit FontFace(FT_Face face);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int UnitsPerEm() const { return unitsPerEm_; }
  // The character cell above and below the base line, in font units: the Windows ascent and
  // descent of the OS/2 table, or the horizontal header's when that table has none.
  int CellAscent() const { return cellAscent_; }
  int CellDescent() const { return cellDescent_; }

  // 0 when the face has no glyph for the character.
  unsigned GlyphIndex(char32_t character) const;
  // The advance of a glyph along the base line, in font units.
  int Advance(unsigned glyph) const;
  // The glyph at a pixel size (the em in pixels), its base line turned by escapement tenths of
  // a degree counter-clockwise on screen. An empty image when the glyph cannot be rendered.
  // The reference holds until the next call.
  const GlyphImage& Render(unsigned glyph, int pixelSize, int escapement);
  // The same glyph's coverage as runs of one value, row by row, without an image of the whole:
  // run(x, y, length, coverage) for each run with any, x and y relative to the pen as in a
  // GlyphImage. False when the glyph cannot be drawn.
  using CoverageRun = void (*)(void* context, int x, int y, int length, std::uint8_t coverage);
  bool RenderRuns(unsigned glyph, int pixelSize, int escapement, CoverageRun run, void* context);

 private:
  void ReadCellMetrics();
  GlyphImage RenderUncached(unsigned glyph, int pixelSize, int escapement);
  // Loads the glyph at the size, turned, into the face's slot.
  bool LoadGlyph(unsigned glyph, int pixelSize, int escapement);

  FT_Face face_;
  int unitsPerEm_ = 0;
  int cellAscent_ = 0;
  int cellDescent_ = 0;
  int currentPixelSize_ = 0;
  std::unordered_map<std::uint64_t, GlyphImage> images_;
  std::size_t cachedBytes_ = 0;
};

}  // namespace toolkit
