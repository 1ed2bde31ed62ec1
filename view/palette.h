// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "game/board.h"
#include "toolkit/colour.h"

// The game's own colours, as $00BBGGRR.
inline constexpr toolkit::TColor clWhiteDisc = 0xDDDDDD;   // white discs and the white count
inline constexpr toolkit::TColor clBoardGreen = 0x007700;  // felt, erasures, small pictures

// What DrawCell paints on a square. The two disc kinds equal the cell values and sides.
enum DrawKind : std::int32_t { dkBlack = 0, dkWhite = 1, dkFrame = 2, dkHint = 3, dkErase = 4 };

// What shows a cell: its disc, or an erasure where it is empty.
constexpr DrawKind KindOf(Disc cell) { return cell == cvEmpty ? dkErase : DrawKind(cell); }

// Distance from the top and left edges of the board image to the grid.
inline constexpr int BoardMargin = 10;

// The side of a square on a board image of the given side: the grid fills it but for a margin
// on each side.
constexpr int CellSizeFor(int boardSide) { return (boardSide - 2 * BoardMargin) / BoardSize; }
