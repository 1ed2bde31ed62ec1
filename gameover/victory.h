// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gameover/result_text.h"
#include "toolkit/canvas.h"

namespace gameover {

// A laurel wreath on a board of side `size`, with the result text in yellow under it.
void DrawWreath(toolkit::TCanvas& canvas, int size, const ResultOnBoard& result);
// A flower spiral on a board of side `size`, under the result text in red.
void DrawFlower(toolkit::TCanvas& canvas, int size, const ResultOnBoard& result);

}  // namespace gameover
