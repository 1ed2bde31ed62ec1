// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of whole games against the exact solver: games of the computer's levels and
// hand-made endgames with passes, each analysed to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/engine.h"
#include "game/engine_position.h"
#include "game/game.h"
#include "game/game_analyst.h"
#include "tests/model/task_queue.h"

namespace {

using model_tests::TaskQueue;

constexpr std::size_t kTableBytes = std::size_t{8} << 20;
constexpr int kExactReach = 22;

// Plays the game on to its end, black at one level and white at another.
void PlayOn(game::Game& game, int blackLevel, int whiteLevel, std::uint64_t seed) {
  engine::Searcher searcher(kTableBytes);
  const std::atomic<bool> never{false};
  for (game::Turn turn = game.CheckTurn(); turn != game::Turn::Over; turn = game.CheckTurn()) {
    if (turn == game::Turn::PassDue) {
      game.Pass();
      continue;
    }
    const Disc side = game.SideToMove();
    const int move = searcher.ChooseMove(PositionOf(game.Board(), side),
                                         side == cvBlack ? blackLevel : whiteLevel, seed, never);
    game.Play(SquareOf(move));
  }
}

struct GameCase {
  const char* name;
  const char* opening;  // moves written as f5d6c3, played before the levels take over
  int blackLevel;
  int whiteLevel;
  std::uint64_t seed;
};

// The games every test run analyses, and more for the developer's longer run.
const GameCase kGames[] = {
    {.name = "beginner against level 3",
     .opening = "",
     .blackLevel = 1,
     .whiteLevel = 3,
     .seed = 11},
    {.name = "a parallel opening, then level 3 against level 2",
     .opening = "f5f4e3f6d3",
     .blackLevel = 3,
     .whiteLevel = 2,
     .seed = 3},
};
const GameCase kMoreGames[] = {
    {.name = "level 2 against the beginner",
     .opening = "",
     .blackLevel = 2,
     .whiteLevel = 1,
     .seed = 4},
    {.name = "a tiger opening, then beginners",
     .opening = "f5d6c3d3c4f4f6f3e6e7",
     .blackLevel = 1,
     .whiteLevel = 1,
     .seed = 2},
    {.name = "level 4 against level 3", .opening = "", .blackLevel = 4, .whiteLevel = 3, .seed = 5},
    {.name = "a rose opening, then level 3 against level 4",
     .opening = "f5d6c5f4e3c6d3f6e6d7",
     .blackLevel = 3,
     .whiteLevel = 4,
     .seed = 6},
    {.name = "level 4 against the beginner",
     .opening = "",
     .blackLevel = 4,
     .whiteLevel = 1,
     .seed = 7},
    {.name = "a cow opening, then level 2 against level 2",
     .opening = "f5f6e6f4e3",
     .blackLevel = 2,
     .whiteLevel = 2,
     .seed = 8},
};

game::Game PlayedGame(const GameCase& c) {
  game::Game game;
  game.Begin({.board = StartingBoard(cvBlack, 0), .firstMover = cvBlack});
  for (const char* move = c.opening; *move; move += 2) {
    EXPECT_EQ(game.CheckTurn(), game::Turn::Play);
    game.Play({move[0] - 'a' + 1, move[1] - '0'});
  }
  PlayOn(game, c.blackLevel, c.whiteLevel, c.seed);
  return game;
}

int ExactScore(const engine::Position& position) {
  return engine::SolveExactly(position, kTableBytes).score;
}

// The exact final margin, for the mover, of playing move in the turn's position.
int ExactScoreOf(const game::PlayedTurn& turn, const PlayedMove& move) {
  const engine::Position before = PositionOf(turn.before.board, turn.before.side);
  const engine::Position after = move.square ? engine::AfterMove(before, SquareIndex(*move.square))
                                             : engine::AfterPass(before);
  return -ExactScore(after);
}

// What checking the analysis of games against the solver met.
struct Checked {
  int exactMoves = 0;
  int costlyExactMoves = 0;
  int passes = 0;
};

// Once the quick and the exact passes are done, every move from 22 empty squares on is exact,
// and every exact move has the solver's loss and a best move that reaches the solver's score;
// the moves before are estimates.
Checked CheckAgainstTheSolver(std::span<const GameCase> games) {
  const std::vector<game::AnalysisPass>& standard = game::GameAnalyst::StandardPasses();
  TaskQueue queue;
  game::GameAnalyst analyst(queue.Poster(), {standard.begin(), standard.begin() + 2}, 2);
  Checked checked;
  for (const GameCase& c : games) {
    SCOPED_TRACE(c.name);
    game::Game game = PlayedGame(c);
    const std::vector<game::PlayedTurn> turns = game::TurnsOf(game);
    bool finished = false;
    analyst.Analyse(
        turns,
        [&game](std::size_t ply, const MoveAnalysis& found) { game.SetAnalysis(ply, found); },
        [&finished] { finished = true; });
    EXPECT_FALSE(game::FullyAnalysed(game));
    EXPECT_TRUE(queue.RunUntil([&finished] { return finished; }));
    EXPECT_TRUE(game::FullyAnalysed(game));
    for (std::size_t ply = 0; ply < turns.size(); ++ply) {
      SCOPED_TRACE(testing::Message() << "ply " << ply);
      const game::PlayedTurn& turn = turns[ply];
      const auto& found = game.Analysis()[ply];
      if (!found) {
        ADD_FAILURE() << "not analysed";
        continue;
      }
      checked.passes += turn.played.IsPass();
      const engine::Position before = PositionOf(turn.before.board, turn.before.side);
      EXPECT_EQ(found->exact, engine::EmptyCount(before) <= kExactReach);
      if (!found->exact) continue;
      const int best = ExactScore(before);
      const int played = ExactScoreOf(turn, turn.played);
      const int named = found->best == turn.played ? played : ExactScoreOf(turn, found->best);
      EXPECT_EQ(named, best) << "the best move";
      EXPECT_EQ(found->loss, best - played) << "the loss";
      EXPECT_EQ(found->loss == 0, found->best == turn.played) << "a tie is no mistake";
      ++checked.exactMoves;
      checked.costlyExactMoves += found->loss > 0;
    }
  }
  return checked;
}

}  // namespace

