// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "engine/engine.h"

namespace engine {

// What a level does: how deep it looks ahead, from how many empty squares on it plays the
// endgame perfectly, and how often (in percent) it plays a random legal move instead of its
// best. Two node budgets bound a move: one for the look-ahead, one for the exact solve; once a
// budget is spent the level plays the best move found so far. Every limit counts work, not time,
// so a level plays the same move on any machine. A look-ahead node costs about three times a
// solver node (it scores its leaves), hence the smaller look-ahead budgets.
struct LevelSettings {
  int depth;
  int exactEmpties;
  int randomPercent;
  std::uint64_t searchNodes;
  std::uint64_t solveNodes;
};

// clang-format off
inline constexpr std::array<LevelSettings, kMaxLevel - kMinLevel + 1> kLevels{{
    {.depth = 1,  .exactEmpties = 4,  .randomPercent = 30, .searchNodes = 100'000,   .solveNodes = 100'000},
    {.depth = 3,  .exactEmpties = 8,  .randomPercent = 5,  .searchNodes = 500'000,   .solveNodes = 1'000'000},
    {.depth = 4,  .exactEmpties = 12, .randomPercent = 0,  .searchNodes = 1'000'000, .solveNodes = 3'000'000},
    {.depth = 6,  .exactEmpties = 16, .randomPercent = 0,  .searchNodes = 2'000'000, .solveNodes = 8'000'000},
    {.depth = 16, .exactEmpties = 22, .randomPercent = 0,  .searchNodes = 3'000'000, .solveNodes = 48'000'000},
    {.depth = 20, .exactEmpties = 24, .randomPercent = 0,  .searchNodes = 12'000'000, .solveNodes = 160'000'000},
}};
// clang-format on

// The level whose look-ahead the game analysis takes beyond the reach of its exact solves: the
// strongest that still scores a whole game's moves in a few seconds.
inline constexpr int kAnalysisLevel = 5;

inline const LevelSettings& SettingsOf(int level) {
  const int clamped = level < kMinLevel ? kMinLevel : level > kMaxLevel ? kMaxLevel : level;
  return kLevels[clamped - kMinLevel];
}

}  // namespace engine
