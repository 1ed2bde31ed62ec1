// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/board.h"
#include "toolkit/headless_backend.h"
#include "toolkit/pointer_driver.h"
#include "ui/form1.h"

// The real window on the headless backend at a 1920 × 1040 work area, driven through its
// pointer events as a user would drive it; every event ends with the window's present.
class BenchGame {
 public:
  BenchGame();

  // Clicks the centre of a control.
  void Click(toolkit::TControl& control);
  void StartGame() { user.Click(*form.Button2); }
  // Shows a position on a started game's board, painted square by square as play would have
  // left it, then runs the status refresh and the turn check for the side to move.
  void SetPosition(const Grid& board, Disc side);
  // Puts the pointer over the centre of a board square.
  void PointAt(int x, int y);
  // Presses and releases the left button where the pointer is.
  void ClickHere();
  int Discs(Disc side) const;

  toolkit::HeadlessBackend backend;
  TForm1 form;
  toolkit::PointerDriver user;

 private:
  toolkit::TPoint pointer_;
};

// Black to move at the top-left corner turns three lines of six white discs: the row, the
// column and the long diagonal. Every other square holds rest.
Grid MostFlipsPosition(Disc rest);
// The squares of MostFlipsPosition that the move turns.
inline constexpr int kMostFlips = 18;
