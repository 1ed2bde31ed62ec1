// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>
#include <initializer_list>

#include "gameover/result_layout.h"
#include "toolkit/colour.h"

// Pixel tests for the game-over screen on a square board of side S.
namespace game_over_probe {

using toolkit::TColor;

// The wreath's leaf colours: lime, then 16 more red and blue for every leaf.
inline bool IsLeafColour(TColor c) {
  const int r = toolkit::GetRValue(c), b = toolkit::GetBValue(c);
  return toolkit::GetGValue(c) == 0xFF && r == b && r % 0x10 == 0 && r <= 0xF0;
}
inline bool IsYellowInk(TColor c) {
  return toolkit::GetRValue(c) > 0xC0 && toolkit::GetGValue(c) > 0xC0 &&
         toolkit::GetBValue(c) < 0x40;
}
inline bool IsRedInk(TColor c) {
  return toolkit::GetRValue(c) > 0xC0 && toolkit::GetGValue(c) < 0x40 &&
         toolkit::GetBValue(c) < 0x40;
}

inline double DistanceFromCentre(int x, int y, int side) {
  const double c = side / 2;
  return std::hypot(x - c, y - c);
}

// Whether (x, y) may carry ink of the result lines: turned back 20° about the centre, it lies
// within a few pixels of the rows one of the three lines and their shadows take.
inline bool InTextBand(int x, int y, int side) {
  const double c = side / 2, dx = x - c, dy = y - c;
  const double upright = c - dx * std::sin(kResultTilt) + dy * std::cos(kResultTilt);
  const int height = ResultFontHeight(side);
  const int margin = 8 + 2 * ShadowOffset(height);
  for (const int n : {2, 4, 6}) {
    const int top = ResultLineTop(n, side);
    if (upright >= top - margin && upright <= top + height + margin) return true;
  }
  return false;
}

}  // namespace game_over_probe
