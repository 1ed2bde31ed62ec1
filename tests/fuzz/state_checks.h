// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "tests/fuzz/invariants.h"

// Checks of the window's state as it stands, whatever event led there.
namespace fuzz {

// Once a game has started, the count captions are the counts of the position shown.
std::optional<Broken> CheckCounts(const TForm1& form);
// While a game is on: the legal-move map and the Pass offer follow the rules, Hint can be
// pressed. Once it is over: the position is final and Pass, Hint and Undo are disabled.
std::optional<Broken> CheckPlayState(const TForm1& form);
// While a game is on, the computer searches exactly while it is to move, and not in review.
std::optional<Broken> CheckComputerTurn(const TForm1& form);
// While the board takes moves, the middle of each square shows the disc of the position shown,
// or the felt, or a mark: Hint's on a legal move while they show, the last move's, the review's
// dot on the move looked at; its corner shows the felt. All in the look asked for, where the
// help, the score graph and the coach's scores leave the board to be seen.
std::optional<Broken> CheckPicture(const TForm1& form, bool marksShown);

}  // namespace fuzz
