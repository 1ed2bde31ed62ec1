// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "gameover/result_lines.h"
#include "toolkit/canvas.h"

// The dark shadow under each line of the result text, $00BBGGRR.
inline constexpr toolkit::TColor clShadow = 0x333333;

namespace gameover {

// The result as the game-over screen tells it, and the size of the board image it is told on.
struct ResultOnBoard {
  ResultLines lines;
  int width = 0;
  int height = 0;
};

// Writes the three lines over the board in a large font tilted 20° clockwise, each over its dark
// shadow. The brush is left as the caller set it (clear, so the letters get no background box).
void DrawResultText(toolkit::TCanvas& canvas, const ResultOnBoard& result, toolkit::TColor colour);

}  // namespace gameover
