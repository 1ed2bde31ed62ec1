// SPDX-License-Identifier: GPL-3.0-or-later
// The coach against a plain exhaustive search: in positions near the end every legal move's
// score is exact and right, the line is the best play, and stale advice never arrives.
#include "game/coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/engine_position.h"
#include "game/rules.h"
#include "tests/fuzz/plain_rules.h"
#include "tests/fuzz/split_mix.h"
#include "tests/model/posted_tasks.h"

namespace {

// The final margin of the side to move with perfect play, the empty squares to the winner.
int PerfectMargin(const Grid& board, Disc side) {
  const std::vector<Square> moves = fuzz::Moves(board, side);
  if (moves.empty()) {
    if (!fuzz::Moves(board, Opponent(side)).empty()) return -PerfectMargin(board, Opponent(side));
    const int own = fuzz::Count(board, side), other = fuzz::Count(board, Opponent(side));
    const int empty = fuzz::Count(board, cvEmpty);
    return own > other ? own - other + empty : own < other ? own - other - empty : 0;
  }
  int best = -64;
  for (const Square& move : moves) {
    best =
        std::max(best, -PerfectMargin(fuzz::Played(board, move.x, move.y, side), Opponent(side)));
  }
  return best;
}

struct Endgame {
  Grid board;
  Disc side;
};

// A position reached by random moves with `empties` empty squares and a move for the side to move.
Endgame RandomEndgame(fuzz::SplitMix& random, int empties) {
  for (;;) {
    Grid board = StartingBoard(cvBlack, 0);
    Disc side = cvBlack;
    while (fuzz::Count(board, cvEmpty) > empties) {
      std::vector<Square> moves = fuzz::Moves(board, side);
      if (moves.empty()) {
        side = Opponent(side);
        moves = fuzz::Moves(board, side);
        if (moves.empty()) break;
      }
      const Square move = moves[std::size_t(random.Below(int(moves.size())))];
      board = fuzz::Played(board, move.x, move.y, side);
      side = Opponent(side);
    }
    if (fuzz::Count(board, cvEmpty) == empties && !fuzz::Moves(board, side).empty()) {
      return {board, side};
    }
  }
}

}  // namespace

TEST(Coach, ScoresEveryLegalMoveExactlyNearTheEnd) {
  fuzz::SplitMix random(11);
  for (int round = 0; round < 6; ++round) {
    const Endgame endgame = RandomEndgame(random, 9);
    PostedTasks tasks;
    game::Coach coach(tasks.Poster());
    std::vector<game::Advice> advice;
    coach.Advise(PositionOf(endgame.board, endgame.side),
                 [&](const game::Advice& found) { advice.push_back(found); });
    ASSERT_TRUE(tasks.RunUntil([&] { return !advice.empty() && advice.back().final; }));
    EXPECT_FALSE(coach.Busy());
    ASSERT_EQ(advice.size(), 2u) << "a quick pass, then the deep one";

    const std::vector<Square> legal = fuzz::Moves(endgame.board, endgame.side);
    const game::Advice& deep = advice.back();
    ASSERT_EQ(deep.moves.size(), legal.size());
    for (const game::CoachedMove& move : deep.moves) {
      const Square s = *move.move.square;
      const int margin = -PerfectMargin(fuzz::Played(endgame.board, s.x, s.y, endgame.side),
                                        Opponent(endgame.side));
      EXPECT_TRUE(move.exact);
      EXPECT_EQ(move.score, margin) << "round " << round << " at " << s.x << "," << s.y;
    }
    EXPECT_TRUE(std::ranges::is_sorted(deep.moves, std::greater{}, &game::CoachedMove::score));
    ASSERT_FALSE(deep.line.empty());
    EXPECT_EQ(deep.line.front(), deep.moves.front().move);
    // The line is play by the rules: each move legal for the side whose turn it is.
    Grid board = endgame.board;
    Disc side = endgame.side;
    for (const PlayedMove& move : deep.line) {
      if (move.IsPass()) {
        EXPECT_TRUE(fuzz::Moves(board, side).empty());
      } else {
        const std::vector<Square> moves = fuzz::Moves(board, side);
        ASSERT_TRUE(std::ranges::find(moves, *move.square) != moves.end());
        board = fuzz::Played(board, move.square->x, move.square->y, side);
      }
      side = Opponent(side);
    }
  }
}

TEST(Coach, DropsTheAdviceOfAPositionLeftBehind) {
  fuzz::SplitMix random(3);
  const Endgame first = RandomEndgame(random, 12), second = RandomEndgame(random, 8);
  PostedTasks tasks;
  game::Coach coach(tasks.Poster());
  int stale = 0;
  std::vector<game::Advice> advice;
  coach.Advise(PositionOf(first.board, first.side), [&](const game::Advice&) { ++stale; });
  coach.Advise(PositionOf(second.board, second.side),
               [&](const game::Advice& found) { advice.push_back(found); });
  ASSERT_TRUE(tasks.RunUntil([&] { return !advice.empty() && advice.back().final; }));
  coach.Cancel();
  tasks.RunPosted();
  EXPECT_EQ(stale, 0);
  EXPECT_EQ(advice.back().moves.size(), fuzz::Moves(second.board, second.side).size());
}
