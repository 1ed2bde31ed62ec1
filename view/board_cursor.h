// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "game/board.h"
#include "toolkit/controls.h"
#include "view/board_painter.h"

namespace view {

// The keyboard's cursor: four bars over the board image that frame one square.
using CursorEdges = std::array<toolkit::TPanel*, 4>;

// Makes the bars as children of the board image and gives them their look.
CursorEdges CreateCursorEdges(toolkit::TImage& board);
// The bars as they are made: flat, yellow, disabled, hidden and not yet placed.
void DescribeCursorEdges(const CursorEdges& edges);
// Puts the frame on its square and shows or hides it.
void PlaceCursorEdges(const CursorEdges& edges, const BoardGeometry& board, Square square,
                      bool shown);

}  // namespace view
