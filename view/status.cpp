// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/status.h"

#include <string>

#include "view/board_painter.h"
#include "view/palette.h"

namespace view {

// The disc has a green rim: the picture's edge is painted first and the disc keeps clear of it.
void DrawSideIndicator(toolkit::TImage& image, Disc side) {
  toolkit::TCanvas& canvas = image.Canvas();
  SetCanvasColours(canvas, clBoardGreen, clBoardGreen);
  canvas.Rectangle(0, 0, image.Width(), image.Height());
  if (side == cvBlack) SetCanvasColours(canvas, toolkit::clBlack, toolkit::clBlack);
  if (side == cvWhite) SetCanvasColours(canvas, clWhiteDisc, clWhiteDisc);
  canvas.Ellipse(5, 5, image.Width() - 5, image.Height() - 5);
}

void ShowCount(toolkit::TPanel& panel, int count, toolkit::TColor colour) {
  panel.Font.SetColor(colour);
  panel.SetCaption(std::to_string(count));
}

}  // namespace view
