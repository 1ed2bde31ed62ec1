// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "game/rules.h"
#include "ui/form1.h"
#include "view/palette.h"

using toolkit::clBlack;

// Refreshes the side-to-move disc and the two disc counts, which live only in the captions.
void TForm1::Action2Execute() {
  DrawSideIndicator();
  const DiscCounts counts = CountDiscs(Board);
  Panel2->Font.SetColor(clBlack);
  Panel2->SetCaption(std::to_string(counts.black));
  Panel3->Font.SetColor(clWhiteDisc);
  Panel3->SetCaption(std::to_string(counts.white));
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
