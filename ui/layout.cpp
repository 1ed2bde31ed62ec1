// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "ui/form1.h"

namespace {

// Space between Start and End, and between a strip's groups of controls.
constexpr int kGap = 8;

// Font heights are character cell heights taken from the side of the square controls. The
// toolkit is never handed a font below one pixel, which only tiny strips would give.
int CellHeight(double height) { return std::max(static_cast<int>(std::lround(height)), 1); }

void PlaceSquare(toolkit::TControl& control, int left, int top, int side, int fontHeight) {
  control.SetBounds(left, top, side, side);
  control.Font.SetHeight(fontHeight);
}

// Pass covers the four centre squares: two cells wide, centred on (centreX, centreY).
void PlacePass(TForm1& form, int centreX, int centreY, int side) {
  const int cell = form.CellSize;
  form.Button3->SetBounds(centreX - cell, centreY - cell, 2 * cell, 2 * cell);
  form.Button3->Font.SetHeight(CellHeight(side * 0.8));
}

// A window wider than tall: the controls stand in the strips left and right of the board.
// Strips too narrow to hold a control (W − H below 4) still get controls one pixel wide.
void LayOutBesideBoard(TForm1& form) {
  const int w = form.ClientWidth(), h = form.ClientHeight();
  const int v = std::max(form.Image1->Left() - 1, 1);
  const int font = CellHeight(v / 2.5);
  PlaceSquare(*form.Button5, 0, h - v, v, font);
  PlaceSquare(*form.Button6, form.Image1->Left() + form.Image1->Width(), form.Button5->Top(), v,
              font);
  form.Button2->SetTop((form.Image1->Height() - form.Panel1->Height()) / 2);
  form.Button1->SetTop(form.Button2->Top() + form.Button2->Height() + kGap);
  PlacePass(form, w / 2, h / 2, v);
  PlaceSquare(*form.Panel2, 0, 0, v, 2 * font);
  form.Panel2->Show();
  PlaceSquare(*form.Panel3, form.Button6->Left(), 0, v, 2 * font);
  form.Panel3->Show();
  form.Panel1->SetTop(form.Button2->Top());
  form.Panel1->SetLeft(w - form.Panel1->Width() - form.Button2->Left());
  form.Panel1->Show();
  // Start and End, then the side-to-move disc, move to the window's edge rather than into the
  // board; on narrow strips they may still overlap it.
  if (form.Button1->Left() + form.Button1->Width() > form.Image1->Left()) {
    form.Button1->SetLeft(0);
    form.Button2->SetLeft(0);
  }
  if (form.Image1->Left() + form.Image1->Width() > form.Panel1->Left()) {
    form.Panel1->SetLeft(w - form.Panel1->Width());
  }
}

// A window not wider than tall has no side strips, so Start leaves a strip below the board.
// The controls stand in one row just below the board: from the left edge the left strip's
// controls (Start over End, black count, Hint), mirrored from the right edge the right strip's
// (side-to-move disc, white count, Undo). Start and End keep their left edge; the squares take
// the strip's height unless the row would then be wider than the window.
void LayOutBelowBoard(TForm1& form) {
  const int w = form.ClientWidth(), h = form.ClientHeight();
  const int top = form.Image1->Top() + form.Image1->Height() + 1;
  const int edge = form.Button2->Left();
  const int group = edge + form.Button2->Width() + kGap;
  const int v = std::max(std::min(h - top, (w - 2 * group) / 4), 1);
  const int font = CellHeight(v / 2.5);
  form.Button2->SetTop(top);
  form.Button1->SetTop(top + form.Button2->Height() + kGap);
  PlaceSquare(*form.Panel2, group, top, v, 2 * font);
  PlaceSquare(*form.Button5, group + v, top, v, font);
  form.Panel1->SetTop(top);
  form.Panel1->SetLeft(w - form.Panel1->Width() - edge);
  PlaceSquare(*form.Panel3, form.Panel1->Left() - kGap - v, top, v, 2 * font);
  PlaceSquare(*form.Button6, form.Panel3->Left() - v, top, v, font);
  PlacePass(form, form.Image1->Left() + form.Image1->Width() / 2, form.Image1->Height() / 2, v);
  form.Panel1->Show();
  form.Panel2->Show();
  form.Panel3->Show();
}

}  // namespace

// Arranges the play-time controls around the board that Start has just placed.
void TForm1::Action5Execute() {
  if (ClientWidth() > ClientHeight()) {
    LayOutBesideBoard(*this);
  } else {
    LayOutBelowBoard(*this);
  }
}
