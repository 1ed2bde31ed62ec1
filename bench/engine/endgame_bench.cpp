// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-endgame-bench: exact solves of the positions read from standard input (kandrix-solve's
// format), each with a fresh table, on each thread count given, as level 5 solves in a game.
//   kandrix-endgame-bench [--threads N,...] [--look-ahead] < positions
// With --look-ahead each solve starts as level 5's does: a 10-ply heuristic search with
// Multi-ProbCut in the same table picks the move to try first and the score to look for first
// (its time and nodes are counted); without it, the solver guesses the score itself.
// Prints each solve (answer, nodes, processor and wall-clock milliseconds), then for each thread
// count the median and the largest processor time and nodes over the positions and their total
// wall-clock time. Processor time counts every thread of the process.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/engine/cpu_time.h"
#include "engine/endgame.h"
#include "engine/evaluation.h"
#include "engine/position_text.h"
#include "engine/search.h"
#include "engine/solver_threads.h"

namespace {

constexpr std::size_t kTableBytes = std::size_t{64} << 20;
constexpr int kLookAheadDepth = 10;

struct Solve {
  double cpuMs;
  double wallMs;
  std::uint64_t nodes;
};

// Solves position on `threads` threads with a fresh table, after a look-ahead when asked to.
engine::Solution SolveOnce(const engine::Position& position, int threads, bool lookAhead) {
  engine::TranspositionTable table(kTableBytes);
  const std::atomic<bool> never{false};
  engine::SearchControl control(never, engine::SearchControl::kUnlimited);
  engine::SearchControl exact(never, engine::SearchControl::kUnlimited);
  std::optional<engine::SolverThreads> helpers;
  if (threads > 1) helpers.emplace(threads, table, never);
  engine::EndgameSolver solver(table, exact, helpers ? &*helpers : nullptr);
  engine::Solution solution;
  if (lookAhead) {
    const engine::SearchResult ahead =
        engine::MidgameSearch(table, control, engine::Pruning::kProbCut)
            .Run(position, kLookAheadDepth);
    solution = solver.SolveRoot(position, ahead.move, engine::DiscsOf(ahead.score));
  } else {
    solution = solver.SolveRoot(position);
  }
  solution.nodes += control.Nodes() + (helpers ? helpers->HelperNodes() : 0);
  return solution;
}

// The median of values (the upper one of an even count) and the largest.
template <class Value>
std::pair<Value, Value> MedianAndMax(std::vector<Value> values) {
  std::sort(values.begin(), values.end());
  return {values[values.size() / 2], values.back()};
}

void Report(int threads, const std::vector<Solve>& solves) {
  std::vector<double> cpu;
  std::vector<std::uint64_t> nodes;
  double wall = 0;
  for (const Solve& solve : solves) {
    cpu.push_back(solve.cpuMs);
    nodes.push_back(solve.nodes);
    wall += solve.wallMs;
  }
  const auto [cpuMedian, cpuMax] = MedianAndMax(cpu);
  const auto [nodesMedian, nodesMax] = MedianAndMax(nodes);
  std::printf(
      "%d thread(s), %zu positions: processor time median %.0f ms, max %.0f ms; nodes median "
      "%.1f M, max %.1f M; wall-clock total %.1f s\n",
      threads, solves.size(), cpuMedian, cpuMax, double(nodesMedian) / 1e6, double(nodesMax) / 1e6,
      wall / 1e3);
}

// The thread counts of "1,2"; empty when the text is not such a list.
std::vector<int> ParseThreadCounts(std::string_view text) {
  std::vector<int> counts;
  while (!text.empty()) {
    const std::size_t comma = std::min(text.find(','), text.size());
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + comma, count);
    if (error != std::errc() || end != text.data() + comma || count < 1 || count > 64) return {};
    counts.push_back(count);
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return counts;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> threadCounts{1, 2};
  bool lookAhead = false;
  bool understood = true;
  for (int i = 1; i < argc && understood; ++i) {
    const std::string_view option = argv[i];
    if (option == "--look-ahead") {
      lookAhead = true;
    } else if (option == "--threads" && i + 1 < argc) {
      threadCounts = ParseThreadCounts(argv[++i]);
      understood = !threadCounts.empty();
    } else {
      understood = false;
    }
  }
  if (!understood) {
    std::fputs("usage: kandrix-endgame-bench [--threads N,...] [--look-ahead] < positions\n",
               stderr);
    return 2;
  }
  std::vector<engine::Position> positions;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    const engine::ParsedPosition parsed = engine::ParsePosition(line);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "kandrix-endgame-bench: line %d: %s\n", number, parsed.error.c_str());
      return 1;
    }
    positions.push_back(parsed.position);
  }
  if (positions.empty()) return 0;
  for (int threads : threadCounts) {
    std::vector<Solve> solves;
    for (const engine::Position& position : positions) {
      const double cpuStart = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      const auto start = std::chrono::steady_clock::now();
      const engine::Solution solution = SolveOnce(position, threads, lookAhead);
      const std::chrono::duration<double, std::milli> wall =
          std::chrono::steady_clock::now() - start;
      solves.push_back({CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart, wall.count(), solution.nodes});
      std::printf("%d thread(s): %s %s %llu nodes %.0f ms processor %.0f ms wall\n", threads,
                  engine::SquareName(solution.move).c_str(),
                  engine::ScoreText(solution.score).c_str(),
                  static_cast<unsigned long long>(solution.nodes), solves.back().cpuMs,
                  solves.back().wallMs);
      std::fflush(stdout);
    }
    Report(threads, solves);
  }
  return 0;
}
