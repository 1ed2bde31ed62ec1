// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// What a cell holds: a disc or nothing. A side (the player to move) uses the two disc codes.
enum Disc : std::int32_t { cvBlack = 0, cvWhite = 1, cvEmpty = 2 };

// The side across the board from side: black for white, white for black.
constexpr Disc Opponent(Disc side) { return side == cvWhite ? cvBlack : cvWhite; }

inline constexpr int BoardSize = 8;

// An 8 × 8 map from squares to cells addressed (x, y): x the column 1..8 from the left, y the
// row 1..8 from the top.
template <class Cell>
class SquareMap {
 public:
  Cell& operator()(int x, int y) { return cells_[Index(x, y)]; }
  Cell operator()(int x, int y) const { return cells_[Index(x, y)]; }
  void Fill(Cell value) { cells_.fill(value); }
  bool operator==(const SquareMap&) const = default;

 private:
  static std::size_t Index(int x, int y) { return std::size_t((x - 1) * BoardSize + (y - 1)); }
  std::array<Cell, BoardSize * BoardSize> cells_{};
};

// The board and its undo copy.
using Grid = SquareMap<Disc>;
// Whether the side to move may play on each square.
using MoveGrid = SquareMap<bool>;

struct Square {
  int x;
  int y;
  bool operator==(const Square&) const = default;
};

// A Square is (column, row) from 1, as the window, the rules and SquareMap address it. The
// engine, board texts and records number the squares 0 … 63 in reading order instead, row by
// row from a1 to h8: square n is (n mod 8 + 1, n div 8 + 1).
constexpr int SquareIndex(Square square) { return (square.y - 1) * BoardSize + (square.x - 1); }
constexpr Square SquareOf(int index) { return {index % BoardSize + 1, index / BoardSize + 1}; }

// A square's name, "a1" … "h8": its column's letter and its row's digit.
constexpr char ColumnLetter(int x) { return char('a' + x - 1); }
constexpr char RowDigit(int y) { return char('0' + y); }
inline std::string SquareName(Square square) {
  return {ColumnLetter(square.x), RowDigit(square.y)};
}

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
  Disc value;
};

// The four centre discs every game starts from: white upper left and lower right.
inline constexpr std::array<Placement, 4> InitialDiscs{
    {{{4, 4}, cvWhite}, {{5, 5}, cvWhite}, {{5, 4}, cvBlack}, {{4, 5}, cvBlack}}};

// The corners that handicap discs take, in the order they are given.
inline constexpr std::array<Square, 4> HandicapCorners{{{1, 1}, {8, 1}, {1, 8}, {8, 8}}};
