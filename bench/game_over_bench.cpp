// SPDX-License-Identifier: GPL-3.0-or-later
// The last move of a game: its flips, the game-over picture over the board and the present.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"

namespace {

// Black's move at the corner takes every white disc left, so the game ends with it.
void PlayLastMove(benchmark::State& state, BenchGame& game) {
  game.StartGame();
  for (auto _ : state) {
    state.PauseTiming();
    game.backend.Audio().Clear();
    game.StartGame();
    game.SetPosition(MostFlipsPosition(cvBlack), cvBlack);
    game.PointAt(1, 1);
    state.ResumeTiming();
    game.ClickHere();
  }
  if (game.form.Image1->Enabled()) state.SkipWithError("the game did not end");
}

void BM_GameOverWreath(benchmark::State& state) {
  BenchGame game;
  PlayLastMove(state, game);
}
BENCHMARK(BM_GameOverWreath)->Unit(benchmark::kMillisecond);

// After the switch to Japanese the game-over picture is the flower.
void BM_GameOverFlower(benchmark::State& state) {
  BenchGame game;
  game.Click(*game.form.Button4);
  PlayLastMove(state, game);
}
BENCHMARK(BM_GameOverFlower)->Unit(benchmark::kMillisecond);

}  // namespace
