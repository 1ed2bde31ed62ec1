// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/result_layout.h"

#include <cmath>

#include "gameover/rounding.h"

// Turns the board image's size into the font height, shadow offset and text positions, in whole
// pixels.
int ResultFontHeight(int boardSide) { return RoundHalfEven(boardSide / 6.0); }

int ShadowOffset(int fontHeight) { return RoundHalfEven(fontHeight / 35.0); }

int ResultLineTop(int n, int imageHeight) { return RoundHalfEven(n * imageHeight / 10.0); }

int CentredTextX(int imageWidth, int textWidth) { return (imageWidth - textWidth) / 2; }

toolkit::TPoint TiltAboutCentre(int x, int y, int centre) {
  // As y grows downward, this turns clockwise on screen: a point 100 right of the centre lands 94
  // right and 34 below.
  const double cosine = std::cos(kResultTilt), sine = std::sin(kResultTilt);
  const int dx = x - centre, dy = y - centre;
  return {RoundHalfEven((dx * cosine + centre) - dy * sine),
          RoundHalfEven((dx * sine + centre) + dy * cosine)};
}
