// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// A cell holds a disc or nothing; a side (the player to move) uses the disc codes.
inline constexpr std::int32_t cvBlack = 0;
inline constexpr std::int32_t cvWhite = 1;
inline constexpr std::int32_t cvEmpty = 2;

inline constexpr int BoardSize = 8;

// An 8 × 8 grid of numbers addressed (x, y): x the column 1..8 from the left, y the row 1..8
// from the top. Used for the board, its undo copy and the map of legal moves.
class Grid {
 public:
  std::int32_t& operator()(int x, int y) { return cells_[Index(x, y)]; }
  std::int32_t operator()(int x, int y) const { return cells_[Index(x, y)]; }
  void Fill(std::int32_t value) { cells_.fill(value); }
  bool operator==(const Grid&) const = default;

 private:
  static std::size_t Index(int x, int y) { return std::size_t((x - 1) * BoardSize + (y - 1)); }
  std::array<std::int32_t, BoardSize * BoardSize> cells_{};
};

struct Square {
  int x;
  int y;
  bool operator==(const Square&) const = default;
};

// Visits every square with x in the outer loop and y in the inner one: the order in which
// whole-board passes look at squares and repaint them.
template <class Visit>
void ForEachSquare(Visit visit) {
  for (int x = 1; x <= BoardSize; ++x) {
    for (int y = 1; y <= BoardSize; ++y) visit(x, y);
  }
}

struct Placement {
  Square square;
  std::int32_t value;
};

// The four centre discs every game starts from: white upper left and lower right.
inline constexpr std::array<Placement, 4> InitialDiscs{
    {{{4, 4}, cvWhite}, {{5, 5}, cvWhite}, {{5, 4}, cvBlack}, {{4, 5}, cvBlack}}};

// The corners that handicap discs take, in the order they are given.
inline constexpr std::array<Square, 4> HandicapCorners{{{1, 1}, {8, 1}, {1, 8}, {8, 8}}};
