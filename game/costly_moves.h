// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/moves.h"

namespace game {

// The plies of the moves that gave discs away, in the order the costliest-move key visits them:
// black's costliest, white's costliest, black's next, and so on, one side's list going on alone
// once the other's is done. Each side's moves are ranked by the discs they lost, exact where the
// analysis solved them; of equal losses an exact one comes before an estimate, then the earlier
// move. Passes count as plies, so the first mover plays the even plies.
std::vector<std::size_t> CostlyMoveOrder(const std::vector<std::optional<MoveAnalysis>>& analysis,
                                         Disc firstMover);

}  // namespace game
