// SPDX-License-Identifier: GPL-3.0-or-later
// The session on its own, with no window: whole games played through it by two people and
// against the computer, its answers posted to a queue the test runs, and the state the window's
// controls are set from checked against the plain rules at every turn.
#include "game/session.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "game/record_players.h"
#include "tests/fuzz/plain_rules.h"
#include "tests/fuzz/split_mix.h"

namespace {

using game::Session;
using game::StartSettings;
using game::Turn;

// The window's thread as the session sees it: tasks posted from any thread, run when the test
// asks. The time a task asks to wait for is not waited.
class TaskQueue {
 public:
  ComputerPlayer::Poster Poster() {
    return [this](std::function<void()> task, ComputerPlayer::Clock::time_point) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      posted_.notify_one();
    };
  }
  // Waits until a task has been posted, and runs none.
  void AwaitTask() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !tasks_.empty(); });
  }
  // Runs the tasks posted so far.
  void RunPosted() {
    std::deque<std::function<void()>> tasks;
    {
      const std::lock_guard lock(mutex_);
      tasks.swap(tasks_);
    }
    for (auto& task : tasks) task();
  }
  // Runs tasks until busy says the work is done.
  void RunWhile(const std::function<bool()>& busy) {
    while (busy()) {
      std::unique_lock lock(mutex_);
      posted_.wait(lock, [this] { return !tasks_.empty(); });
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
};

StartSettings RandomSettings(fuzz::SplitMix& random) {
  return {.firstMover = random.Chance(50) ? cvBlack : cvWhite,
          .handicapColour = random.Chance(50) ? cvBlack : cvWhite,
          .handicapCount = random.Between(0, 4),
          .opponent = {}};
}

Square RandomMove(const Grid& board, Disc side, fuzz::SplitMix& random) {
  const std::vector<Square> moves = fuzz::Moves(board, side);
  return moves[std::size_t(random.Below(int(moves.size())))];
}

// What the window's controls show after a turn check, by the plain rules.
void ExpectControlsFor(const Session& session, Turn turn) {
  const game::Game& game = session.Game();
  const Grid& board = game.Board();
  const bool ranOut =
      fuzz::Count(board, cvBlack) * fuzz::Count(board, cvWhite) * fuzz::Count(board, cvEmpty) == 0;
  const bool over =
      ranOut || (fuzz::Moves(board, game.SideToMove()).empty() && game.PassFlag() == 1);
  ASSERT_EQ(turn == Turn::Over, over);
  EXPECT_EQ(session.PassOffered(), turn == Turn::PassDue);
  EXPECT_EQ(session.BoardTakesMoves(), !over);
  EXPECT_EQ(session.HintEnabled(), !over);
  if (over) {
    EXPECT_FALSE(session.CanUndo());
  }
}

// A person's move through the session, as a click plays one.
void PlayClick(Session& session, Square square) {
  ASSERT_TRUE(session.AcceptMove(square));
  EXPECT_TRUE(session.CanUndo());
  session.Play(square);
}

}  // namespace

// Two people at one mouse, many random games: every move, pass and undo goes through the
// session, and after each turn check the controls' state is the one the rules give. An Undo
// gives back the position and the Pass offer of the moment before the last move.
TEST(Session, TwoPeoplePlayWholeGamesWithUndoAndPass) {
  TaskQueue queue;
  Session session(queue.Poster());
  fuzz::SplitMix random(27);
  int passes = 0, undos = 0;
  for (int round = 0; round < 100; ++round) {
    session.Start(RandomSettings(random));
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.Pass().shown);
    Turn turn = session.CheckTurn();
    ExpectControlsFor(session, turn);
    while (turn != Turn::Over) {
      const game::Game& game = session.Game();
      if (turn == Turn::PassDue) {
        ++passes;
        session.PressPass();
        EXPECT_FALSE(session.Pass().shown);
      } else if (session.CanUndo() && random.Chance(10)) {
        ++undos;
        const game::UndoPoint point = game.Undoable();
        session.Undo();
        EXPECT_EQ(game.Board(), point.board);
        EXPECT_EQ(game.SideToMove(), point.side);
        EXPECT_EQ(session.PassOffered(), point.passOffered);
        EXPECT_FALSE(session.CanUndo());
      } else {
        const Grid before = game.Board();
        const Disc side = game.SideToMove();
        const Square square = RandomMove(before, side, random);
        PlayClick(session, square);
        EXPECT_EQ(game.Board(), fuzz::Played(before, square.x, square.y, side));
      }
      turn = session.CheckTurn();
      ExpectControlsFor(session, turn);
    }
    EXPECT_FALSE(session.AcceptMove({1, 1}));
  }
  EXPECT_GT(passes, 0);
  EXPECT_GT(undos, 0);
}

// A refused click changes nothing: not the board, not the undo point, not Undo's offer.
TEST(Session, RefusedMoveChangesNothing) {
  TaskQueue queue;
  Session session(queue.Poster());
  EXPECT_FALSE(session.AcceptMove({4, 3}));  // no game yet
  session.Start({});
  session.CheckTurn();
  const game::UndoPoint point = session.Game().Undoable();
  for (const Square square : {Square{1, 1}, Square{4, 4}, Square{3, 3}}) {
    EXPECT_FALSE(session.AcceptMove(square)) << square.x << "," << square.y;
  }
  EXPECT_EQ(session.Game().Undoable(), point);
  EXPECT_FALSE(session.CanUndo());
  EXPECT_TRUE(session.Game().Moves().empty());
}