TEST(ExactAnalysis, AgreesWithTheSolverOnWholeGames) {
  const Checked checked = CheckAgainstTheSolver(kGames);
  EXPECT_GT(checked.exactMoves, 40);
  EXPECT_GT(checked.costlyExactMoves, 5);
  EXPECT_GT(checked.passes, 0) << "the games hold a pass to score";
}

// The same on more games, for a developer's run (about a minute on two cores):
// kandrix_model_tests --gtest_also_run_disabled_tests --gtest_filter='*MoreGames'
TEST(ExactAnalysis, DISABLED_AgreesWithTheSolverOnMoreGames) {
  const Checked checked = CheckAgainstTheSolver(kMoreGames);
  EXPECT_GT(checked.exactMoves, 100);
  EXPECT_GT(checked.costlyExactMoves, 20);
}

// Each pass hands over what it found, a later one again for the same moves; the last word on a
// move is the best pass's (a quick finding arriving after a better one is dropped); the end of
// each pass is told after its findings, before the end of the analysis.
TEST(ExactAnalysis, LaterPassesImproveWhatTheQuickOneFound) {
  const GameCase& c = kGames[0];
  game::Game game = PlayedGame(c);
  const std::vector<game::PlayedTurn> turns = game::TurnsOf(game);
  // A quick pass that estimates everything, then a pass that solves the last 12 moves.
  const std::vector<game::AnalysisPass> passes{
      {.limits = {.depth = 2, .exactEmpties = 0, .tableBytes = kTableBytes}},
      {.limits = {.exactEmpties = 12, .tableBytes = kTableBytes}, .mostEmpties = 12}};
  for (const int threads : {1, 3}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    TaskQueue queue;
    game::GameAnalyst analyst(queue.Poster(), passes, threads);
    std::vector<std::vector<MoveAnalysis>> handed(turns.size());
    int improved = 0, solvable = 0;
    std::vector<std::size_t> passesDone;
    bool finished = false;
    analyst.Analyse(
        turns,
        [&handed](std::size_t ply, const MoveAnalysis& found) { handed[ply].push_back(found); },
        [&finished] { finished = true; },
        [&](std::size_t pass) {
          EXPECT_FALSE(finished);
          passesDone.push_back(pass);
          // Every move of the pass has been handed over by then.
          for (std::size_t ply = 0; ply < turns.size(); ++ply) {
            const int empties =
                engine::EmptyCount(PositionOf(turns[ply].before.board, turns[ply].before.side));
            if (pass == 0) {
              EXPECT_FALSE(handed[ply].empty()) << ply;
            } else if (empties <= 12) {
              EXPECT_TRUE(!handed[ply].empty() && handed[ply].back().exact) << ply;
            }
          }
        });
    ASSERT_TRUE(queue.RunUntil([&finished] { return finished; }));
    game::Game scored = game;
    for (std::size_t ply = 0; ply < turns.size(); ++ply)
      scored.SetAnalysis(ply, handed[ply].back());
    EXPECT_FALSE(game::FullyAnalysed(scored)) << "from 13 to 22 empty squares only estimated";
    std::ranges::sort(passesDone);
    EXPECT_EQ(passesDone, (std::vector<std::size_t>{0, 1}));
    for (std::size_t ply = 0; ply < turns.size(); ++ply) {
      const int empties =
          engine::EmptyCount(PositionOf(turns[ply].before.board, turns[ply].before.side));
      ASSERT_FALSE(handed[ply].empty()) << ply;
      EXPECT_LE(handed[ply].size(), empties <= 12 ? 2u : 1u) << ply;
      EXPECT_EQ(handed[ply].back().exact, empties <= 12) << ply;
      improved += handed[ply].size() == 2 && !handed[ply].front().exact;
      solvable += empties <= 12;
    }
    // On one thread the passes come strictly in turn.
    if (threads == 1) {
      EXPECT_EQ(improved, solvable) << "findings handed over again";
    }
    EXPECT_GT(improved, 0);
  }
}

