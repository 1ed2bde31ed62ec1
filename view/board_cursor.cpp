// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cursor: a yellow frame just inside the grid lines of its square, made of four
// bars over the board image. The bars are disabled, so the pointer passes through them to the
// board, and moving them repaints only the squares they leave and reach.
#include "view/board_cursor.h"

#include <algorithm>

namespace view {

namespace {

constexpr toolkit::TColor kCursorColour = toolkit::clYellow;
constexpr const char* kEdgeNames[] = {"CursorTop", "CursorBottom", "CursorLeft", "CursorRight"};

}  // namespace

CursorEdges CreateCursorEdges(toolkit::TImage& board) {
  CursorEdges edges{};
  for (std::size_t i = 0; i < edges.size(); ++i) {
    edges[i] = board.Add<toolkit::TPanel>(kEdgeNames[i]);
  }
  DescribeCursorEdges(edges);
  return edges;
}

void DescribeCursorEdges(const CursorEdges& edges) {
  for (toolkit::TPanel* edge : edges) {
    edge->BevelOuter = toolkit::bvNone;
    edge->SetColor(kCursorColour);
    edge->SetEnabled(false);
    edge->Hide();
    edge->SetBounds(0, 0, 0, 0);
  }
}

// The frame keeps clear of the square's outline (as wide as its pen) and of its disc, which
// starts a tenth of the square in.
void PlaceCursorEdges(const CursorEdges& edges, const BoardGeometry& board, Square square,
                      bool shown) {
  const int cellSize = board.cellSize;
  const int inset = std::max(cellSize / 40, 2);
  const int bar = std::max(cellSize / 20, 1);
  const int left = board.CellLeft(square.x) + inset, top = board.CellTop(square.y) + inset;
  const int side = std::max(cellSize - 2 * inset, 2 * bar);
  edges[0]->SetBounds(left, top, side, bar);
  edges[1]->SetBounds(left, top + side - bar, side, bar);
  edges[2]->SetBounds(left, top + bar, bar, side - 2 * bar);
  edges[3]->SetBounds(left + side - bar, top + bar, bar, side - 2 * bar);
  for (toolkit::TPanel* edge : edges) edge->SetVisible(shown);
}

}  // namespace view
