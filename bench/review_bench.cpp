// SPDX-License-Identifier: GPL-3.0-or-later
// Review and analysis: a step through a whole game on the board, and the analysis of every move.
#include <benchmark/benchmark.h>

#include <atomic>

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
    const MoveGrid& moves = game.form.Game.MoveMap();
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
  while (game.form.Analysing()) game.backend.RunPosted(game.form, std::chrono::seconds(60));
  game.form.StepReview(TForm1::ReviewStep::Back);
  bool back = true;
  for (auto _ : state) {
    game.form.StepReview(back ? TForm1::ReviewStep::Back : TForm1::ReviewStep::Forward);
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
  const std::vector<game::PlayedTurn> turns = game::TurnsOf(game.form.Game);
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

}  // namespace
