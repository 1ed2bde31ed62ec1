// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "ui/form1.h"
#include "view/palette.h"

using toolkit::clBlack;
using toolkit::TColor;

namespace {
// The preview's 4 × 4 squares stand for board columns and rows 1, 4, 5 and 8; its corners,
// in the order handicap discs are given.
constexpr std::array<std::array<int, 2>, 4> kPreviewCorners{{{1, 1}, {4, 1}, {1, 4}, {4, 4}}};
}  // namespace

void TForm1::RadioGroup2Click() { DrawHandicapPreview(); }

void TForm1::RadioGroup3Click() { DrawHandicapPreview(); }

void TForm1::DrawHandicapPreview() {
  DrawPreviewBoard();
  const TColor colour = RadioGroup2->ItemIndex == 0 ? clBlack : clWhiteDisc;
  const int count = RadioGroup3->ItemIndex;
  if (count < 1 || count > 4) return;
  for (int n = 0; n < count; ++n)
    DrawPreviewDisc(kPreviewCorners[n][0], kPreviewCorners[n][1], colour);
}

void TForm1::DrawPreviewBoard() {
  SetCanvasColours(*Image2, clBoardGreen, clBoardGreen);
  Image2->Canvas().Rectangle(0, 0, Image2->Width(), Image2->Height());
  DrawPreviewDisc(3, 2, clBlack);
  DrawPreviewDisc(2, 3, clBlack);
  DrawPreviewDisc(2, 2, clWhiteDisc);
  DrawPreviewDisc(3, 3, clWhiteDisc);
}

void TForm1::DrawPreviewDisc(int i, int j, TColor colour) {
  const int q = Image2->Width() / 4;
  SetCanvasColours(*Image2, colour, colour);
  Image2->Canvas().Ellipse((i - 1) * q, (j - 1) * q, i * q, j * q);
}
