// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "gameover/font_angle.h"
#include "gameover/result_layout.h"
#include "gameover/result_lines.h"
#include "ui/form1.h"
#include "view/palette.h"

// Writes the score, the winner and the word for the result over the board, in a large font
// tilted 20° clockwise, each line over its dark shadow. The canvas is Image1's; the brush is
// left as the caller set it (clear, so the letters get no background box).
void TForm1::DrawResultText(toolkit::TCanvas& canvas, toolkit::TColor colour) {
  const ResultWords words{TextVs, RadioGroup1->Items[0], RadioGroup1->Items[1], TextVictory,
                          TextDraw};
  const ResultLines lines = BuildResultLines(Panel2->Caption(), Panel3->Caption(), words);

  // The height first: it makes an upright font, which the angle then turns.
  canvas.Font.SetHeight(ResultFontHeight(Image1->Height()));
  SetFontAngle(canvas.Font, kResultFontAngle);

  const auto drawTiltedLine = [&](int x, int y, const std::string& text) {
    const toolkit::TPoint at = TiltAboutCentre(x, y, Image1->Width() / 2);
    canvas.Font.SetColor(clShadow);
    const int h = ShadowOffset(canvas.Font.Height());
    canvas.TextOut(at.X + h, at.Y + 2 * h, text);
    canvas.Font.SetColor(colour);
    canvas.TextOut(at.X, at.Y, text);
  };
  const auto drawLine = [&](int n, const std::string& text) {
    const int y = ResultLineTop(n, Image1->ClientHeight());
    const int x = CentredTextX(Image1->ClientWidth(), canvas.TextWidth(text));
    drawTiltedLine(x, y, text);
  };
  drawLine(2, lines.score);
  drawLine(4, lines.winner);
  drawLine(6, lines.result);
}
