// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace toolkit {

// A 24-bit colour held as $00BBGGRR: red in the low byte, blue in the third.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor{red} | (TColor{green} << 8) | (TColor{blue} << 16);
}
constexpr std::uint8_t GetRValue(TColor colour) { return colour & 0xFF; }
constexpr std::uint8_t GetGValue(TColor colour) { return (colour >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(TColor colour) { return (colour >> 16) & 0xFF; }

// The toolkit's named colours.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clGray = 0x808080;

// System colours of the desktop theme the controls are drawn in.
inline constexpr TColor clBtnFace = 0xF0F0F0;
inline constexpr TColor clBtnText = 0x000000;
inline constexpr TColor clWindowText = 0x000000;
inline constexpr TColor clBtnHighlight = 0xFFFFFF;
inline constexpr TColor clBtnShadow = 0xA0A0A0;
inline constexpr TColor cl3DDkShadow = 0x696969;
inline constexpr TColor clGrayText = 0x6D6D6D;

}  // namespace toolkit
