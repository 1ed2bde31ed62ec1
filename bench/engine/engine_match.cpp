// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-engine-match: games between two levels of the computer opponent, with the win rate
// and the time each level takes per move.
//   kandrix-engine-match --levels A,B [--games N] [--seed S] [--opening-plies K]
//                        [--dump-empties E,...] [--weights-b FILE]
// Games come in pairs on the same opening (K random moves from the start, chosen by the seed and
// the pair), the levels swapping colours between the two games of a pair. With --weights-b,
// level B evaluates with the weights of FILE and level A with the built-in ones.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench/engine/cpu_time.h"
#include "engine/bitboard.h"
#include "engine/engine.h"
#include "engine/evaluation.h"
#include "engine/position_text.h"
#include "engine/weights.h"

namespace {

struct Options {
  int levelA = 0;
  int levelB = 0;
  int games = 50;
  std::uint64_t seed = 1;
  int openingPlies = 6;
  std::set<int> dumpEmpties;  // print the positions reached with these many empty squares
  std::string weightsB;       // level B's weights file; empty: the built-in weights
};

constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};
constexpr std::size_t kTableBytes = std::size_t{64} << 20;

std::vector<int> ParseList(std::string_view text) {
  std::vector<int> numbers;
  while (!text.empty()) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return {};
    numbers.push_back(value);
    text.remove_prefix(std::size_t(end - text.data()));
    if (!text.empty() && text.front() != ',') return {};
    if (!text.empty()) text.remove_prefix(1);
  }
  return numbers;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--weights-b") {
      options.weightsB = argv[i + 1];
      continue;
    }
    const std::vector<int> values = ParseList(argv[i + 1]);
    if (values.empty()) return false;
    if (option == "--levels" && values.size() == 2) {
      options.levelA = values[0];
      options.levelB = values[1];
    } else if (option == "--games") {
      options.games = values[0];
    } else if (option == "--seed") {
      options.seed = std::uint64_t(values[0]);
    } else if (option == "--opening-plies") {
      options.openingPlies = values[0];
    } else if (option == "--dump-empties") {
      options.dumpEmpties.insert(values.begin(), values.end());
    } else {
      return false;
    }
  }
  const auto isLevel = [](int level) {
    return level >= engine::kMinLevel && level <= engine::kMaxLevel;
  };
  return argc % 2 == 1 && isLevel(options.levelA) && isLevel(options.levelB) && options.games > 0;
}

