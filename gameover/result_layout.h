// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/geometry.h"

// Where the three result lines go on a square board image. They are laid out upright, centred
// across the image at 20 %, 40 % and 60 % of its height, and then turned 20° clockwise about
// the image's centre, text and all.

// 20° as the tilt of the text, clockwise on screen.
inline constexpr double kResultTilt = 0.3490658503988659;
// The escapement of the result font, degrees counter-clockwise.
inline constexpr float kResultFontAngle = -20.0f;

// The height of the result font's character cell for a board of this side.
int ResultFontHeight(int boardSide);
// How far the shadow lies right of the text; it lies twice as far down.
int ShadowOffset(int fontHeight);
// The top of line position n (2, 4 or 6) before the tilt.
int ResultLineTop(int n, int imageHeight);
// The left edge that centres a text of this width across the image.
int CentredTextX(int imageWidth, int textWidth);
// The point (x, y) turned 20° clockwise about (centre, centre).
toolkit::TPoint TiltAboutCentre(int x, int y, int centre);
