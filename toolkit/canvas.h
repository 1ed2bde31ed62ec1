// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string_view>

#include "toolkit/bitmap.h"
#include "toolkit/colour.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace toolkit {

struct Span;

enum TBrushStyle { bsSolid, bsClear };
enum TFillStyle { fsBorder, fsSurface };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};

// Setting the colour of a clear brush makes it solid again.
class TBrush {
 public:
  TColor Color() const { return colour_; }
  void SetColor(TColor colour) {
    colour_ = colour;
    style_ = bsSolid;
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style) { style_ = style; }

 private:
  TColor colour_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// Draws on a bitmap with exact, non-antialiased integer rasterisation (text excepted):
// - a shape's rectangle (left, top, right, bottom) covers left … right − 1, top … bottom − 1;
//   its outline is drawn in the pen and its inside filled with the brush unless it is clear;
// - a line does not paint its end point; a pen wider than one pixel is centred on the path;
// - an ellipse covers the same pixels whatever the pen, is symmetric about both axes of its
//   rectangle, and its outline stops a four-connected fill;
// - everything is clipped to the bitmap, however far outside it the coordinates lie.
class TCanvas {
 public:
  TCanvas() = default;
  explicit TCanvas(Bitmap* surface) : surface_(surface) {}

  void SetSurface(Bitmap* surface) { surface_ = surface; }
  Bitmap* Surface() const { return surface_; }

  TPen Pen;
  TBrush Brush;
  TFont Font;
  // Told after each drawing which part of the surface it may have changed.
  std::function<void(const TRect& area)> OnChange;

  TPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);

  // Fills with the brush, no outline.
  void FillRect(const TRect& rect);
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  // fsBorder: fills with the brush every pixel 4-connected to (x, y) without crossing colour.
  // fsSurface: fills the 4-connected area of pixels that have colour.
  // A clear brush fills nothing.
  void FloodFill(int x, int y, TColor colour, TFillStyle style);

  TColor Pixels(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);

  // Writes UTF-8 text in the font colour with its top-left corner at (x, y), turned by the
  // font's escapement about that corner; over a box in the brush colour unless it is clear.
  void TextOut(int x, int y, std::string_view text);
  // The advance of the text along its base line, in pixels.
  int TextWidth(std::string_view text) const;
  // The height of the font's character cell, in pixels.
  int TextHeight(std::string_view text) const;

 private:
  void Changed(const TRect& area) const;
  void PaintEllipseRow(int y, const Span& row, const Span& innerRow);

  Bitmap* surface_ = nullptr;
  TPoint penPos_;
};

}  // namespace toolkit
