// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/board.h"
#include "toolkit/canvas.h"
#include "toolkit/colour.h"

// The high-contrast look of the board: a dark board with light grid lines; every disc ringed in
// white, a black disc black inside its ring, a white disc white with a black circle inside its
// ring; legal moves marked by a yellow cross; the last move by a small square of the other
// side's colour. Each of them stands out from the board at least 7:1, and none relies on
// colour alone.
inline constexpr toolkit::TColor clContrastBoard = toolkit::RGB(0, 0, 80);
inline constexpr toolkit::TColor clContrastGrid = toolkit::RGB(176, 176, 176);
inline constexpr toolkit::TColor clContrastMark = toolkit::clYellow;
inline constexpr toolkit::TColor clContrastLabel = toolkit::clWhite;

// What one square shows in the high-contrast look.
struct ContrastSquare {
  Disc cell = cvEmpty;
  bool legalMark = false;    // the side to move may play here, and the marks are asked for
  bool lastMove = false;     // the disc here was played last
  bool coordinates = false;  // an edge square shows its coordinates
};

// Paints the whole board image in the board's colour; the squares come after.
void FillContrastBoard(toolkit::TCanvas& canvas, int width, int height);

// Paints a square whole: board, grid lines, coordinates, disc and marks. Only that square's
// pixels change, and the lines it shares with its neighbours are painted as before.
void PaintContrastSquare(toolkit::TCanvas& canvas, int cellSize, Square square,
                         const ContrastSquare& look);
