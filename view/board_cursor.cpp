// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cursor: a yellow frame just inside the grid lines of its square, made of four
// bars over the board image. The bars are disabled, so the pointer passes through them to the
// board, and moving them repaints only the squares they leave and reach.
#include <algorithm>

#include "ui/form1.h"

namespace {

constexpr toolkit::TColor kCursorColour = toolkit::clYellow;
constexpr const char* kEdgeNames[] = {"CursorTop", "CursorBottom", "CursorLeft", "CursorRight"};

}  // namespace

void TForm1::CreateBoardCursor() {
  for (std::size_t i = 0; i < CursorEdges.size(); ++i) {
    CursorEdges[i] = Image1->Add<toolkit::TPanel>(kEdgeNames[i]);
  }
  DescribeBoardCursor();
}

// The bars as they are made: flat, yellow, disabled, hidden and not yet placed.
void TForm1::DescribeBoardCursor() {
  for (toolkit::TPanel* edge : CursorEdges) {
    edge->BevelOuter = toolkit::bvNone;
    edge->SetColor(kCursorColour);
    edge->SetEnabled(false);
    edge->Hide();
    edge->SetBounds(0, 0, 0, 0);
  }
}

// The frame keeps clear of the square's outline (as wide as its pen) and of its disc, which
// starts a tenth of the square in.
void TForm1::PlaceBoardCursor() {
  const bool shown = CursorShown && CellSize > 0 && Image1->Enabled();
  const int inset = std::max(CellSize / 40, 2);
  const int bar = std::max(CellSize / 20, 1);
  const int left = CellLeft(CursorX) + inset, top = CellTop(CursorY) + inset;
  const int side = std::max(CellSize - 2 * inset, 2 * bar);
  CursorEdges[0]->SetBounds(left, top, side, bar);
  CursorEdges[1]->SetBounds(left, top + side - bar, side, bar);
  CursorEdges[2]->SetBounds(left, top + bar, bar, side - 2 * bar);
  CursorEdges[3]->SetBounds(left + side - bar, top + bar, bar, side - 2 * bar);
  for (toolkit::TPanel* edge : CursorEdges) edge->SetVisible(shown);
}

bool TForm1::BoardCursorVisible() const { return CursorEdges[0]->Visible(); }
