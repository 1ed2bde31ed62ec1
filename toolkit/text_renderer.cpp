// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "toolkit/dirty_region.h"
#include "toolkit/font_face.h"
#include "toolkit/font_registry.h"
#include "toolkit/utf8.h"

namespace toolkit {

namespace {

// Heights and ems beyond this many pixels are drawn at this size.
constexpr int kMaxHeight = 2048;
// The character height a record with height 0 asks for.
constexpr int kDefaultCharacterHeight = 12;

struct Vector {
  double x = 0;
  double y = 0;
};

Vector operator+(Vector a, Vector b) { return {a.x + b.x, a.y + b.y}; }
Vector operator*(double k, Vector v) { return {k * v.x, k * v.y}; }
double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }

// The screen directions of a turned character cell: along the base line, and from its top
// toward its bottom. A positive escapement turns counter-clockwise on screen (y grows down).
struct CellAxes {
  Vector along;
  Vector down;

  explicit CellAxes(int escapement) {
    const double radians = escapement * std::numbers::pi / 1800.0;
    const double c = std::cos(radians), s = std::sin(radians);
    along = {c, -s};
    down = {s, c};
  }
};

struct PlacedGlyph {
  unsigned glyph;
  long long offset;  // pixels from the start of the base line
};

struct Layout {
  std::vector<PlacedGlyph> glyphs;
  long long width = 0;
};

// A font record made concrete: its face, the em in pixels and the cell around the base line.
struct ScaledFont {
  FontFace* face = nullptr;
  int pixelSize = 0;
  int ascent = 0;
  int cellHeight = 0;
  int escapement = 0;

  explicit ScaledFont(const TLogFont& record)
      : face(FaceForName(record.FaceName)), escapement(record.Escapement) {
    if (!face) return;
    const int height = std::clamp(record.Height, -kMaxHeight, kMaxHeight);
    const double cellUnits = face->CellAscent() + face->CellDescent();
    const double em = height < 0    ? -height
                      : height == 0 ? kDefaultCharacterHeight
                                    : height * face->UnitsPerEm() / cellUnits;
    pixelSize = int(std::clamp(std::lround(em), 1L, long(kMaxHeight)));
    ascent = Pixels(face->CellAscent());
    cellHeight = height > 0 ? height : ascent + Pixels(face->CellDescent());
  }

  int Pixels(int units) const {
    return int(std::lround(double(units) * pixelSize / face->UnitsPerEm()));
  }

  Layout Lay(std::string_view text) const {
    Layout layout;
    for (const char32_t character : DecodeUtf8(text)) {
      const unsigned glyph = face->GlyphIndex(character);
      if (glyph == 0) continue;
      layout.glyphs.push_back({glyph, layout.width});
      layout.width += Pixels(face->Advance(glyph));
    }
    return layout;
  }
};

int ClampToInt(long long value) {
  return int(std::min<long long>(value, std::numeric_limits<int>::max()));
}

// Fills the pixels whose centres lie in the turned box with corner at origin. Returns the part
// of the bitmap that holds them.
TRect FillTurnedBox(Bitmap& target, Vector origin, const CellAxes& axes, double width,
                    double height, TColor colour) {
  const Vector corners[] = {origin, origin + width * axes.along, origin + height * axes.down,
                            origin + width * axes.along + height * axes.down};
  double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const Vector& corner : corners) {
    left = std::min(left, corner.x), right = std::max(right, corner.x);
    top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
  }
  const int x0 = int(std::clamp(std::floor(left), 0.0, double(target.Width())));
  const int x1 = int(std::clamp(std::ceil(right), 0.0, double(target.Width())));
  const int y0 = int(std::clamp(std::floor(top), 0.0, double(target.Height())));
  const int y1 = int(std::clamp(std::ceil(bottom), 0.0, double(target.Height())));
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const Vector centre{px + 0.5 - origin.x, py + 0.5 - origin.y};
      const double u = Dot(centre, axes.along), v = Dot(centre, axes.down);
      if (u >= 0 && u < width && v >= 0 && v < height) target.SetPixel(px, py, colour);
    }
  }
  return {x0, y0, x1, y1};
}

