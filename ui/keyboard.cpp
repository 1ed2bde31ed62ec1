// SPDX-License-Identifier: GPL-3.0-or-later
// The game's keys. Each stands in for the mouse on a control, through the same events, so a key
// does exactly what the control would do and nothing where the control would do nothing.
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/form1.h"

using toolkit::ssCtrl;
using toolkit::ssNone;
using toolkit::TKey;

namespace {

enum class KeyCommand {
  MoveCursor,
  Play,
  Hint,
  Pass,
  Undo,
  Start,
  End,
  Review,
  Analyse,
  CostlyMove
};

struct KeyBinding {
  std::string_view key;
  unsigned shift = ssNone;
  KeyCommand command;
  int dx = 0, dy = 0;  // the cursor's step
  TForm1::ReviewStep step = TForm1::ReviewStep::Back;
};

// clang-format off
constexpr std::array<KeyBinding, 23> kKeyBindings{{
    {.key = "Left",         .command = KeyCommand::MoveCursor, .dx = -1},
    {.key = "Right",        .command = KeyCommand::MoveCursor, .dx = 1},
    {.key = "Up",           .command = KeyCommand::MoveCursor, .dy = -1},
    {.key = "Down",         .command = KeyCommand::MoveCursor, .dy = 1},
    {.key = "Return",       .command = KeyCommand::Play},
    {.key = "Keypad Enter", .command = KeyCommand::Play},
    {.key = "Space",        .command = KeyCommand::Play},
    {.key = "H",            .command = KeyCommand::Hint},
    {.key = "P",            .command = KeyCommand::Pass},
    {.key = "U",            .command = KeyCommand::Undo},
    {.key = "Z",            .shift = ssCtrl, .command = KeyCommand::Undo},
    {.key = "N",            .command = KeyCommand::Start},
    {.key = "F2",           .command = KeyCommand::Start},
    {.key = "Escape",       .command = KeyCommand::End},
    {.key = "Q",            .shift = ssCtrl, .command = KeyCommand::End},
    {.key = "PageUp",       .command = KeyCommand::Review, .step = TForm1::ReviewStep::Back},
    {.key = "PageDown",     .command = KeyCommand::Review, .step = TForm1::ReviewStep::Forward},
    {.key = "PageUp",       .shift = ssCtrl, .command = KeyCommand::Review, .step = TForm1::ReviewStep::ToStart},
    {.key = "PageDown",     .shift = ssCtrl, .command = KeyCommand::Review, .step = TForm1::ReviewStep::ToEnd},
    {.key = "Home",         .command = KeyCommand::Review, .step = TForm1::ReviewStep::ToStart},
    {.key = "End",          .command = KeyCommand::Review, .step = TForm1::ReviewStep::ToEnd},
    {.key = "F5",           .command = KeyCommand::Analyse},
    {.key = "M",            .command = KeyCommand::CostlyMove},
}};
// clang-format on

const KeyBinding* BindingOf(const TKey& key) {
  const auto found = std::ranges::find_if(
      kKeyBindings, [&key](const KeyBinding& b) { return key.Is(b.key, b.shift); });
  return found == kKeyBindings.end() ? nullptr : &*found;
}

bool LooksAtTheGame(KeyCommand command) {
  return command == KeyCommand::Review || command == KeyCommand::Analyse ||
         command == KeyCommand::CostlyMove;
}

// The keys that look at the game: from the first Start on, whatever the state of the game; they
// wait while a mouse button holds a control, and only the steps repeat.
bool ReviewKeyDown(TForm1& form, const KeyBinding& binding, const TKey& key) {
  if (form.CellSize == 0) return false;
  if (form.Grabbed() || (key.repeat && binding.command != KeyCommand::Review)) return true;
  if (binding.command == KeyCommand::Review) form.StepReview(binding.step);
  if (binding.command == KeyCommand::Analyse) form.AnalyseGame();
  if (binding.command == KeyCommand::CostlyMove) form.JumpToCostlyMove();
  return true;
}

}  // namespace

// While a game is on, the arrows and Return or Space work the board. Off the board the arrows
// and Space belong to the focused control, and Return is Start on the settings panel. A key held
// down repeats only the cursor's moves and the review's steps.
bool TForm1::FormKeyDown(const TKey& key) {
  const KeyBinding* binding = BindingOf(key);
  if (!binding) return false;
  const bool onBoard = Image1->TakesInput();
  if (binding->command == KeyCommand::MoveCursor) {
    if (onBoard) MoveCursor(binding->dx, binding->dy);
    return onBoard;
  }
  if (LooksAtTheGame(binding->command)) return ReviewKeyDown(*this, *binding, key);
  if (binding->command == KeyCommand::Play && !onBoard) {
    if (key.Is("Space") || !Panel4->TakesInput()) return false;
    return key.repeat || PressWithKey(*Button2);
  }
  if (key.repeat) return true;
  // A mouse button holding a control down lets the mouse press nothing else, and the keys that
  // stand for it wait as well, or Hint's marks would outlive the position they were drawn on;
  // Start and End apply in every state.
  const bool anyState =
      binding->command == KeyCommand::Start || binding->command == KeyCommand::End;
  if (Grabbed() && !anyState) return true;
  switch (binding->command) {
    case KeyCommand::Play:
      PlayCursorSquare();
      return true;
    case KeyCommand::Hint:
      return HoldWithKey(*Button5, key.name, false);
    case KeyCommand::Pass:
      return PressWithKey(*Button3);
    case KeyCommand::Undo:
      return PressWithKey(*Button6);
    case KeyCommand::Start:
      return PressWithKey(*Button2);
    case KeyCommand::End:
      return PressWithKey(*Button1);
    case KeyCommand::MoveCursor:
    case KeyCommand::Review:
    case KeyCommand::Analyse:
    case KeyCommand::CostlyMove:
      break;
  }
  return false;
}

// The first arrow calls the cursor up where it is; the next ones move it, up to the board's edge.
void TForm1::MoveCursor(int dx, int dy) {
  if (CursorShown) {
    CursorX = std::clamp(CursorX + dx, 1, BoardSize);
    CursorY = std::clamp(CursorY + dy, 1, BoardSize);
  }
  CursorShown = true;
  PlaceBoardCursor();
}

// A click on the centre of the cursor's square. The pointer has not moved, so the position it
// last left over the board is kept for its next click.
void TForm1::PlayCursorSquare() {
  if (!BoardCursorVisible()) return;
  const std::int32_t pointerX = MouseX, pointerY = MouseY;
  const toolkit::TPoint centre = CellCentre(CursorX, CursorY);
  if (Image1->OnMouseMove) Image1->OnMouseMove(centre.X, centre.Y);
  Image1->Click(centre.X, centre.Y);
  MouseX = pointerX;
  MouseY = pointerY;
}
