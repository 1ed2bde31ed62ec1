// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/handicap_preview.h"

#include <array>

#include "view/board_painter.h"
#include "view/palette.h"

using toolkit::clBlack;
using toolkit::TColor;
using toolkit::TImage;

namespace view {

namespace {

// The preview's 4 × 4 squares stand for board columns and rows 1, 4, 5 and 8; its corners,
// in the order handicap discs are given.
constexpr std::array<std::array<int, 2>, 4> kPreviewCorners{{{1, 1}, {4, 1}, {1, 4}, {4, 4}}};

// Columns and rows count from 1. Both are measured by the width, so the picture has to be square
// for the discs to fit: at 80 pixels, (3, 2) spans 40 to 60 across and 20 to 40 down.
void DrawPreviewDisc(TImage& image, int i, int j, TColor colour) {
  const int q = image.Width() / 4;
  SetCanvasColours(image.Canvas(), colour, colour);
  image.Canvas().Ellipse((i - 1) * q, (j - 1) * q, i * q, j * q);
}

void DrawPreviewBoard(TImage& image) {
  SetCanvasColours(image.Canvas(), clBoardGreen, clBoardGreen);
  // Covers the discs of the previous preview, so lowering the count leaves none behind.
  image.Canvas().Rectangle(0, 0, image.Width(), image.Height());
  DrawPreviewDisc(image, 3, 2, clBlack);
  DrawPreviewDisc(image, 2, 3, clBlack);
  DrawPreviewDisc(image, 2, 2, clWhiteDisc);
  DrawPreviewDisc(image, 3, 3, clWhiteDisc);
}

}  // namespace

void DrawHandicapPreview(TImage& image, Disc colour, int count) {
  DrawPreviewBoard(image);
  const TColor disc = colour == cvBlack ? clBlack : clWhiteDisc;
  // Keeps n within the four corners; the centre discs are already drawn by then.
  if (count < 1 || count > 4) return;
  for (int n = 0; n < count; ++n)
    DrawPreviewDisc(image, kPreviewCorners[n][0], kPreviewCorners[n][1], disc);
}

}  // namespace view
