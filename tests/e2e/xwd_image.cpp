// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/xwd_image.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The fields of the file header we use, by their index among its 32-bit big-endian words.
enum HeaderWord {
  // In bytes. The colour entries start at this offset, which can lie beyond the fixed words.
  kHeaderSize = 0,
  kFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kVisualClass = 13,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColourCount = 19,
  // The number of fixed words, not an index: a file needs at least 25 * 4 = 100 bytes.
  kHeaderWords = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4, kDirectColor = 5;
constexpr std::size_t kColourEntrySize = 12;

// The caller makes sure that at + 3 is inside bytes. Each byte is widened before its shift, since
// a byte of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t BigEndianWord(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16 |
         std::uint32_t(bytes[at + 2]) << 8 | std::uint32_t(bytes[at + 3]);
}

// Joins a pixel's bytes in the image's own order: 11 22 33 (hex) gives 0x112233 with the most
// significant first, otherwise 0x332211.
std::uint32_t PixelAt(const unsigned char* p, int bytesPerPixel, bool mostSignificantFirst) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytesPerPixel; ++i) {
    const int shift = mostSignificantFirst ? 8 * (bytesPerPixel - 1 - i) : 8 * i;
    value |= std::uint32_t(p[i]) << shift;
  }
  return value;
}

// One channel of a pixel scaled to 0 … 255.
std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
  // An empty mask has no lowest bit to shift down to, and top would be 0, a division by zero.
  if (mask == 0) return 0;
  const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
  const std::uint32_t top = mask >> std::countr_zero(mask);
  // Scales by the mask's own range, rounding down: under mask 0xF800 top is 31, so a value of 16
  // becomes 131. An 8-bit channel comes out unchanged.
  return std::uint8_t(value * 255 / top);
}

}  // namespace

std::optional<toolkit::Bitmap> ReadXwd(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  // A file that can't be opened yields no bytes and so ends here too, with the same message.
  if (bytes.size() < kHeaderWords * 4) {
    error = path + ": not an xwd file";
    return std::nullopt;
  }
  std::array<std::uint32_t, kHeaderWords> h{};
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = BigEndianWord(bytes, i * 4);

  const int bytesPerPixel = int(h[kBitsPerPixel] / 8);
  // With these two visual classes the masks pick the channels straight out of the pixel.
  const bool colourByMasks = h[kVisualClass] == kTrueColor || h[kVisualClass] == kDirectColor;
  if (h[kFormat] != kZPixmap || !colourByMasks || (bytesPerPixel != 3 && bytesPerPixel != 4)) {
    error = path + ": only true-colour screenshots of 24 or 32 bits a pixel are read";
    return std::nullopt;
  }
  const std::size_t width = h[kWidth], height = h[kHeight], stride = h[kBytesPerLine];
  // The colour entries aren't used but lie between header and pixels, so they must be skipped: 256
  // of them take 3072 bytes.
  const std::size_t start = h[kHeaderSize] + h[kColourCount] * kColourEntrySize;
  // Rows may be padded, so stride can exceed the bytes of the pixels, as with 5 pixels of 3 bytes
  // in a 16-byte row, but can't be less.
  if (stride < width * std::size_t(bytesPerPixel) || bytes.size() < start + height * stride) {
    error = path + ": the image is cut short";
    return std::nullopt;
  }

  toolkit::Bitmap image{int(width), int(height)};
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      const unsigned char* p = &bytes[start + y * stride + x * std::size_t(bytesPerPixel)];
      const std::uint32_t pixel = PixelAt(p, bytesPerPixel, h[kByteOrder] == 1);
      image.SetPixel(int(x), int(y),
                     toolkit::RGB(Channel(pixel, h[kRedMask]), Channel(pixel, h[kGreenMask]),
                                  Channel(pixel, h[kBlueMask])));
    }
  }
  return image;
}
