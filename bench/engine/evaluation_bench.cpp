// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluations per second of processor time on positions of random games, in the opening, the
// middle game and near the end.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/bitboard.h"
#include "engine/evaluation.h"

namespace {

constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};

// 256 positions with `empties` empty squares from random games.
std::vector<engine::Position> Positions(int empties) {
  std::mt19937_64 random(empties);
  std::vector<engine::Position> positions;
  while (positions.size() < 256) {
    engine::Position position = kStart;
    while (engine::EmptyCount(position) > empties && !engine::IsGameOver(position)) {
      engine::Bitboard moves = engine::LegalMoves(position);
      if (!moves) {
        position = engine::AfterPass(position);
        continue;
      }
      for (int skip = int(random() % std::uint64_t(engine::DiscCount(moves))); skip > 0; --skip) {
        moves &= moves - 1;
      }
      position = engine::AfterMove(position, std::countr_zero(moves));
    }
    if (engine::EmptyCount(position) == empties) positions.push_back(position);
  }
  return positions;
}

void BM_Evaluate(benchmark::State& state) {
  const std::vector<engine::Position> positions = Positions(int(state.range(0)));
  engine::Evaluate(positions[0]);  // reads the weights
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::Evaluate(positions[next]));
    next = (next + 1) % positions.size();
  }
  state.counters["evaluations/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Evaluate)->Arg(50)->Arg(30)->Arg(12);

}  // namespace

BENCHMARK_MAIN();
