// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a game against a plain exhaustive search of its endgame positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "game/game.h"
#include "game/game_analyst.h"
#include "tests/fuzz/plain_rules.h"
#include "tests/fuzz/split_mix.h"

namespace {

// The final margin of the side to move with perfect play by both sides, the empty squares going
// to the winner, found by trying every line to the end.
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

int MarginAfter(const game::GamePosition& before, const PlayedMove& move) {
  if (move.IsPass()) return -PerfectMargin(before.board, Opponent(before.side));
  const Square s = *move.square;
  return -PerfectMargin(fuzz::Played(before.board, s.x, s.y, before.side), Opponent(before.side));
}

// Tasks posted by the analyst, run on the test's thread as a window's thread would run them.
class TaskQueue {
 public:
  ComputerPlayer::Poster Poster() {
    return [this](std::function<void()> task, ComputerPlayer::Clock::time_point) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      ready_.notify_one();
    };
  }
  // Runs tasks as they come until done() holds; false when none comes for a long time.
  bool RunUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!ready_.wait_for(lock, std::chrono::seconds(60), [this] { return !tasks_.empty(); }))
        return false;
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.erase(tasks_.begin());
      lock.unlock();
      task();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::function<void()>> tasks_;
};

// A game that has reached `empties` empty squares by random moves, seeded as its start, then
// played on at random to its end.
game::Game RandomEndgame(fuzz::SplitMix& random, int empties) {
  game::Game game;
  game.Begin({.board = StartingBoard(cvBlack, 0), .firstMover = cvBlack});
  const auto playOn = [&](int stopAt) {
    for (game::Turn turn = game.CheckTurn();
         turn != game::Turn::Over && game.Counts().empty > stopAt; turn = game.CheckTurn()) {
      if (turn == game::Turn::PassDue) {
        game.Pass();
        continue;
      }
      const std::vector<Square> moves = fuzz::Moves(game.Board(), game.SideToMove());
      game.Play(moves[std::size_t(random.Below(int(moves.size())))]);
    }
  };
  playOn(empties);
  game.BeginAt(game.Board(), game.SideToMove());
  playOn(0);
  return game;
}

}  // namespace

// Every move of endgames solved by the analyst: its best move is worth the most any move is, the
// loss is what the played move gives away against it, and both are exact.
TEST(GameAnalysis, AgreesWithAPlainExhaustiveSearchOnEndgames) {
  fuzz::SplitMix random(5);
  TaskQueue queue;
  game::GameAnalyst analyst(queue.Poster());
  int movesChecked = 0, costlyMoves = 0;
  for (int round = 0; round < 16; ++round) {
    game::Game game = RandomEndgame(random, 8);
    const std::vector<game::PlayedTurn> turns = game::TurnsOf(game);
    ASSERT_FALSE(turns.empty());
    bool finished = false;
    analyst.Analyse(
        turns,
        [&game](std::size_t ply, const MoveAnalysis& found) { game.SetAnalysis(ply, found); },
        [&finished] { finished = true; });
    ASSERT_TRUE(queue.RunUntil([&finished] { return finished; }));
    EXPECT_FALSE(analyst.Busy());

    for (std::size_t ply = 0; ply < turns.size(); ++ply) {
      const game::PlayedTurn& turn = turns[ply];
      SCOPED_TRACE(testing::Message() << "round " << round << ", ply " << ply);
      const auto& found = game.Analysis()[ply];
      ASSERT_TRUE(found.has_value());
      EXPECT_TRUE(found->exact);
      const int best = PerfectMargin(turn.before.board, turn.before.side);
      EXPECT_EQ(MarginAfter(turn.before, found->best), best);
      EXPECT_EQ(found->loss, best - MarginAfter(turn.before, turn.played));
      ++movesChecked;
      costlyMoves += found->loss > 0;
    }
  }
  EXPECT_GT(movesChecked, 80);
  EXPECT_GT(costlyMoves, 10) << "random play gives discs away";
}

// A cancelled analysis hands nothing more over, and the next one runs in full.
TEST(GameAnalysis, CancelDropsWhatIsNotHandedOver) {
  fuzz::SplitMix random(9);
  TaskQueue queue;
  game::GameAnalyst analyst(queue.Poster());
  game::Game game = RandomEndgame(random, 8);
  int handed = 0;
  analyst.Analyse(
      game::TurnsOf(game), [&handed](std::size_t, const MoveAnalysis&) { ++handed; }, [] {});
  analyst.Cancel();
  EXPECT_FALSE(analyst.Busy());
  bool finished = false;
  analyst.Analyse(
      game::TurnsOf(game),
      [&game](std::size_t ply, const MoveAnalysis& found) { game.SetAnalysis(ply, found); },
      [&finished] { finished = true; });
  ASSERT_TRUE(queue.RunUntil([&finished] { return finished; }));
  EXPECT_EQ(handed, 0) << "findings of the cancelled analysis";
  EXPECT_TRUE(std::ranges::all_of(game.Analysis(), [](const auto& a) { return a.has_value(); }));
}
