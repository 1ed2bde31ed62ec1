// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/costly_moves.h"

#include <algorithm>

namespace game {

// Splits the plies that lost discs by parity, ranks each half, puts black's half first and
// interleaves the two.
std::vector<std::size_t> CostlyMoveOrder(const std::vector<std::optional<MoveAnalysis>>& analysis,
                                         Disc firstMover) {
  std::vector<std::size_t> bySide[2];  // the first mover's plies, then the other side's
  for (std::size_t ply = 0; ply < analysis.size(); ++ply) {
    // Only plies with an analysis get in, so the comparator can dereference without checking.
    if (analysis[ply] && analysis[ply]->loss > 0) bySide[ply % 2].push_back(ply);
  }
  const auto costlier = [&analysis](std::size_t a, std::size_t b) {
    const MoveAnalysis &first = *analysis[a], &second = *analysis[b];
    if (first.loss != second.loss) return first.loss > second.loss;
    return first.exact && !second.exact;
  };
  // Plies were added in ascending order, so stability alone leaves full ties in playing order.
  for (std::vector<std::size_t>& plies : bySide) std::ranges::stable_sort(plies, costlier);
  // Parity separates first mover from second, not colours: when white began, black's plies sit in
  // bySide[1].
  if (firstMover != cvBlack) std::swap(bySide[0], bySide[1]);
  std::vector<std::size_t> order;
  // Running to the longer size keeps the tail: three black plies and one white give black, white,
  // black, black.
  for (std::size_t i = 0; i < std::max(bySide[0].size(), bySide[1].size()); ++i) {
    for (const std::vector<std::size_t>& plies : bySide) {
      if (i < plies.size()) order.push_back(plies[i]);
    }
  }
  return order;
}

}  // namespace game
