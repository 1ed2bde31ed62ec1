// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/colour.h"

// The game's own colours, as $00BBGGRR.
inline constexpr toolkit::TColor clWhiteDisc = 0xDDDDDD;   // white discs and the white count
inline constexpr toolkit::TColor clBoardGreen = 0x007700;  // felt, erasures, small pictures
inline constexpr toolkit::TColor clShadow = 0x333333;      // shadow of the result text

// What DrawCell paints on a square. The two disc kinds equal the cell values and sides.
inline constexpr int dkBlack = 0;
inline constexpr int dkWhite = 1;
inline constexpr int dkFrame = 2;
inline constexpr int dkHint = 3;
inline constexpr int dkErase = 4;

// Distance from the top and left edges of the board image to the grid.
inline constexpr int BoardMargin = 10;
