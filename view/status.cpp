// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "ui/form1.h"
#include "view/palette.h"

using toolkit::clBlack;

// Refreshes the side-to-move disc and the two disc counts, which live only in the captions.
void TForm1::Action2Execute() {
  DrawSideIndicator();
  int black = 0, white = 0;
  for (int x = 1; x <= BoardSize; ++x) {
    for (int y = 1; y <= BoardSize; ++y) {
      if (Board(x, y) == cvBlack) ++black;
      if (Board(x, y) == cvWhite) ++white;
    }
  }
  Panel2->Font.SetColor(clBlack);
  Panel2->SetCaption(std::to_string(black));
  Panel3->Font.SetColor(clWhiteDisc);
  Panel3->SetCaption(std::to_string(white));
}

// A disc in the colour of the side to move, with a green rim; plain green for any other value.
void TForm1::DrawSideIndicator() {
  toolkit::TCanvas& canvas = Image3->Canvas();
  SetCanvasColours(*Image3, clBoardGreen, clBoardGreen);
  canvas.Rectangle(0, 0, Image3->Width(), Image3->Height());
  if (SideToMove == cvBlack) SetCanvasColours(*Image3, clBlack, clBlack);
  if (SideToMove == cvWhite) SetCanvasColours(*Image3, clWhiteDisc, clWhiteDisc);
  canvas.Ellipse(5, 5, Image3->Width() - 5, Image3->Height() - 5);
}
