// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "engine/engine.h"

namespace engine {

// What a level does: how deep it looks ahead, from how many empty squares on it plays the
// endgame perfectly, how often (in percent) it plays a random legal move instead of its best,
// and the most nodes one move may take, after which it plays the best move found so far. Every
// limit counts work, not time, so a level plays the same move on any machine.
struct LevelSettings {
  int depth;
  int exactEmpties;
  int randomPercent;
  std::uint64_t nodeBudget;
};

inline constexpr std::array<LevelSettings, kMaxLevel - kMinLevel + 1> kLevels{{
    {.depth = 1, .exactEmpties = 4, .randomPercent = 30, .nodeBudget = 100'000},
    {.depth = 2, .exactEmpties = 8, .randomPercent = 10, .nodeBudget = 1'000'000},
    {.depth = 4, .exactEmpties = 12, .randomPercent = 0, .nodeBudget = 4'000'000},
    {.depth = 6, .exactEmpties = 16, .randomPercent = 0, .nodeBudget = 12'000'000},
    {.depth = 8, .exactEmpties = 20, .randomPercent = 0, .nodeBudget = 40'000'000},
}};

inline const LevelSettings& SettingsOf(int level) {
  const int clamped = level < kMinLevel ? kMinLevel : level > kMaxLevel ? kMaxLevel : level;
  return kLevels[clamped - kMinLevel];
}

}  // namespace engine
