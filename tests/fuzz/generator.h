// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "tests/fuzz/event.h"
#include "tests/fuzz/split_mix.h"

namespace fuzz {

// The work areas a sequence is played on: common desktops, narrow ones, ones not wider than
// tall, and tiny ones.
inline constexpr toolkit::TPoint kWorkAreas[] = {{1920, 1040}, {1024, 738}, {1200, 1100},
                                                 {1001, 1000}, {800, 1000}, {300, 200},
                                                 {90, 60},     {1, 1}};

// Random user events, repeatable from a seed. Each event is chosen looking at the window, so
// that real games get played: legal squares are clicked often and Pass when it is offered,
// while the rest is noise of every kind, anywhere, with any button.
class EventGenerator {
 public:
  explicit EventGenerator(std::uint64_t seed) : random_(seed) {}

  Event Next(const TForm1& form);

 private:
  int Below(int n) { return random_.Below(n); }
  bool Chance(int percent) { return random_.Chance(percent); }
  int Between(int low, int high) { return random_.Between(low, high); }

  Event WorkArea();
  Event LegalSquare(const TForm1& form);
  Event Settings();
  Event Noise(const TForm1& form);
  Event PointerAnywhere(EventKind kind, const TForm1& form);
  Event OverBoard(const TForm1& form);
  toolkit::TMouseButton AnyButton();
  const char* AnyControl();

  SplitMix random_;
  bool placed_ = false;
};

}  // namespace fuzz
