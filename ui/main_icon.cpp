// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_icon.h"

#include <array>
#include <string_view>

using toolkit::Bitmap;
using toolkit::TColor;

namespace {

// The sixteen colours of the classic icon palette, indexed by one hex digit.
constexpr std::array<TColor, 16> kPalette{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// A corner of a board in its starting position: a green square cut into four by black lines,
// white discs top-left and bottom-right, black discs top-right and bottom-left. One palette
// digit a pixel: 0 black, 2 green, 8 grey (the shaded rim of a white disc), f white.
constexpr std::array<std::string_view, 32> kLarge{
    "00000000000000000000000000000000", "02222222222222200222222222222220",
    "022222ffff2222200222220000222220", "0222ffffffff22200222000000002220",
    "022fffffffff82200220000000000220", "022fffffffff82200220000000000220",
    "02fffffffffff8200200000000000020", "02fffffffffff8200200000000000020",
    "02fffffffffff8200200000000000020", "02fffffffffff8200200000000000020",
    "022fffffffff82200220000000000220", "022fffffffff82200220000000000220",
    "022288ffff8822200222000000002220", "02222288882222200222220000222220",
    "02222222222222200222222222222220", "00000000000000000000000000000000",
    "00000000000000000000000000000000", "02222222222222200222222222222220",
    "0222220000222220022222ffff222220", "02220000000022200222ffffffff2220",
    "0220000000000220022fffffffff8220", "0220000000000220022fffffffff8220",
    "020000000000002002fffffffffff820", "020000000000002002fffffffffff820",
    "020000000000002002fffffffffff820", "020000000000002002fffffffffff820",
    "0220000000000220022fffffffff8220", "0220000000000220022fffffffff8220",
    "0222000000002220022288ffff882220", "02222200002222200222228888222220",
    "02222222222222200222222222222220", "00000000000000000000000000000000",
};

constexpr std::array<std::string_view, 16> kSmall{
    "0000000000000000", "0222222002222220", "022ff22002200220", "02ffff2002000020",
    "02fff82002000020", "0228822002200220", "0222222002222220", "0000000000000000",
    "0000000000000000", "0222222002222220", "02200220022ff220", "0200002002ffff20",
    "0200002002fff820", "0220022002288220", "0222222002222220", "0000000000000000",
};

constexpr int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

template <std::size_t N>
constexpr bool IsSquarePicture(const std::array<std::string_view, N>& rows) {
  for (std::string_view row : rows) {
    if (row.size() != N) return false;
    for (char digit : row) {
      if (DigitValue(digit) < 0) return false;
    }
  }
  return true;
}
static_assert(IsSquarePicture(kLarge) && IsSquarePicture(kSmall));

template <std::size_t N>
Bitmap Decode(const std::array<std::string_view, N>& rows) {
  const int side = int(N);
  Bitmap picture(side, side);
  for (std::size_t y = 0; y < N; ++y) {
    for (std::size_t x = 0; x < N; ++x) {
      picture.SetPixel(int(x), int(y), kPalette[std::size_t(DigitValue(rows[y][x]))]);
    }
  }
  return picture;
}

}  // namespace

Bitmap MainIconLarge() { return Decode(kLarge); }

Bitmap MainIconSmall() { return Decode(kSmall); }
