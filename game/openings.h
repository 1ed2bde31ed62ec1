// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/moves.h"

namespace game {

// A named opening: its moves from the usual start, black first, written as "c4e3f6e6f5" with the
// first move c4, and the public list the name and the moves come from.
struct NamedOpening {
  std::string_view moves;
  std::string_view name;
  std::string_view source;
};

// Every named opening the game knows.
std::span<const NamedOpening> NamedOpenings();

// The name of the longest named opening that the first moves of a game from the usual start,
// black first, follow ("Tiger", "Rose", ...), whichever of the four equal first moves began it;
// nothing for a game from another start or one whose moves follow no named opening. A pass
// ends the opening.
std::optional<std::string_view> OpeningOf(const StartPosition& start,
                                          const std::vector<PlayedMove>& moves);

}  // namespace game
