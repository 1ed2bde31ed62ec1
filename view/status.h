// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/board.h"
#include "toolkit/controls.h"

namespace view {

// A disc in the colour of the side to move on a green picture; plain green for any other value.
void DrawSideIndicator(toolkit::TImage& image, Disc side);

// A disc count as the caption of its panel, in the colour of its discs.
void ShowCount(toolkit::TPanel& panel, int count, toolkit::TColor colour);

}  // namespace view