// How far the analysis has got counts each turn of each pass once, as its finding reaches the
// window's thread: never back, never past the whole, and the whole at the end.
TEST(ExactAnalysis, ProgressCountsEveryTurnOfEveryPass) {
  game::Game game = PlayedGame(kGames[0]);
  const std::vector<game::PlayedTurn> turns = game::TurnsOf(game);
  const std::vector<game::AnalysisPass> passes{
      {.limits = {.depth = 2, .exactEmpties = 0, .tableBytes = kTableBytes}},
      {.limits = {.exactEmpties = 10, .tableBytes = kTableBytes}, .mostEmpties = 10}};
  const auto solvable = std::ranges::count_if(turns, [](const game::PlayedTurn& turn) {
    return engine::EmptyCount(PositionOf(turn.before.board, turn.before.side)) <= 10;
  });
  const std::size_t whole = turns.size() + std::size_t(solvable);
  TaskQueue queue;
  game::GameAnalyst analyst(queue.Poster(), passes, 2);
  std::vector<std::size_t> seen;
  bool finished = false;
  analyst.Analyse(
      turns, [&](std::size_t, const MoveAnalysis&) { seen.push_back(analyst.Progress().done); },
      [&finished] { finished = true; },
      [&](std::size_t pass) {
        if (pass == 0) {
          EXPECT_GE(analyst.Progress().done, turns.size());
        }
      });
  EXPECT_EQ(analyst.Progress().total, whole);
  ASSERT_TRUE(queue.RunUntil([&finished] { return finished; }));
  EXPECT_TRUE(std::ranges::is_sorted(seen));
  EXPECT_FALSE(seen.empty());
  EXPECT_EQ(analyst.Progress().done, whole);
  EXPECT_EQ(analyst.Progress().total, whole);
}
