// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/board.h"
#include "toolkit/canvas.h"

// Marks that help find one's way on the board, in either look: the board's coordinates in the
// corners of its edge squares, and the last move's disc marked in its middle. They keep clear of
// the disc's circle and of the keyboard cursor's bars, so the painter draws discs as before.

// Whether the coordinates are large enough to read on squares of this size.
bool CoordinatesFit(int cellSize);

// The coordinates that belong to a square: its column's letter a–h in the top left corner of
// each square of the top row, its row's number 1–8 in the bottom left corner of each square of
// the left column. Nothing where they do not fit or on inner squares.
void DrawSquareCoordinates(toolkit::TCanvas& canvas, int cellSize, Square square,
                           toolkit::TColor colour);
// All of them, for the whole board.
void DrawCoordinates(toolkit::TCanvas& canvas, int cellSize, toolkit::TColor colour);

// A small square in the middle of the disc on square: the disc played last. colour is best the
// other side's disc colour.
void DrawLastMoveMark(toolkit::TCanvas& canvas, int cellSize, Square square,
                      toolkit::TColor colour);
