// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/headless_backend.h"
#include "toolkit/keys.h"
#include "toolkit/pointer_driver.h"
#include "ui/form1.h"

// The real window on the headless backend, shown on a work area and driven as a user would.
class GameFixture {
 public:
  explicit GameFixture(int width = 1920, int height = 1040)
      : backend({0, 0, width, height}), form(std::make_unique<TForm1>(backend)), user(*form) {
    form->Show();
  }

  void Click(toolkit::TControl* control) { user.Click(*control); }
  void Start() { Click(form->Button2); }
  void Hover(int x, int y) { user.MoveTo(*form->Image1, x, y); }
  // Hovers over the centre of square (x, y), then clicks the board there.
  void Square(int x, int y) {
    const toolkit::TPoint centre = form->CellCentre(x, y);
    Hover(centre.X, centre.Y);
    ClickBoardAt(centre.X, centre.Y);
  }
  // Presses and releases the left button at (x, y) in the board image's pixels.
  void ClickBoardAt(int x, int y) {
    const toolkit::TRect board = form->Image1->WindowRect();
    form->MouseDown(toolkit::mbLeft, board.Left + x, board.Top + y);
    form->MouseUp(toolkit::mbLeft, board.Left + x, board.Top + y);
  }
  // Presses and lets go a key written as "Return" or "Ctrl+Z"; KeyDown and KeyUp do each half.
  void Key(std::string_view text) {
    KeyDown(text);
    KeyUp(text);
  }
  void KeyDown(std::string_view text) { form->KeyDown(*toolkit::ParseKey(text)); }
  void KeyUp(std::string_view text) { form->KeyUp(*toolkit::ParseKey(text)); }
  // The cue names requested so far, in order.
  std::vector<std::string> Cues() {
    std::vector<std::string> names;
    for (const auto& request : backend.Audio().Requests()) names.push_back(request.label);
    return names;
  }
  toolkit::TColor BoardPixel(int x, int y) const { return form->Image1->Picture().Pixel(x, y); }
  toolkit::TColor WindowPixel(int x, int y) const { return form->Framebuffer().Pixel(x, y); }

  toolkit::HeadlessBackend backend;
  std::unique_ptr<TForm1> form;
  toolkit::PointerDriver user;
};

// Puts a position on the board of a started game, then runs the status refresh and the turn
// check as after any change of the board.
inline void SetPosition(GameFixture& game, const Grid& board, Disc side) {
  game.form->Session().PutPosition(board, side);
  game.form->Action2Execute();
  game.form->Action3Execute();
  game.form->Present();
}
