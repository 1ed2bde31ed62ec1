// SPDX-License-Identifier: GPL-3.0-or-later
// The window's pictures of the game: the board, the side to move with the two counts, the
// handicap preview and the keyboard's cursor, each painted by view/ from the model's values.
#include "ui/form1.h"
#include "view/board_cursor.h"
#include "view/board_painter.h"
#include "view/handicap_preview.h"
#include "view/status.h"

view::BoardGeometry TForm1::Geometry() const { return {.cellSize = cellSize_}; }

int TForm1::CellLeft(int column) const { return Geometry().CellLeft(column); }

int TForm1::CellTop(int row) const { return Geometry().CellTop(row); }

toolkit::TPoint TForm1::CellCentre(int column, int row) const {
  return Geometry().CellCentre(column, row);
}

void TForm1::SetCanvasColours(toolkit::TImage& image, toolkit::TColor pen, toolkit::TColor brush) {
  view::SetCanvasColours(image.Canvas(), pen, brush);
}

void TForm1::DrawCell(int x, int y, DrawKind kind) {
  if (look_.highContrast) {
    PaintContrastCell(x, y, kind);
    return;
  }
  view::DrawCell(Image1->Canvas(), Geometry(), x, y, kind);
}

// Refreshes the side-to-move disc and the two disc counts.
void TForm1::Action2Execute() {
  ShowStatus({.board = session_.Game().Board(), .side = session_.Game().SideToMove()});
}

void TForm1::ShowStatus(const game::GamePosition& position) {
  view::DrawSideIndicator(*Image3, position.side);
  const DiscCounts counts = CountDiscs(position.board);
  view::ShowCount(*Panel2, counts.black, toolkit::clBlack);
  view::ShowCount(*Panel3, counts.white, clWhiteDisc);
}

void TForm1::RadioGroup2Click() { DrawHandicapPreview(); }

void TForm1::RadioGroup3Click() { DrawHandicapPreview(); }

void TForm1::DrawHandicapPreview() {
  const game::StartSettings settings = SettingsOnPanel();
  view::DrawHandicapPreview(*Image2, settings.handicapColour, settings.handicapCount);
}

void TForm1::CreateBoardCursor() { CursorEdges = view::CreateCursorEdges(*Image1); }

void TForm1::DescribeBoardCursor() { view::DescribeCursorEdges(CursorEdges); }

// Shown on its square while it is called up and the board takes moves.
void TForm1::PlaceBoardCursor() {
  view::PlaceCursorEdges(CursorEdges, Geometry(), {cursorX_, cursorY_}, CursorOnBoard());
}

void TForm1::HideBoardCursor() {
  cursorShown_ = false;
  PlaceBoardCursor();
}

bool TForm1::BoardCursorVisible() const { return CursorOnBoard(); }

bool TForm1::CursorOnBoard() const {
  return cursorShown_ && session_.Begun() && session_.BoardTakesMoves();
}