double Max(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Milliseconds per move of one level: wall-clock, and the processor time of the thread, which
// other programs on a busy machine do not inflate.
struct MoveTimes {
  std::vector<double> ms;
  std::vector<double> cpuMs;
};

// A position after `plies` random moves from the start (fewer when the game ends first).
engine::Position Opening(int plies, std::uint64_t seed, bool& blackToMove) {
  std::mt19937_64 random(seed);
  engine::Position position = kStart;
  blackToMove = true;
  for (int ply = 0; ply < plies && !engine::IsGameOver(position); ++ply) {
    engine::Bitboard moves = engine::LegalMoves(position);
    if (moves) {
      for (int skip = int(random() % std::uint64_t(engine::DiscCount(moves))); skip > 0; --skip) {
        moves &= moves - 1;
      }
      position = engine::AfterMove(position, std::countr_zero(moves));
    } else {
      position = engine::AfterPass(position);
    }
    blackToMove = !blackToMove;
  }
  return position;
}

// Plays one game; returns the final disc margin for the side that moved first in position.
// Each side evaluates with its own weights (nullptr: the built-in ones).
int PlayGame(engine::Position position, bool blackToMove, const int (&levels)[2],
             const engine::EvaluationWeights* (&weights)[2], std::uint64_t seed,
             const Options& options, MoveTimes (&times)[2]) {
  engine::Searcher searchers[2] = {engine::Searcher(kTableBytes), engine::Searcher(kTableBytes)};
  const std::atomic<bool> never{false};
  int mover = 0;
  while (!engine::IsGameOver(position)) {
    if (options.dumpEmpties.contains(engine::EmptyCount(position)) &&
        engine::LegalMoves(position)) {
      std::printf("%s\n", engine::PositionText(position, blackToMove).c_str());
    }
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    engine::UseWeights(weights[mover]);
    const int move = searchers[mover].ChooseMove(position, levels[mover], seed, never);
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    if (move != engine::kPass) {
      times[mover].ms.push_back(elapsed.count());
      times[mover].cpuMs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
    }
    position =
        move == engine::kPass ? engine::AfterPass(position) : engine::AfterMove(position, move);
    mover = 1 - mover;
    blackToMove = !blackToMove;
  }
  return engine::FinalScore(position) * (mover == 0 ? 1 : -1);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(
        "usage: kandrix-engine-match --levels A,B [--games N] [--seed S] [--opening-plies K]\n"
        "                            [--dump-empties E,...] [--weights-b FILE]\n",
        stderr);
    return 2;
  }
  engine::LoadedWeights loadedB;
  if (!options.weightsB.empty()) {
    loadedB = engine::ReadWeightsFile(options.weightsB);
    if (!loadedB.error.empty()) {
      std::fprintf(stderr, "kandrix-engine-match: %s: %s\n", options.weightsB.c_str(),
                   loadedB.error.c_str());
      return 1;
    }
  }
  const engine::EvaluationWeights* weightsB = options.weightsB.empty() ? nullptr : &loadedB.weights;
  MoveTimes times[2];                   // of level A and level B
  int wins = 0, draws = 0, losses = 0;  // of level A
  const bool dumping = !options.dumpEmpties.empty();
  for (int game = 0; game < options.games; ++game) {
    const std::uint64_t pairSeed = options.seed * 1000 + std::uint64_t(game / 2);
    bool blackToMove = true;
    const engine::Position opening = Opening(options.openingPlies, pairSeed, blackToMove);
    const bool aFirst = game % 2 == 0;
    const int levels[2] = {aFirst ? options.levelA : options.levelB,
                           aFirst ? options.levelB : options.levelA};
    const engine::EvaluationWeights* weights[2] = {aFirst ? nullptr : weightsB,
                                                   aFirst ? weightsB : nullptr};
    MoveTimes gameTimes[2];
    const int margin =
        PlayGame(opening, blackToMove, levels, weights, pairSeed, options, gameTimes);
    const int marginA = aFirst ? margin : -margin;
    wins += marginA > 0;
    draws += marginA == 0;
    losses += marginA < 0;
    for (int side = 0; side < 2; ++side) {
      MoveTimes& into = times[(side == 0) == aFirst ? 0 : 1];
      into.ms.insert(into.ms.end(), gameTimes[side].ms.begin(), gameTimes[side].ms.end());
      into.cpuMs.insert(into.cpuMs.end(), gameTimes[side].cpuMs.begin(),
                        gameTimes[side].cpuMs.end());
    }
    if (!dumping) {
      std::printf("game %d: level %d %s, margin %+d for level %d\n", game + 1, options.levelA,
                  aFirst ? "first" : "second", marginA, options.levelA);
      std::fflush(stdout);
    }
  }
  if (dumping) return 0;
  std::printf("level %d against level %d: %d wins, %d draws, %d losses in %d games (%.1f %%)\n",
              options.levelA, options.levelB, wins, draws, losses, options.games,
              100.0 * (wins + 0.5 * draws) / options.games);
  for (int side = 0; side < 2; ++side) {
    const MoveTimes& level = times[side];
    std::printf(
        "level %d: %zu moves, median %.1f ms, max %.1f ms (processor: median %.1f ms, "
        "max %.1f ms)\n",
        side == 0 ? options.levelA : options.levelB, level.ms.size(), Median(level.ms),
        Max(level.ms), Median(level.cpuMs), Max(level.cpuMs));
  }
  return 0;
}
