// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/result_text.h"

#include <string>

#include "gameover/font_angle.h"
#include "gameover/result_layout.h"

namespace gameover {

// Sets up the font once, then sends the three lines through two helpers: one centres a line by its
// measured width, the other tilts its starting point and draws it twice.
void DrawResultText(toolkit::TCanvas& canvas, const ResultOnBoard& result, toolkit::TColor colour) {
  // The height first: it makes an upright font, which the angle then turns.
  canvas.Font.SetHeight(ResultFontHeight(result.height));
  SetFontAngle(canvas.Font, kResultFontAngle);

  const auto drawTiltedLine = [&](int x, int y, const std::string& text) {
    const toolkit::TPoint at = TiltAboutCentre(x, y, result.width / 2);
    canvas.Font.SetColor(clShadow);
    const int h = ShadowOffset(canvas.Font.Height());
    // The offset is added after the tilt, so the shadow falls down and right on the screen, not
    // along the slanted text. It is drawn first so that the coloured text covers it.
    canvas.TextOut(at.X + h, at.Y + 2 * h, text);
    canvas.Font.SetColor(colour);
    canvas.TextOut(at.X, at.Y, text);
  };
  const auto drawLine = [&](int n, const std::string& text) {
    const int y = ResultLineTop(n, result.height);
    const int x = CentredTextX(result.width, canvas.TextWidth(text));
    drawTiltedLine(x, y, text);
  };
  drawLine(2, result.lines.score);
  drawLine(4, result.lines.winner);
  drawLine(6, result.lines.result);
}

}  // namespace gameover
