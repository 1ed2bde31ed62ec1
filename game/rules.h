// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "game/board.h"

// A way a line of discs can run out from a square.
struct Direction {
  const char* name;
  int dx;
  int dy;
};

enum DirectionIndex {
  dirRight,
  dirLeft,
  dirDown,
  dirUp,
  dirDownRight,
  dirUpRight,
  dirDownLeft,
  dirUpLeft
};

inline constexpr std::array<Direction, 8> Directions{{{"Right", 1, 0},
                                                      {"Left", -1, 0},
                                                      {"Down", 0, 1},
                                                      {"Up", 0, -1},
                                                      {"DownRight", 1, 1},
                                                      {"UpRight", 1, -1},
                                                      {"DownLeft", -1, 1},
                                                      {"UpLeft", -1, -1}}};

// Squares from (x, y) to the edge of the board going in direction.
int StepsToEdge(int x, int y, const Direction& direction);
// Whether value is a disc of the side's opponent: any disc that is not the side's own.
bool IsOpponentDisc(std::int32_t value, int side);

// The board a game starts from: the centre discs, then count handicap discs of the given
// colour in the handicap corners (a count outside 1..4 places none).
Grid StartingBoard(std::int32_t handicapColour, int handicapCount);

struct DiscCounts {
  int black = 0;
  int white = 0;
  int empty = 0;
};
DiscCounts CountDiscs(const Grid& board);

// Whether a disc of the side's opponent lies in the 3 × 3 block around (x, y), clipped at the
// edges of the board. A quick test before IsLegalMove.
bool HasAdjacentOpponent(const Grid& board, int x, int y, int side);

// Whether a disc of side on (x, y) would capture along one direction: the next square holds an
// opponent disc and the first square past the opponent discs holds one of the side's own.
bool Flanks(const Grid& board, int x, int y, int side, const Direction& direction);
bool FlanksRight(const Grid& board, int x, int y, int side);
bool FlanksLeft(const Grid& board, int x, int y, int side);
bool FlanksDown(const Grid& board, int x, int y, int side);
bool FlanksUp(const Grid& board, int x, int y, int side);
bool FlanksDownRight(const Grid& board, int x, int y, int side);
bool FlanksUpRight(const Grid& board, int x, int y, int side);
bool FlanksDownLeft(const Grid& board, int x, int y, int side);
bool FlanksUpLeft(const Grid& board, int x, int y, int side);

// Whether a disc of side on (x, y) captures in any direction; (x, y) itself is not looked at.
bool IsLegalMove(const Grid& board, int x, int y, int side);
// Whether the side may play on (x, y): an empty square next to an opponent that captures.
bool IsPlayable(const Grid& board, int x, int y, int side);
// 1 on every square the side may play on, 0 elsewhere.
Grid LegalMoves(const Grid& board, int side);

// Paints the disc of side on (x, y) as it turns over.
using PaintDisc = std::function<void(int x, int y, int side)>;

// Turns the opponent discs that run out from (x, y) in one direction, nearest first, painting
// each just before it changes; stops at an empty square or a disc of the side.
void Flip(Grid& board, int x, int y, int side, const Direction& direction, const PaintDisc& paint);
void FlipRight(Grid& board, int x, int y, int side, const PaintDisc& paint);
void FlipLeft(Grid& board, int x, int y, int side, const PaintDisc& paint);
void FlipDown(Grid& board, int x, int y, int side, const PaintDisc& paint);
void FlipUp(Grid& board, int x, int y, int side, const PaintDisc& paint);
void FlipDownRight(Grid& board, int x, int y, int side, const PaintDisc& paint);
void FlipUpRight(Grid& board, int x, int y, int side, const PaintDisc& paint);
void FlipDownLeft(Grid& board, int x, int y, int side, const PaintDisc& paint);
void FlipUpLeft(Grid& board, int x, int y, int side, const PaintDisc& paint);

// Turns every line captured by a disc of side on (x, y), one direction after another; the
// square (x, y) itself is neither read nor written.
void FlipFrom(Grid& board, int x, int y, int side, const PaintDisc& paint);
