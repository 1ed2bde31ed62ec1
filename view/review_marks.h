// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "game/board.h"
#include "toolkit/canvas.h"
#include "view/board_painter.h"

namespace view {

// What review marks on the board for the move looked at: the square it was played on, and once
// the game is analysed the better square, if the move gave discs away, with the discs lost and
// whether the analysis solved them exactly or estimated them.
struct ReviewMarks {
  std::optional<Square> played;  // none for the start or a pass
  std::optional<Square> best;    // only when the move played lost discs
  int loss = 0;
  bool exact = false;
};

// A red dot in the middle of the played disc; a yellow ring on the better square, whole for an
// exact score and broken into dashes for an estimate; and the discs lost as "-n" (an estimate
// "≈-n") in black on a white label in the played square's upper left corner. The ring and the
// label stand out from the board in either look, for every kind of colour vision.
void DrawReviewMarks(toolkit::TCanvas& canvas, const BoardGeometry& board,
                     const ReviewMarks& marks);

}  // namespace view
