// SPDX-License-Identifier: GPL-3.0-or-later
// Review and analysis: a step through a whole game on the board, and the analysis of every move.
#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "bench/bench_game.h"
#include "game/engine_position.h"
#include "game/game_analyst.h"

namespace {

// Plays the first legal square, row by row from the top, until the game is over.
void PlayFirstSquares(BenchGame& game) {
  while (game.form.Image1->Enabled()) {
    if (game.form.Button3->Visible()) {
      game.Click(*game.form.Button3);
      continue;
    }
    const MoveGrid& moves = game.form.Session().Game().MoveMap();
    Square first{0, 0};
    ForEachSquare([&](int x, int y) {
      if (moves(x, y) && first.x == 0) first = {x, y};
    });
    game.PointAt(first.x, first.y);
    game.ClickHere();
  }
}

// One step back or forward through a finished game: the whole board repainted, the marks of the
// move and of its analysis, the status, and the present.
void BM_ReviewStep(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  PlayFirstSquares(game);
  while (game.form.Session().Analysing())
    game.backend.RunPosted(game.form, std::chrono::seconds(60));
  game.form.StepReview(game::ReviewStep::Back);
  bool back = true;
  for (auto _ : state) {
    game.form.StepReview(back ? game::ReviewStep::Back : game::ReviewStep::Forward);
    game.form.Present();
    back = !back;
  }
}
BENCHMARK(BM_ReviewStep)->Unit(benchmark::kMicrosecond);

// The analysis of a whole game (every move scored as the window's analyst scores it), on one
// thread, without the window.
void BM_AnalyseWholeGame(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  PlayFirstSquares(game);
  const std::vector<game::PlayedTurn> turns = game::TurnsOf(game.form.Session().Game());
  const std::atomic<bool> stop{false};
  for (auto _ : state) {
    for (const game::PlayedTurn& turn : turns) {
      const engine::Analysis analysis = engine::AnalyseMoves(
          PositionOf(turn.before.board, turn.before.side), game::GameAnalyst::kLimits, stop);
      benchmark::DoNotOptimize(game::JudgeMove(analysis, turn.played));
    }
  }
  state.counters["moves"] = double(turns.size());
}
BENCHMARK(BM_AnalyseWholeGame)->Unit(benchmark::kMillisecond);

// The tasks the analyst hands over, run on the benchmark's thread as the window runs them.
class HandedTasks {
 public:
  ComputerPlayer::Poster Poster() {
    return [this](std::function<void()> task, ComputerPlayer::Clock::time_point) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      arrived_.notify_one();
    };
  }
  void RunUntil(const bool& done) {
    while (!done) {
      std::unique_lock lock(mutex_);
      arrived_.wait(lock, [this] { return !tasks_.empty(); });
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> tasks_;
};

// The window's analysis of a whole game, from the request to the end, on 1 and 2 threads: the
// time the player waits for it.
void BM_AnalystWholeGame(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  PlayFirstSquares(game);
  const std::vector<game::PlayedTurn> turns = game::TurnsOf(game.form.Session().Game());
  HandedTasks tasks;
  game::GameAnalyst analyst(tasks.Poster(), game::GameAnalyst::kLimits, int(state.range(0)));
  for (auto _ : state) {
    bool finished = false;
    analyst.Analyse(
        turns, [](std::size_t, const MoveAnalysis&) {}, [&finished] { finished = true; });
    tasks.RunUntil(finished);
  }
}
BENCHMARK(BM_AnalystWholeGame)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
