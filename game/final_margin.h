// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/rules.h"

// Black's margin at the end of a game as the engine scores it: black's discs less white's, the
// empty squares counted for the winner (for neither side on a draw).
inline int BlackFinalMargin(const Grid& board) {
  const DiscCounts counts = CountDiscs(board);
  const int margin = counts.black - counts.white;
  return margin + (margin > 0 ? counts.empty : margin < 0 ? -counts.empty : 0);
}
