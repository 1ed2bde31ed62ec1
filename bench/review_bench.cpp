// SPDX-License-Identifier: GPL-3.0-or-later
// Review and analysis: a step through a whole game on the board, and the analysis of every move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include "bench/bench_game.h"
#include "bench/engine/cpu_time.h"
#include "engine/transposition.h"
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

// The quick pass of the analysis of a whole game (every move scored as the window's analyst
// first scores them), on one thread, without the window.
void BM_AnalyseWholeGame(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  PlayFirstSquares(game);
  const std::vector<game::PlayedTurn> turns = game::TurnsOf(game.form.Session().Game());
  game.form.Button2Click();  // a new game: the window's own analysis of the game stops
  const engine::AnalysisLimits& quick = game::GameAnalyst::StandardPasses().front().limits;
  engine::TranspositionTable table(quick.tableBytes);
  const std::atomic<bool> stop{false};
  for (auto _ : state) {
    for (const game::PlayedTurn& turn : turns) {
      const int played = turn.played.square ? SquareIndex(*turn.played.square) : engine::kPass;
      const engine::Analysis analysis = engine::AnalysePlayedMove(
          PositionOf(turn.before.board, turn.before.side), played, quick, table, stop);
      benchmark::DoNotOptimize(game::JudgeMove(analysis, turn.played));
    }
  }
  state.counters["moves"] = double(turns.size());
}
BENCHMARK(BM_AnalyseWholeGame)->Unit(benchmark::kMillisecond);

// The process's resident memory now, in MiB, from the kernel's account of it.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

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

// The window's analysis of a whole game, from the request to the end of its first N passes
// (the quick one; with the exact one; with the deep one too), on T threads: the time the player
// waits for the marks, for every exact score, and for the whole analysis; and the memory that
// stays taken after it.
void BM_AnalystWholeGame(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  PlayFirstSquares(game);
  const std::vector<game::PlayedTurn> turns = game::TurnsOf(game.form.Session().Game());
  game.form.Button2Click();  // a new game: the window's own analysis of the game stops
  HandedTasks tasks;
  const std::vector<game::AnalysisPass>& passes = game::GameAnalyst::StandardPasses();
  game::GameAnalyst analyst(tasks.Poster(), {passes.begin(), passes.begin() + state.range(0)},
                            int(state.range(1)));
  const double before = ResidentMiB();
  const double cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
  for (auto _ : state) {
    bool finished = false;
    analyst.Analyse(
        turns, [](std::size_t, const MoveAnalysis&) {}, [&finished] { finished = true; });
    tasks.RunUntil(finished);
  }
  state.counters["moves"] = double(turns.size());
  // The processor time of all the analysis threads, which a busy machine does not inflate.
  state.counters["cpu_ms"] = benchmark::Counter((CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart),
                                                benchmark::Counter::kAvgIterations);
  // What the analyses left resident once they were done.
  state.counters["kept_MiB"] = ResidentMiB() - before;
}
BENCHMARK(BM_AnalystWholeGame)
    ->ArgNames({"passes", "threads"})
    ->ArgsProduct({{1, 2, 3}, {1, 2}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The longest the window keeps the player waiting for a frame while it analyses the game just
// finished on every core: each frame runs the findings handed over so far and answers the
// pointer moving onto the next square; the analysis' threads count with it.
void BM_FrameWhileAnalysing(benchmark::State& state) {
  double longest = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BenchGame game;
    game.StartGame();
    PlayFirstSquares(game);
    state.ResumeTiming();
    for (int square = 0; game.form.Session().Analysing(); ++square, ++frames) {
      const auto start = std::chrono::steady_clock::now();
      game.backend.RunPosted(game.form);
      game.PointAt(square % BoardSize + 1, square / BoardSize % BoardSize + 1);
      const std::chrono::duration<double, std::milli> frame =
          std::chrono::steady_clock::now() - start;
      longest = std::max(longest, frame.count());
    }
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["threads"] = game::AnalysisThreads();
}
BENCHMARK(BM_FrameWhileAnalysing)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
