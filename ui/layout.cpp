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
  const int cell = form.CellSize();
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

// The smallest shift along one axis that brings [start, start + size) inside [0, limit), or
// puts start at 0 when it is larger than that.
int ShiftInto(int start, int size, int limit) {
  if (start + size > limit) return std::max(limit - size, 0) - start;
  return start < 0 ? -start : 0;
}

toolkit::TRect BoundsOf(const toolkit::TControl& control) {
  return toolkit::Bounds(control.Left(), control.Top(), control.Width(), control.Height());
}

// The rectangle Start and End take together.
toolkit::TRect CommandsRect(const TForm1& form) {
  const toolkit::TRect start = BoundsOf(*form.Button2), end = BoundsOf(*form.Button1);
  return {std::min(start.Left, end.Left), std::min(start.Top, end.Top),
          std::max(start.Right, end.Right), std::max(start.Bottom, end.Bottom)};
}

// Start and End move together, End kept below Start, into the window; where the window is
// too small to hold both, each alone.
void KeepCommandsInside(TForm1& form, int w, int h) {
  toolkit::TControl* commands[] = {form.Button2, form.Button1};
  const toolkit::TRect both = CommandsRect(form);
  const int dx = ShiftInto(both.Left, both.Width(), w), dy = ShiftInto(both.Top, both.Height(), h);
  for (toolkit::TControl* command : commands) {
    const int left = command->Left() + dx, top = command->Top() + dy;
    command->SetBounds(left + ShiftInto(left, command->Width(), w),
                       top + ShiftInto(top, command->Height(), h), command->Width(),
                       command->Height());
  }
}

// The side-to-move disc, while on show, comes into the window and, when it lies over Start or
// End, moves just below them, above them or right of them, whichever first fits in the window.
// Where none does it stays, and Start and End are drawn over it.
void KeepSideToMoveClear(TForm1& form, int w, int h) {
  toolkit::TPanel& side = *form.Panel1;
  if (!form.Session().Begun()) return;
  side.SetBounds(side.Left() + ShiftInto(side.Left(), side.Width(), w),
                 side.Top() + ShiftInto(side.Top(), side.Height(), h), side.Width(), side.Height());
  const toolkit::TRect commands = CommandsRect(form);
  if (toolkit::Intersect(BoundsOf(side), commands).IsEmpty()) return;
  const toolkit::TPoint places[] = {{side.Left(), commands.Bottom + kGap},
                                    {side.Left(), commands.Top - kGap - side.Height()},
                                    {commands.Right + kGap, side.Top()}};
  const toolkit::TRect window{0, 0, w, h};
  for (const toolkit::TPoint place : places) {
    const toolkit::TRect moved = toolkit::Bounds(place.X, place.Y, side.Width(), side.Height());
    if (toolkit::Intersect(moved, window) == moved) {
      side.SetBounds(place.X, place.Y, side.Width(), side.Height());
      return;
    }
  }
}

}  // namespace

// Arranges the play-time controls around the board that Start has just placed.
void TForm1::Action5Execute() {
  if (ClientWidth() > ClientHeight()) {
    LayOutBesideBoard(*this);
  } else {
    LayOutBelowBoard(*this);
  }
  FormResize();
}

// Start and End are the only way to begin or to leave, so on a window too small for their
// places they come inside it, clear of the side-to-move disc. On every other window nothing
// moves.
void TForm1::FormResize() {
  KeepCommandsInside(*this, ClientWidth(), ClientHeight());
  KeepSideToMoveClear(*this, ClientWidth(), ClientHeight());
}
