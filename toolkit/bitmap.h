// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "toolkit/colour.h"
#include "toolkit/geometry.h"

namespace toolkit {

// A 32-bit drawing surface. Every write is clipped to the bitmap; reads outside it give black.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, TColor fill = clWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Makes the bitmap width × height with every pixel fill, in the memory it already holds when
  // that is large enough; 0 × 0 empties it and keeps the memory for a later size.
  void Resize(int width, int height, TColor fill = clWhite);

  TColor Pixel(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : clBlack; }
  void SetPixel(int x, int y, TColor colour) {
    if (Contains(x, y)) pixels_[Index(x, y)] = colour;
  }
  // Mixes colour into the pixels of row y from x rightward, each by its coverage 0 (nothing)
  // … 255 (all).
  void BlendRow(int x, int y, std::span<const std::uint8_t> coverage, TColor colour);
  void FillRect(const TRect& rect, TColor colour);
  // Copies the part of source that lies in clip, placed with its top-left corner at (left, top).
  void Draw(int left, int top, const Bitmap& source, const TRect& clip);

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

  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
};

}  // namespace toolkit
