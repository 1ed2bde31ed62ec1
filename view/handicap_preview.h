// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/board.h"
#include "toolkit/controls.h"

namespace view {

// The settings panel's small picture of the board's corners and centre: the four centre discs
// and count handicap discs of the given colour (none for a count outside 1..4).
void DrawHandicapPreview(toolkit::TImage& image, Disc colour, int count);

}  // namespace view
