// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's bitboard rules against the game's square-by-square rules: legal moves, the
// discs each move turns, passes and the end of the game, on every position of many games.
#include <gtest/gtest.h>

#include <random>

#include "engine/bitboard.h"
#include "engine/position_text.h"
#include "game/rules.h"
#include "tests/engine/grid_conversion.h"

namespace {

using engine::Bitboard;
using engine::Position;
using grid_conversion::SquareOf;
using grid_conversion::ToPosition;
using grid_conversion::ToSquares;

// Checks every square of one position: the legal moves, and for each legal move the board the
// game leaves behind. Returns the game's legal moves.
Bitboard ExpectSameMovesAndFlips(const Grid& board, Disc side) {
  const Position position = ToPosition(board, side);
  const Bitboard gameMoves = ToSquares(LegalMoves(board, side));
  EXPECT_EQ(engine::LegalMoves(position), gameMoves)
      << engine::PositionText(position, side == cvBlack);
  ForEachSquare([&](int x, int y) {
    if (!(gameMoves & engine::SquareBit(SquareOf(x, y)))) return;
    Grid after = board;
    after(x, y) = side;
    FlipFrom(after, x, y, side, [](int, int, Disc) {});
    const Position expected = ToPosition(after, Opponent(side));
    const Position actual = engine::AfterMove(position, SquareOf(x, y));
    EXPECT_EQ(actual.own, expected.own) << engine::PositionText(position, side == cvBlack)
                                        << " move " << engine::SquareName(SquareOf(x, y));
    EXPECT_EQ(actual.other, expected.other);
  });
  return gameMoves;
}

// Plays random legal moves until neither side can move, checking each position, and checks
// that the engine sees the end exactly where the game does. Returns the number of positions.
int PlayCheckedGame(Grid board, Disc side, std::mt19937_64& random) {
  int positions = 0;
  for (;;) {
    ++positions;
    Bitboard moves = ExpectSameMovesAndFlips(board, side);
    const Position position = ToPosition(board, side);
    if (moves == 0) {
      const bool opponentMoves = ToSquares(LegalMoves(board, Opponent(side))) != 0;
      EXPECT_EQ(engine::IsGameOver(position), !opponentMoves);
      if (!opponentMoves) {
        const DiscCounts counts = CountDiscs(board);
        const int own = side == cvBlack ? counts.black : counts.white;
        const int other = side == cvBlack ? counts.white : counts.black;
        const int winnerBonus = own > other ? counts.empty : own < other ? -counts.empty : 0;
        EXPECT_EQ(engine::FinalScore(position), own - other + winnerBonus);
        return positions;
      }
      side = Opponent(side);
      continue;
    }
    EXPECT_FALSE(engine::IsGameOver(position));
    for (int skip = int(random() % std::uint64_t(engine::DiscCount(moves))); skip > 0; --skip) {
      moves &= moves - 1;
    }
    const int square = std::countr_zero(moves);
    const int x = square % 8 + 1, y = square / 8 + 1;
    board(x, y) = side;
    FlipFrom(board, x, y, side, [](int, int, Disc) {});
    side = Opponent(side);
  }
}

struct GameStart {
  const char* name;
  Disc handicapColour;
  int handicapCount;
  Disc firstSide;
  int games;
};

// The openings a game can have: either side first, handicap discs of either colour in the
// corners; many random games from each.
constexpr GameStart kStarts[] = {
    {.name = "black first",
     .handicapColour = cvBlack,
     .handicapCount = 0,
     .firstSide = cvBlack,
     .games = 150},
    {.name = "white first",
     .handicapColour = cvBlack,
     .handicapCount = 0,
     .firstSide = cvWhite,
     .games = 40},
    {.name = "two black corners",
     .handicapColour = cvBlack,
     .handicapCount = 2,
     .firstSide = cvWhite,
     .games = 40},
    {.name = "four white corners",
     .handicapColour = cvWhite,
     .handicapCount = 4,
     .firstSide = cvBlack,
     .games = 40},
};

TEST(RulesAgreement, RandomGamesFromEveryKindOfStart) {
  std::mt19937_64 random(20261216);
  for (const GameStart& start : kStarts) {
    SCOPED_TRACE(start.name);
    int positions = 0;
    for (int game = 0; game < start.games; ++game) {
      positions += PlayCheckedGame(StartingBoard(start.handicapColour, start.handicapCount),
                                   start.firstSide, random);
      if (HasFailure()) return;
    }
    EXPECT_GT(positions, start.games * 30);
  }
}

// Boards no game reaches, filled at random, check the line ends at the board's sides and corners
// that games seldom test: discs against every edge, long runs, no discs of one colour.
TEST(RulesAgreement, RandomlyFilledBoards) {
  std::mt19937_64 random(64);
  for (int fill : {10, 30, 50, 70, 90}) {
    for (int board = 0; board < 400; ++board) {
      Grid grid;
      ForEachSquare([&](int x, int y) {
        const bool occupied = int(random() % 100) < fill;
        grid(x, y) = occupied ? Disc(random() % 2) : cvEmpty;
      });
      for (Disc side : {cvBlack, cvWhite}) ExpectSameMovesAndFlips(grid, side);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
