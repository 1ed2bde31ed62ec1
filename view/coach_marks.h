// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

#include "game/board.h"
#include "toolkit/canvas.h"
#include "view/board_painter.h"

namespace view {

// A legal move's score as the coach shows it: the final margin it leads to for the side to move.
struct CoachMark {
  Square square;
  int score = 0;
  bool exact = false;
};

// Writes each score on its square, on a label that reads on any board: an exact score in white
// on black ("+4"), an estimate in black on white with "≈" before it ("≈+4"); the best moves'
// labels framed in yellow.
void DrawCoachMarks(toolkit::TCanvas& canvas, const BoardGeometry& board,
                    std::span<const CoachMark> marks);

}  // namespace view
