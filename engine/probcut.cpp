// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/probcut.h"

#include <iterator>

#include "engine/probcut_table.h"

namespace engine {

namespace {

// Finds the fit for a search by computing its row's place in kProbCutTable, which a compile-time
// check of the row order makes valid.
constexpr int kDepths = kProbCutMaxDepth - kProbCutMinDepth + 1;

// The table holds one row per phase and depth, phase by phase, depth by depth.
constexpr bool RowsInOrder() {
  if (std::size(kProbCutTable) != std::size_t(kProbCutPhases * kDepths)) return false;
  for (int phase = 0; phase < kProbCutPhases; ++phase) {
    for (int depth = kProbCutMinDepth; depth <= kProbCutMaxDepth; ++depth) {
      const ProbCutRow& row = kProbCutTable[phase * kDepths + depth - kProbCutMinDepth];
      if (row.minEmpties != kProbCutPhaseStarts[phase] || row.depth != depth) return false;
    }
  }
  return true;
}
static_assert(RowsInOrder());

}  // namespace

const ProbCutFit* ProbCutFitFor(int empties, int depth) {
  if (depth < kProbCutMinDepth || depth > kProbCutMaxDepth) return nullptr;
  for (int phase = 0; phase < kProbCutPhases; ++phase) {
    // Phase starts descend, so the first one reached is the right phase: 45 empties miss 51 but
    // reach 41, and depth 5 then reads row 1 * 8 + 5 - 3 = 10.
    if (empties >= kProbCutPhaseStarts[phase]) {
      const ProbCutRow& row = kProbCutTable[phase * kDepths + depth - kProbCutMinDepth];
      // The slope must be positive because MidgameSearch::ProbCut divides by it without turning
      // its inequalities round.
      return row.fit.sigma > 0 && row.fit.slope > 0 ? &row.fit : nullptr;
    }
  }
  return nullptr;
}

}  // namespace engine
