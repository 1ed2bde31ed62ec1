// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>

#include "toolkit/colour.h"

namespace toolkit {

// Where the channels of a 32-bit pixel lie: the bit offsets of red, green and blue (0, 8, 16 or
// 24), and the bits that are always set (an opaque alpha channel, if the pixel has one).
struct PixelLayout {
  int redShift = 0;
  int greenShift = 8;
  int blueShift = 16;
  std::uint32_t opaque = 0;
  bool operator==(const PixelLayout&) const = default;
};

// TColor's own layout, $00BBGGRR, which a Bitmap holds.
inline constexpr PixelLayout kColourLayout{};
// The usual layout of desktops on little-endian machines: blue in the low byte.
inline constexpr PixelLayout kDesktopLayout{.redShift = 16, .greenShift = 8, .blueShift = 0};

constexpr std::uint32_t InLayout(TColor colour, const PixelLayout& layout) {
  return std::uint32_t{GetRValue(colour)} << layout.redShift |
         std::uint32_t{GetGValue(colour)} << layout.greenShift |
         std::uint32_t{GetBValue(colour)} << layout.blueShift | layout.opaque;
}

constexpr TColor FromLayout(std::uint32_t pixel, const PixelLayout& layout) {
  return RGB(std::uint8_t(pixel >> layout.redShift), std::uint8_t(pixel >> layout.greenShift),
             std::uint8_t(pixel >> layout.blueShift));
}

// Memory a window is composed in: height rows of width 32-bit pixels, stride pixels apart, in
// the given layout. It belongs to whoever handed it out (a window surface, or a Bitmap).
struct Frame {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;
  PixelLayout layout;
  // Whether the pixels may differ from the frame presented last, so the whole must be composed.
  bool fresh = true;
  // Whether the pixels stay where they are, as drawn, from one frame to the next of the same
  // size, so that a control may keep its pixels in them alone and draw there between frames.
  bool stable = true;

  std::uint32_t* Row(int y) const { return pixels + std::ptrdiff_t(y) * stride; }
};

}  // namespace toolkit