// Returns the part of the bitmap the glyph's box covers.
TRect BlendGlyph(Bitmap& target, int penX, int penY, const GlyphImage& image, TColor colour) {
  const int left = penX + image.left, top = penY + image.top;
  const TRect box = Intersect(Bounds(left, top, image.width, image.height),
                              {0, 0, target.Width(), target.Height()});
  for (int y = box.Top; y < box.Bottom; ++y) {
    const std::uint8_t* coverage = image.coverage.data() + std::size_t(y - top) * image.width;
    target.BlendRow(box.Left, y, {coverage + (box.Left - left), std::size_t(box.Width())}, colour);
  }
  return box;
}

// A glyph at a larger em than this is drawn run by run, straight from its outline, rather than
// kept as a whole image: only small glyphs are worth keeping, and a large one's image would
// hold as many bytes as it has pixels.
constexpr int kLargestKeptEm = 256;

// Blends the runs of a large glyph into the target as they come; keeps the part they covered.
struct RunBlender {
  Bitmap& target;
  int penX;
  int penY;
  TColor colour;
  TRect drawn;

  static void Blend(void* context, int x, int y, int length, std::uint8_t coverage) {
    auto& self = *static_cast<RunBlender*>(context);
    const TRect run = Intersect(Bounds(self.penX + x, self.penY + y, length, 1),
                                {0, 0, self.target.Width(), self.target.Height()});
    if (run.IsEmpty()) return;
    self.target.BlendRun(run.Left, run.Top, run.Width(), coverage, self.colour);
    self.drawn = Union(self.drawn, run);
  }
};

TRect DrawGlyph(Bitmap& target, FontFace& face, unsigned glyph, const ScaledFont& scaled, int penX,
                int penY, TColor colour) {
  if (scaled.pixelSize <= kLargestKeptEm) {
    return BlendGlyph(target, penX, penY, face.Render(glyph, scaled.pixelSize, scaled.escapement),
                      colour);
  }
  RunBlender blender{target, penX, penY, colour, {}};
  face.RenderRuns(glyph, scaled.pixelSize, scaled.escapement, &RunBlender::Blend, &blender);
  return blender.drawn;
}

// Whether a glyph drawn at pen might reach the bitmap: its ink lies within a few ems of pen.
bool MayReach(const Bitmap& target, Vector pen, int pixelSize) {
  const double reach = 4.0 * pixelSize;
  return pen.x > -reach && pen.y > -reach && pen.x < target.Width() + reach &&
         pen.y < target.Height() + reach;
}

}  // namespace

int TextAdvance(const TLogFont& font, std::string_view text) {
  const ScaledFont scaled(font);
  return scaled.face ? ClampToInt(scaled.Lay(text).width) : 0;
}

int CellHeight(const TLogFont& font) { return ScaledFont(font).cellHeight; }

TRect DrawText(Bitmap& target, const TLogFont& font, int x, int y, std::string_view text,
               TColor colour, std::optional<TColor> box) {
  const ScaledFont scaled(font);
  if (!scaled.face || text.empty()) return {};
  const Layout layout = scaled.Lay(text);
  const CellAxes axes(scaled.escapement);
  const Vector corner{double(x), double(y)};
  TRect drawn;
  if (box && layout.width > 0) {
    drawn = FillTurnedBox(target, corner, axes, double(layout.width), scaled.cellHeight, *box);
  }
  const Vector origin = corner + double(scaled.ascent) * axes.down;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const Vector pen = origin + double(placed.offset) * axes.along;
    if (!MayReach(target, pen, scaled.pixelSize)) continue;
    drawn = Union(drawn, DrawGlyph(target, *scaled.face, placed.glyph, scaled,
                                   int(std::lround(pen.x)), int(std::lround(pen.y)), colour));
  }
  return drawn;
}

}  // namespace toolkit
