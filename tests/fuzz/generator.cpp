// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/generator.h"

#include <array>
#include <iterator>
#include <vector>

namespace fuzz {

namespace {

// Every control of the window but End, which ends a sequence and is chosen on its own.
constexpr std::array<const char*, 18> kControls{
    "Image1",  "Button2", "Panel1", "Image3",      "Panel2",      "Panel3",
    "Button3", "Panel4",  "Label1", "RadioGroup1", "RadioGroup2", "RadioGroup3",
    "Button4", "Panel5",  "Image2", "Button5",     "Button6",     "Form1"};
constexpr std::array<const char*, 3> kGroups{"RadioGroup1", "RadioGroup2", "RadioGroup3"};

// Pointer positions this far outside the window are still given.
constexpr int kOutside = 60;
constexpr int kFarOutside = 100000;

Event Named(EventKind kind, std::string control, toolkit::TMouseButton button = toolkit::mbLeft,
            int a = 0) {
  return {kind, std::move(control), button, a, 0};
}

Event At(EventKind kind, int x, int y, toolkit::TMouseButton button = toolkit::mbLeft) {
  return {kind, {}, button, x, y};
}

bool InWindow(const TForm1& form, const toolkit::TControl& control) {
  const toolkit::TRect place = control.WindowRect();
  return place.Right <= form.Width() && place.Bottom <= form.Height();
}

}  // namespace

Event EventGenerator::Next(const TForm1& form) {
  if (!placed_) {
    placed_ = true;
    return WorkArea();
  }
  // A user lets go of a button sooner or later; until then the window hears no other button.
  if (form.Grabbed() && Chance(40))
    return Named(EventKind::Release, form.Grabbed()->Name(), AnyButton());
  const bool started = form.CellSize > 0;
  const bool playing = started && form.Image1->Enabled();
  // A window shrunk away from the board, or from Start, is given room again now and then.
  const toolkit::TControl& wanted =
      playing ? static_cast<const toolkit::TControl&>(*form.Image1) : *form.Button2;
  if (!InWindow(form, wanted) && Chance(20)) return WorkArea();
  if (playing && form.Button3->Visible() && Chance(60)) return Named(EventKind::Click, "Button3");
  if (playing && Chance(70)) return LegalSquare(form);
  if (!started && Chance(45)) return Settings();
  if (started && !playing && Chance(30)) return Named(EventKind::Click, "Button2");
  return Noise(form);
}

Event EventGenerator::WorkArea() {
  const toolkit::TPoint area = kWorkAreas[Below(int(std::size(kWorkAreas)))];
  return At(EventKind::WorkArea, area.X, area.Y);
}

Event EventGenerator::LegalSquare(const TForm1& form) {
  std::vector<Square> moves;
  ForEachSquare([&](int x, int y) {
    if (form.MoveMap(x, y)) moves.push_back({x, y});
  });
  if (moves.empty()) return Noise(form);
  const Square move = moves[std::size_t(Below(int(moves.size())))];
  return At(EventKind::Square, move.x, move.y);
}

Event EventGenerator::Settings() {
  if (Chance(40)) return Named(EventKind::Click, "Button2");
  if (Chance(10)) return Named(EventKind::Click, "Button4");
  return Named(EventKind::Select, kGroups[std::size_t(Below(3))], toolkit::mbLeft, Below(5));
}

Event EventGenerator::Noise(const TForm1& form) {
  const int roll = Below(100);
  if (roll < 14) return PointerAnywhere(EventKind::Move, form);
  if (roll < 24) return PointerAnywhere(EventKind::Down, form);
  if (roll < 34) return PointerAnywhere(EventKind::Up, form);
  if (roll < 37) return Named(EventKind::Leave, {});
  if (roll < 49) return Named(EventKind::Click, AnyControl());
  if (roll < 56) return Named(EventKind::Press, AnyControl(), AnyButton());
  if (roll < 63) return Named(EventKind::Release, AnyControl(), AnyButton());
  if (roll < 69)
    return Named(Chance(50) ? EventKind::Press : EventKind::Release, "Button5", AnyButton());
  if (roll < 74) return Named(EventKind::Click, "Button6");
  if (roll < 75) return Named(EventKind::Click, Chance(50) ? "Button2" : "Button3");
  if (roll < 81) return At(EventKind::Square, Between(0, 9), Between(0, 9));
  if (roll < 86) return OverBoard(form);
  if (roll < 90)
    return Named(EventKind::Select, kGroups[std::size_t(Below(3))], toolkit::mbLeft,
                 Between(-1, 5));
  if (roll < 92) return WorkArea();
  if (roll < 95) return Named(EventKind::Click, "Button4");
  if (roll < 99) return Named(EventKind::Click, "Button5");
  return Chance(25) ? Named(EventKind::Click, "Button1") : Named(EventKind::Leave, {});
}

// Anywhere in the window or around it, now and then very far away.
Event EventGenerator::PointerAnywhere(EventKind kind, const TForm1& form) {
  if (Chance(3)) {
    return At(kind, Between(-kFarOutside, kFarOutside), Between(-kFarOutside, kFarOutside),
              AnyButton());
  }
  return At(kind, Between(-kOutside, form.Width() + kOutside),
            Between(-kOutside, form.Height() + kOutside), AnyButton());
}

// On the board image or just around it, with the margins and the far strip as likely as the
// squares.
Event EventGenerator::OverBoard(const TForm1& form) {
  const toolkit::TRect board = form.Image1->WindowRect();
  const int x = Chance(50) ? Between(-2, 12) : Between(-2, board.Width() + 2);
  const int y = Chance(50) ? board.Height() - Between(-2, 12) : Between(-2, board.Height() + 2);
  const EventKind kind =
      Chance(50) ? EventKind::Move : (Chance(50) ? EventKind::Down : EventKind::Up);
  return At(kind, board.Left + x, board.Top + y, AnyButton());
}

toolkit::TMouseButton EventGenerator::AnyButton() {
  const int roll = Below(10);
  return roll < 6 ? toolkit::mbLeft : roll < 8 ? toolkit::mbRight : toolkit::mbMiddle;
}

const char* EventGenerator::AnyControl() {
  return kControls[std::size_t(Below(int(kControls.size())))];
}

}  // namespace fuzz
