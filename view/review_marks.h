// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "game/board.h"
#include "toolkit/canvas.h"
#include "view/board_painter.h"

namespace view {

// What review marks on the board for the move looked at: the square it was played on, and once
// the game is analysed the better square, if any, with the discs the move gave away.
struct ReviewMarks {
  std::optional<Square> played;  // none for the start or a pass
  std::optional<Square> best;    // only when it differs from the move played
  int loss = 0;
};

// A red dot in the middle of the played disc, a yellow ring on the better square, and the discs
// lost as "-n" in red in the played square's upper left corner.
void DrawReviewMarks(toolkit::TCanvas& canvas, const BoardGeometry& board,
                     const ReviewMarks& marks);

}  // namespace view
