// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/bitmap.h"
#include "toolkit/colour.h"
#include "toolkit/geometry.h"

namespace toolkit {

// Which pixels a fill spreads over: those of one colour, or those of any other colour.
struct FillMatch {
  TColor colour = clBlack;
  bool same = false;  // true: the pixels of colour; false: the pixels of every other colour

  bool Takes(TColor pixel) const { return (pixel == colour) == same; }
};

// Paints every pixel that match takes and that reaches seed through 4-connected pixels it
// takes, judged on the bitmap as it was before the fill. Returns the box of the pixels it
// painted: empty when seed is off the bitmap or not taken.
TRect FillArea(Bitmap& bitmap, TPoint seed, const FillMatch& match, TColor paint);

}  // namespace toolkit
