// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <functional>

#include "game/board.h"

// A way a line of discs can run out from a square.
struct Direction {
  const char* name;
  int dx;
  int dy;
};

namespace direction {
inline constexpr Direction Right{"Right", 1, 0};
inline constexpr Direction Left{"Left", -1, 0};
inline constexpr Direction Down{"Down", 0, 1};
inline constexpr Direction Up{"Up", 0, -1};
inline constexpr Direction DownRight{"DownRight", 1, 1};
inline constexpr Direction UpRight{"UpRight", 1, -1};
inline constexpr Direction DownLeft{"DownLeft", -1, 1};
inline constexpr Direction UpLeft{"UpLeft", -1, -1};
}  // namespace direction

using DirectionOrder = std::array<Direction, 8>;

// The order in which a move is tried for a capture; the first that holds decides.
inline constexpr DirectionOrder LegalMoveOrder{
    direction::Right,     direction::Left,     direction::Down,    direction::Up,
    direction::DownRight, direction::DownLeft, direction::UpRight, direction::UpLeft};

// The order in which a move turns its captured lines over: up-right and down-left change places
// against LegalMoveOrder.
inline constexpr DirectionOrder FlipOrder{
    direction::Right,     direction::Left,    direction::Down,     direction::Up,
    direction::DownRight, direction::UpRight, direction::DownLeft, direction::UpLeft};

// Squares from (x, y) to the edge of the board going in direction.
int StepsToEdge(int x, int y, const Direction& direction);
// Whether value is a disc of the side's opponent.
bool IsOpponentDisc(Disc value, Disc side);

// The board a game starts from: the centre discs, then count handicap discs of the given
// colour in the handicap corners (a count outside 1..4 places none).
Grid StartingBoard(Disc handicapColour, int handicapCount);

struct DiscCounts {
  int black = 0;
  int white = 0;
  int empty = 0;
};
DiscCounts CountDiscs(const Grid& board);

// Whether a disc of the side's opponent lies in the 3 × 3 block around (x, y), clipped at the
// edges of the board. A quick test before IsLegalMove.
bool HasAdjacentOpponent(const Grid& board, int x, int y, Disc side);

// Whether a disc of side on (x, y) would capture along one direction: the next square holds an
// opponent disc and the first square past the opponent discs holds one of the side's own.
bool Flanks(const Grid& board, int x, int y, Disc side, const Direction& direction);

// Whether a disc of side on (x, y) captures in any direction; (x, y) itself is not looked at.
bool IsLegalMove(const Grid& board, int x, int y, Disc side);
// Whether the side may play on (x, y): an empty square next to an opponent that captures.
bool IsPlayable(const Grid& board, int x, int y, Disc side);
// The squares the side may play on.
MoveGrid LegalMoves(const Grid& board, Disc side);

// Paints the disc of side on (x, y) as it turns over.
using PaintDisc = std::function<void(int x, int y, Disc side)>;

// Turns the opponent discs that run out from (x, y) in one direction, nearest first, painting
// each just before it changes; stops at an empty square or a disc of the side.
void Flip(Grid& board, int x, int y, Disc side, const Direction& direction, const PaintDisc& paint);

// Turns every line captured by a disc of side on (x, y), one direction after another; the
// square (x, y) itself is neither read nor written.
void FlipFrom(Grid& board, int x, int y, Disc side, const PaintDisc& paint);
