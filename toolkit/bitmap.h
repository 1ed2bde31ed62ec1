// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "toolkit/colour.h"
#include "toolkit/frame_memory.h"
#include "toolkit/geometry.h"

namespace toolkit {

// A 32-bit drawing surface. Every write is clipped to the bitmap; reads outside it give black.
// It holds its pixels itself, or lies on a frame and draws straight into the frame's pixels.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, TColor fill = clWhite);
  // A bitmap of width × height whose top-left corner lies at corner on frame. It draws only
  // within clip, in its own coordinates, and on the frame; reads outside that give black. It
  // holds no pixels of its own, so the frame must outlive it, and has no Pixels().
  static Bitmap OnFrame(const Frame& frame, TPoint corner, int width, int height,
                        const TRect& clip);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Makes the bitmap width × height with every pixel fill, in the memory it already holds when
  // that is large enough; 0 × 0 empties it and keeps the memory for a later size. It then holds
  // its pixels itself.
  void Resize(int width, int height, TColor fill = clWhite);

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor colour);
  // Mixes colour into the pixels of row y from x rightward, each by its coverage 0 (nothing)
  // … 255 (all).
  void BlendRow(int x, int y, std::span<const std::uint8_t> coverage, TColor colour);
  // Mixes colour into length pixels of row y from x rightward, all by the same coverage.
  void BlendRun(int x, int y, int length, std::uint8_t coverage, TColor colour);
  void FillRect(const TRect& rect, TColor colour);
  // Copies the part of source, which holds its own pixels, that lies in clip, placed with its
  // top-left corner at (left, top).
  void Draw(int left, int top, const Bitmap& source, const TRect& clip);

  // An owned copy of the pixels, where they lie: of them all, or of those in area (white where
  // it may not draw).
  Bitmap Copy() const { return Copy({0, 0, width_, height_}); }
  Bitmap Copy(const TRect& area) const;
  // Whether its pixels are a frame's (see OnFrame), and where its top-left corner lies there.
  bool LiesOnFrame() const { return frame_.pixels != nullptr; }
  TPoint CornerOnFrame() const { return corner_; }
  // Row y's pixels, in Layout(), for a bitmap it may draw on whole.
  std::uint32_t* Row(int y) { return At(0, y); }
  PixelLayout Layout() const { return LiesOnFrame() ? frame_.layout : kColourLayout; }

  // The pixels a bitmap holds itself, row after row.
  std::span<const TColor> Pixels() const { return pixels_; }
  std::span<TColor> MutablePixels() { return pixels_; }
  // Writes an 8-bit RGB PNG, whole or not at all (see WriteWholeFile); false when the file
  // cannot be written, with the reason in reason when one is asked for. Given an alpha value for
  // every pixel, row by row (0 transparent … 255 opaque), it writes an RGBA PNG.
  bool WritePng(const std::string& path, std::string* reason = nullptr,
                std::span<const std::uint8_t> alpha = {}) const;

 private:
  bool WritePngRows(std::FILE* file, std::span<const std::uint8_t> alpha) const;
  std::size_t Index(int x, int y) const {
    return std::size_t(y) * std::size_t(width_) + std::size_t(x);
  }
  // The part it may draw on: all of it, or the clip of one lying on a frame.
  TRect Drawable() const { return LiesOnFrame() ? clip_ : TRect{0, 0, width_, height_}; }
  // Where pixel (x, y) of the drawable part is held, and in which layout.
  std::uint32_t* At(int x, int y);
  const std::uint32_t* At(int x, int y) const { return const_cast<Bitmap*>(this)->At(x, y); }

  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
  Frame frame_;    // the frame it lies on, without pixels when it holds its own
  TPoint corner_;  // where its top-left corner lies on the frame
  TRect clip_;     // where it may draw on the frame, in its own coordinates
};

}  // namespace toolkit
