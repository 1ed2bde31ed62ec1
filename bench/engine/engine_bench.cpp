// SPDX-License-Identifier: GPL-3.0-or-later
// Solve times and nodes per second of the exact endgame solver on the positions of
// solve_positions.txt (20 to 26 empty squares), and of each level's move on them.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/position_text.h"

namespace {

constexpr std::size_t kTableBytes = std::size_t{64} << 20;

std::vector<std::string> ReadPositionLines() {
  std::ifstream file(KANDRIX_SOURCE_DIR "/bench/engine/solve_positions.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.front() != '#') lines.push_back(line);
  }
  return lines;
}

void Solve(benchmark::State& state, engine::Position position) {
  std::uint64_t nodes = 0;
  for (auto _ : state) {
    const engine::Solution solution = engine::SolveExactly(position, kTableBytes);
    nodes += solution.nodes;
    benchmark::DoNotOptimize(solution.score);
  }
  state.counters["nodes"] = benchmark::Counter(double(nodes) / double(state.iterations()));
  // Per second of processor time, which other programs on a busy machine do not inflate.
  state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  int index = 0;
  for (const std::string& line : ReadPositionLines()) {
    const engine::ParsedPosition parsed = engine::ParsePosition(line);
    if (!parsed.error.empty()) continue;
    const std::string name = "BM_Solve/" + std::to_string(++index) +
                             "/empties:" + std::to_string(engine::EmptyCount(parsed.position));
    benchmark::RegisterBenchmark(name.c_str(), Solve, parsed.position)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
