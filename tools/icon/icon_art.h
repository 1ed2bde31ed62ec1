// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"

// The game's icons for the desktop's icon theme, all of one design: a corner of a board in its
// starting position, four green squares framed in black with rounded outer corners, white
// discs with a grey rim top-left and bottom-right, black discs top-right and bottom-left.

// A picture with an alpha value for each of its pixels, row by row: 0 transparent … 255 opaque.
struct ThemeIcon {
  toolkit::Bitmap picture;
  std::vector<std::uint8_t> alpha;
};

inline constexpr int kSmallestDrawnIcon = 48;
inline constexpr int kLargestIcon = 1024;

// The icon at side × side: 16 and 32 are the program's own pictures, other multiples of 16 from
// kSmallestDrawnIcon to kLargestIcon the design drawn at that size; nothing for any other side.
// Outside the rounded corners the icon is transparent, at their edge partly so.
std::optional<ThemeIcon> DrawThemeIcon(int side);

// The design as SVG, for every size: the 32-pixel picture's proportions in a 32 × 32 view box.
std::string ScalableIconSvg();
// The symbolic icon the desktop draws in the colour of its text: the four discs alone, white
// ones as rings, in one colour on a 16 × 16 view box.
std::string SymbolicIconSvg();