// The computer at each colour plays whole games against random moves of a person: its answers
// come through the queue, always for its own side, and the game ends as the rules say.
TEST(Session, PlaysWholeGamesAgainstTheComputer) {
  for (const OpponentKind opponent : {OpponentKind::ComputerWhite, OpponentKind::ComputerBlack}) {
    TaskQueue queue;
    Session session(queue.Poster());
    fuzz::SplitMix random(5);
    const Disc computer = opponent == OpponentKind::ComputerWhite ? cvWhite : cvBlack;
    session.Start({.opponent = {.opponent = opponent, .level = 1, .seed = 3}});
    Turn turn = session.CheckTurn();
    int replies = 0;
    while (turn != Turn::Over) {
      const Disc side = session.Game().SideToMove();
      if (session.ComputerPlays(side)) {
        std::optional<PlayedMove> answer;
        session.LetComputerMove([&answer](const PlayedMove& move) { answer = move; });
        ASSERT_TRUE(session.ComputerThinking());
        EXPECT_FALSE(session.ShowHint());  // nothing to mark while it thinks
        queue.RunWhile([&] { return session.ComputerThinking(); });
        ASSERT_TRUE(answer);
        ++replies;
        if (answer->IsPass()) {
          ASSERT_TRUE(session.PassOffered());
          session.PressPass();
        } else {
          ASSERT_TRUE(session.Game().IsLegal(*answer->square));
          session.Play(*answer->square);
        }
      } else if (turn == Turn::PassDue) {
        session.PressPass();
      } else {
        PlayClick(session, RandomMove(session.Game().Board(), side, random));
      }
      turn = session.CheckTurn();
      ExpectControlsFor(session, turn);
    }
    EXPECT_GT(replies, 10);
    const std::optional<GameRecord> record = session.Record();
    ASSERT_TRUE(record);
    EXPECT_EQ(OpponentOf(*record).opponent, opponent);
    EXPECT_EQ(record->moves, session.Game().Moves());
    EXPECT_TRUE(session.ComputerPlays(computer));
    EXPECT_FALSE(session.ComputerPlays(Opponent(computer)));
  }
}

// An answer of the computer's already posted when the game moves on is dropped: after Undo, a new
// Start or a review step the answer in the queue plays nothing.
TEST(Session, DropsAStaleAnswer) {
  const std::function<void(Session&)> movesOn[] = {
      [](Session& s) { s.Undo(); },
      [](Session& s) {
        s.Start({.opponent = {.opponent = OpponentKind::ComputerBlack, .level = 1}});
      },
      [](Session& s) { s.Review(0); },
  };
  for (const auto& moveOn : movesOn) {
    TaskQueue queue;
    Session session(queue.Poster());
    session.Start({.opponent = {.opponent = OpponentKind::ComputerWhite, .level = 1}});
    session.CheckTurn();
    PlayClick(session, {4, 3});
    session.CheckTurn();
    bool answered = false;
    session.LetComputerMove([&answered](const PlayedMove&) { answered = true; });
    queue.AwaitTask();
    moveOn(session);
    EXPECT_FALSE(session.ComputerThinking());
    queue.RunPosted();
    EXPECT_FALSE(answered);
  }
}

// The review looks at any ply and lets the board take a move even after the end; a move there
// takes the game back to it, and leaving the review of a finished game puts the board out of play.
TEST(Session, ReviewTakesTheGameBackOrLeavesItAsItWas) {
  TaskQueue queue;
  Session session(queue.Poster());
  fuzz::SplitMix random(9);
  session.Start({});
  Turn turn = session.CheckTurn();
  while (turn != Turn::Over) {
    if (turn == Turn::PassDue) {
      session.PressPass();
    } else {
      PlayClick(session, RandomMove(session.Game().Board(), session.Game().SideToMove(), random));
    }
    turn = session.CheckTurn();
  }
  const std::vector<PlayedMove> played = session.Game().Moves();
  EXPECT_EQ(session.ReviewTarget(game::ReviewStep::Back), played.size() - 1);
  EXPECT_EQ(session.ReviewTarget(game::ReviewStep::Forward), std::nullopt);
  session.Review(played.size() - 1);
  EXPECT_TRUE(session.BoardTakesMoves());
  EXPECT_EQ(session.Shown(), session.Game().PositionAfter(played.size() - 1));
  session.LeaveReview();
  EXPECT_FALSE(session.BoardTakesMoves());
  EXPECT_EQ(session.Game().Moves(), played);

  session.Review(10);
  const game::GamePosition shown = session.Shown();
  const Square square = RandomMove(shown.board, shown.side, random);
  ASSERT_TRUE(session.TakeBackToReviewed(square));
  EXPECT_FALSE(session.Reviewing());
  EXPECT_EQ(session.Game().Moves().size(), 10u);
  EXPECT_TRUE(session.BoardTakesMoves());
  EXPECT_TRUE(session.HintEnabled());
  EXPECT_EQ(session.CheckTurn(), Turn::Play);
  PlayClick(session, square);
  EXPECT_EQ(session.Game().Board(), fuzz::Played(shown.board, square.x, square.y, shown.side));
}
