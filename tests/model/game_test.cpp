// SPDX-License-Identifier: GPL-3.0-or-later
// The game model on its own, played through many random games and checked against plain rules
// written apart from it.
#include "game/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/fuzz/plain_rules.h"
#include "tests/fuzz/split_mix.h"

namespace {

using game::Turn;

// A start as the settings panel gives one: either side first, 0 to 4 handicap discs of a colour.
StartPosition RandomStart(fuzz::SplitMix& random) {
  const Disc handicapColour = random.Chance(50) ? cvBlack : cvWhite;
  return {.board = StartingBoard(handicapColour, random.Between(0, 4)),
          .firstMover = random.Chance(50) ? cvBlack : cvWhite};
}

Square RandomMove(const Grid& board, Disc side, fuzz::SplitMix& random) {
  const std::vector<Square> moves = fuzz::Moves(board, side);
  return moves[std::size_t(random.Below(int(moves.size())))];
}

// The position the moves lead to from the start, played by the plain rules.
Grid Replayed(const StartPosition& start, const std::vector<PlayedMove>& moves) {
  Grid board = start.board;
  Disc side = start.firstMover;
  for (const PlayedMove& move : moves) {
    if (!move.IsPass()) board = fuzz::Played(board, move.square->x, move.square->y, side);
    side = Opponent(side);
  }
  return board;
}

bool SameSquares(std::vector<Square> a, std::vector<Square> b) {
  const auto order = [](Square p, Square q) { return p.x != q.x ? p.x < q.x : p.y < q.y; };
  std::ranges::sort(a, order);
  std::ranges::sort(b, order);
  return a == b;
}

}  // namespace

// Every move of many random games: the board, the reported changes, the legal moves, the pass
// flag and the end agree with the plain rules, and the history replays to the board.
TEST(GameModel, PlaysRandomGamesAsThePlainRulesDo) {
  fuzz::SplitMix random(20);
  for (int round = 0; round < 200; ++round) {
    game::Game model;
    const StartPosition start = RandomStart(random);
    model.Begin(start);
    Turn turn = model.CheckTurn();
    while (turn != Turn::Over) {
      const Grid before = model.Board();
      const Disc side = model.SideToMove();
      const std::vector<Square> legal = fuzz::Moves(before, side);
      ForEachSquare([&](int x, int y) {
        ASSERT_EQ(model.MoveMap()(x, y), std::ranges::count(legal, Square{x, y}) == 1);
      });
      if (turn == Turn::PassDue) {
        ASSERT_TRUE(legal.empty());
        model.Pass();
        ASSERT_EQ(model.PassFlag(), 1);
      } else {
        const Square square = RandomMove(before, side, random);
        const game::MoveChanges changes = model.Play(square);
        EXPECT_EQ(changes.placed, square);
        EXPECT_EQ(changes.side, side);
        ASSERT_TRUE(SameSquares(changes.turned, fuzz::Captured(before, square.x, square.y, side)));
        ASSERT_EQ(model.Board(), fuzz::Played(before, square.x, square.y, side));
      }
      ASSERT_EQ(model.SideToMove(), Opponent(side));
      turn = model.CheckTurn();
      if (turn == Turn::Play) {
        ASSERT_EQ(model.PassFlag(), 0);
      }
      ASSERT_EQ(model.Board(), Replayed(start, model.Moves()));
    }
    EXPECT_TRUE(model.IsOver());
    EXPECT_TRUE(fuzz::IsFinished(model.Board()));
    EXPECT_EQ(model.Start(), start);
  }
}

// Undo goes back to the moment its point was taken, with the moves played since dropped, and
// names exactly the squares that change, in whole-board order; a pass after the move goes too.
TEST(GameModel, UndoGoesBackToItsPointAndDropsTheLaterMoves) {
  fuzz::SplitMix random(7);
  for (int round = 0; round < 200; ++round) {
    game::Game model;
    model.Begin(RandomStart(random));
    Turn turn = model.CheckTurn();
    for (int ply = random.Between(0, 40); ply > 0 && turn == Turn::Play; --ply) {
      model.Play(RandomMove(model.Board(), model.SideToMove(), random));
      turn = model.CheckTurn();
    }
    if (turn != Turn::Play) continue;
    const Grid board = model.Board();
    const Disc side = model.SideToMove();
    const std::vector<PlayedMove> moves = model.Moves();
    const bool passOffered = random.Chance(50);
    model.TakeUndoPoint(passOffered);
    // The move, then a reply kept under the same point, or a pass.
    for (int reply = random.Between(1, 3); reply > 0 && turn != Turn::Over; --reply) {
      if (turn == Turn::PassDue) {
        model.Pass();
      } else {
        model.Play(RandomMove(model.Board(), model.SideToMove(), random));
      }
      turn = model.CheckTurn();
    }
    const Grid after = model.Board();

    const game::UndoChanges changes = model.Undo();
    EXPECT_EQ(model.Board(), board);
    EXPECT_EQ(model.SideToMove(), side);
    EXPECT_EQ(model.Moves(), moves);
    EXPECT_EQ(changes.passOffered, passOffered);
    std::vector<game::RestoredSquare> expected;
    ForEachSquare([&](int x, int y) {
      if (after(x, y) != board(x, y)) expected.push_back({{x, y}, board(x, y)});
    });
    ASSERT_EQ(changes.restored.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(changes.restored[i].square, expected[i].square);
      EXPECT_EQ(changes.restored[i].cell, expected[i].cell);
    }
  }
}

// The end: a board without a disc of a colour or without an empty square is over at once, and a
// pass answered by no move ends the game too.
TEST(GameModel, TellsTheEndOfAGame) {
  Grid lonely;
  lonely.Fill(cvEmpty);
  lonely(1, 1) = cvBlack;
  lonely(8, 8) = cvWhite;
  Grid noWhite = lonely;
  noWhite(8, 8) = cvBlack;
  Grid full;
  full.Fill(cvBlack);
  full(8, 8) = cvWhite;

  game::Game model;
  model.BeginAt(lonely, cvBlack);
  EXPECT_EQ(model.CheckTurn(), Turn::PassDue);
  EXPECT_FALSE(model.IsOver());
  model.Pass();
  EXPECT_EQ(model.CheckTurn(), Turn::Over);
  EXPECT_TRUE(model.IsOver());
  EXPECT_EQ(model.Moves(), std::vector<PlayedMove>{PlayedMove::Pass()});

  for (const Grid& over : {noWhite, full}) {
    model.BeginAt(over, cvWhite);
    EXPECT_FALSE(model.IsOver());
    EXPECT_EQ(model.CheckTurn(), Turn::Over);
  }
}
