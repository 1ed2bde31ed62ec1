// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which the costliest-move key visits the moves of an analysed game.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/costly_moves.h"

namespace {

using Analysed = std::vector<std::optional<MoveAnalysis>>;

// Builds small analyses by hand and checks the ply order that CostlyMoveOrder returns for them.
// The best move is the same everywhere, since the cases differ only in loss, exactness, ply and
// first mover.
std::optional<MoveAnalysis> Lost(int loss, bool exact) {
  return MoveAnalysis{.best = PlayedMove::At(1, 1), .loss = loss, .exact = exact};
}

struct OrderCase {
  const char* name;
  Analysed analysis;
  Disc firstMover;
  std::vector<std::size_t> order;
};

}  // namespace

// Loss ranks before exactness, which only settles ties. In the second case black's even plies sort
// to 2, 4, 0 and white's to 5, 1; taking them in turn gives 2, 5, 4, 1, 0. Ply 3 lost nothing and
// is left out.
TEST(CostlyMoveOrder, BlackAndWhiteInTurnCostliestFirstExactBeforeEstimates) {
  const std::optional<MoveAnalysis> none;
  const OrderCase cases[] = {
      {"nothing lost", {Lost(0, true), Lost(0, false), none}, cvBlack, {}},
      {"by loss, black first",
       {Lost(2, true), Lost(1, true), Lost(5, true), Lost(0, true), Lost(3, true), Lost(4, false)},
       cvBlack,
       {2, 5, 4, 1, 0}},
      {"white moved first: black's plies are the odd ones",
       {Lost(6, true), Lost(1, true), Lost(2, true), Lost(3, true)},
       cvWhite,
       {3, 0, 1, 2}},
      {"of equal losses the exact one first, then the earlier",
       {Lost(4, false), none, Lost(4, true), none, Lost(4, false), none},
       cvBlack,
       {2, 0, 4}},
      {"a side with more costly moves goes on alone",
       {Lost(1, true), Lost(9, false), Lost(3, true), none, Lost(2, true)},
       cvBlack,
       {2, 1, 4, 0}},
      {"unanalysed moves are left out", {none, Lost(2, true), none}, cvBlack, {1}},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(game::CostlyMoveOrder(c.analysis, c.firstMover), c.order) << c.name;
  }
}
