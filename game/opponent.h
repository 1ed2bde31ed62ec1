// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

// Who sits across the board from the person at the mouse.
enum class OpponentKind { Person, ComputerWhite, ComputerBlack };

inline constexpr int kDefaultLevel = 3;

// The opponent chosen on the settings panel or the command line; the seed makes the computer's
// play repeatable.
struct OpponentChoice {
  OpponentKind opponent = OpponentKind::Person;
  int level = kDefaultLevel;
  std::uint64_t seed = 0;
};
