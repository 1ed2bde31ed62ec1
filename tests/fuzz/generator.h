// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tests/fuzz/event.h"
#include "tests/fuzz/split_mix.h"

namespace fuzz {

// The work areas a sequence is played on, with how often each is chosen: common desktops, small
// ones most often (their boards are painted and checked the quickest), narrow ones, ones not
// wider than tall, and tiny ones.
struct WorkAreaChance {
  toolkit::TPoint area;
  int weight;
};
inline constexpr WorkAreaChance kWorkAreas[] = {
    {{1920, 1040}, 2}, {{1024, 738}, 2}, {{1200, 1100}, 1}, {{1001, 1000}, 1}, {{800, 1000}, 2},
    {{640, 480}, 5},   {{480, 360}, 5},  {{300, 200}, 2},   {{90, 60}, 1},     {{1, 1}, 1}};

// The highest level whose answers are waited for: the higher ones may search for minutes under
// the sanitizers, so their searches are only ever given up.
inline constexpr int kAwaitedLevel = 3;

// The keys the generator presses: every key of the game's key table, and a few keys the window
// does not know or with modifiers it does not expect.
const std::vector<std::string>& GeneratedKeys();

// Whether the game's analysis is asked for and waited for.
enum class Analyses { Asked, Left };

// Random user events, repeatable from a seed. Each event is chosen looking at the window, so
// that real games get played, against a person or the computer: legal squares are played often,
// with the mouse or the keyboard's cursor, Pass when it is offered, and the computer's answers
// are waited for, while the rest is noise of every kind: anywhere, with any button or key.
class EventGenerator {
 public:
  explicit EventGenerator(std::uint64_t seed, Analyses analyses = Analyses::Asked)
      : random_(seed), analyses_(analyses) {}

  Event Next(const TForm1& form);

 private:
  int Below(int n) { return random_.Below(n); }
  bool Chance(int percent) { return random_.Chance(percent); }
  int Between(int low, int high) { return random_.Between(low, high); }

  Event InGame(const TForm1& form);
  Event AfterGame(const TForm1& form);
  Event Beyond(const TForm1& form);
  Event Review(const TForm1& form);
  Event Paste(const TForm1& form);
  Event WorkArea();
  Event LegalSquare(const TForm1& form);
  Event LegalSquareByKeys(const TForm1& form);
  Event Settings(const TForm1& form);
  Event Noise(const TForm1& form);
  Event KeyNoise();
  Event TableKey(KeyCommand command);
  Event PointerAnywhere(EventKind kind, const TForm1& form);
  Event OverBoard(const TForm1& form);
  Event Keyed(EventKind kind, std::string key);
  toolkit::TMouseButton AnyButton();
  const char* AnyControl();
  int LowLevelItem();

  SplitMix random_;
  Analyses analyses_;
  bool placed_ = false;
  std::deque<Event> planned_;  // the rest of a move played with the keyboard
  std::string lastKeyDown_;    // what lets go of a control a key holds down
};

}  // namespace fuzz
