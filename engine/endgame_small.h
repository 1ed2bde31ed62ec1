// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/endgame_kernels.h"
#include "engine/engine.h"
#include "engine/search_control.h"

namespace engine {

// The most empty squares SolveSmall takes.
inline constexpr int kSmallEmpties = 5;

// The exact score of a position with 1 to kSmallEmpties empty squares when it lies inside
// (alpha, beta); otherwise a bound on the far side of the window that was crossed. No table and
// no move list: the empty squares are kept in a short array, tried in quadrants holding an odd
// number of them first, and each size of the array has a search of its own.
inline int SolveSmall(const Position& position, int alpha, int beta, SearchControl& control) {
  return ChosenKernels().solveSmall(position, alpha, beta, control);
}

}  // namespace engine
