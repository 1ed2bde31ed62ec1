// SPDX-License-Identifier: GPL-3.0-or-later
// The events of play, each with the window's present that follows it.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"

namespace {

// The position with the most flips, with a white disc and its black neighbour left off the
// three lines so that the game goes on after the move: white answers at (4, 3).
Grid MoveBenchPosition() {
  Grid board = MostFlipsPosition(cvEmpty);
  board(6, 3) = cvWhite;
  board(5, 3) = cvBlack;
  return board;
}

void BM_PointerMoveOverBoard(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  int step = 0;
  for (auto _ : state) {
    ++step;
    game.PointAt(1 + step % 8, 1 + (step / 8) % 8);
  }
}
BENCHMARK(BM_PointerMoveOverBoard)->Unit(benchmark::kMicrosecond);

void BM_MoveWithMostFlips(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  for (auto _ : state) {
    state.PauseTiming();
    game.backend.Audio().Clear();
    game.SetPosition(MoveBenchPosition(), cvBlack);
    game.PointAt(1, 1);
    state.ResumeTiming();
    game.ClickHere();
  }
  if (game.Discs(cvBlack) != 4 + kMostFlips + 1) state.SkipWithError("the move did not flip");
}
BENCHMARK(BM_MoveWithMostFlips)->Unit(benchmark::kMicrosecond);

void BM_HintPress(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  for (auto _ : state) {
    game.user.Press(*game.form.Button5);
    state.PauseTiming();
    game.backend.Audio().Clear();
    game.user.Release(*game.form.Button5);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HintPress)->Unit(benchmark::kMicrosecond);

void BM_HintRelease(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  for (auto _ : state) {
    state.PauseTiming();
    game.backend.Audio().Clear();
    game.user.Press(*game.form.Button5);
    state.ResumeTiming();
    game.user.Release(*game.form.Button5);
  }
}
BENCHMARK(BM_HintRelease)->Unit(benchmark::kMicrosecond);

// Undo of the move with the most flips: nineteen squares repainted.
void BM_UndoMostFlips(benchmark::State& state) {
  BenchGame game;
  game.StartGame();
  for (auto _ : state) {
    state.PauseTiming();
    game.backend.Audio().Clear();
    game.SetPosition(MoveBenchPosition(), cvBlack);
    game.PointAt(1, 1);
    game.ClickHere();
    state.ResumeTiming();
    game.Click(*game.form.Button6);
  }
  if (game.Discs(cvWhite) != kMostFlips + 1) state.SkipWithError("the move was not undone");
}
BENCHMARK(BM_UndoMostFlips)->Unit(benchmark::kMicrosecond);

}  // namespace
