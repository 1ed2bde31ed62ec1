// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "game/board.h"

// Reversi as a player knows it, written apart from the game's own rules so that the fuzzing
// checks do not repeat the code they check.
namespace fuzz {

// The opponent discs a disc of side on (x, y) would turn; empty when (x, y) is no move.
std::vector<Square> Captured(const Grid& board, int x, int y, Disc side);
// The squares side may play on.
std::vector<Square> Moves(const Grid& board, Disc side);
// The board after side has played on (x, y).
Grid Played(Grid board, int x, int y, Disc side);
int Count(const Grid& board, Disc value);
// No disc of one colour, no empty square, or no move for either side.
bool IsFinished(const Grid& board);
// Whether a game is over at this position: at once when the board holds no empty square or no
// disc of a colour; where neither side can move, only once the side to move, offered Pass,
// has passed.
bool GameOverAt(const Grid& board, bool passOffered);

}  // namespace fuzz
