// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_game.h"

#include "view/palette.h"

// Runs the window without a real display: input goes in as pointer events, and results are read
// back from the form's session. The constructor depends on the members' declaration order, since
// the form takes the backend and the pointer driver takes the form.
BenchGame::BenchGame() : backend({0, 0, 1920, 1040}), form(backend), user(form) { form.Show(); }

void BenchGame::Click(toolkit::TControl& control) { user.Click(control); }

void BenchGame::SetPosition(const Grid& board, Disc side) {
  form.Session().PutPosition(board, side);
  ForEachSquare([&](int x, int y) { form.DrawCell(x, y, KindOf(board(x, y))); });
  form.Action2Execute();
  form.Action3Execute();
  form.Present();
}

void BenchGame::PointAt(int x, int y) {
  // Cell centres are relative to the board image, so its window offset is added to get window
  // coordinates.
  const toolkit::TRect board = form.Image1->WindowRect();
  const toolkit::TPoint centre = form.CellCentre(x, y);
  pointer_ = {board.Left + centre.X, board.Top + centre.Y};
  form.MouseMove(pointer_.X, pointer_.Y);
}

void BenchGame::ClickHere() {
  form.MouseDown(toolkit::mbLeft, pointer_.X, pointer_.Y);
  form.MouseUp(toolkit::mbLeft, pointer_.X, pointer_.Y);
}

int BenchGame::Discs(Disc side) const {
  int count = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  ForEachSquare([&](int x, int y) { count += form.Session().Game().Board()(x, y) == side; });
  return count;
}

Grid MostFlipsPosition(Disc rest) {
  Grid board;
  // Fill comes first because the lines below overwrite parts of it.
  board.Fill(rest);
  board(1, 1) = cvEmpty;
  for (int k = 2; k <= 7; ++k) board(k, 1) = board(1, k) = board(k, k) = cvWhite;
  board(8, 1) = board(1, 8) = board(8, 8) = cvBlack;
  return board;
}
