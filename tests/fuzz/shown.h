// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/game.h"
#include "ui/form1.h"

namespace fuzz {

// The position the board shows: the one looked at in review, or the game's.
inline game::GamePosition ShownPosition(const TForm1& form) {
  if (form.Session().Reviewing())
    return form.Session().Game().PositionAfter(*form.Session().Game().Reviewed());
  return {.board = form.Session().Game().Board(), .side = form.Session().Game().SideToMove()};
}

}  // namespace fuzz
