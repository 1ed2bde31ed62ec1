// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/game.h"
#include "ui/form1.h"

namespace fuzz {

// The position the board shows: the one looked at in review, or the game's.
inline game::Position ShownPosition(const TForm1& form) {
  if (form.Reviewing()) return form.Game.PositionAfter(*form.Game.Reviewed());
  return {.board = form.Game.Board(), .side = form.Game.SideToMove()};
}

}  // namespace fuzz
