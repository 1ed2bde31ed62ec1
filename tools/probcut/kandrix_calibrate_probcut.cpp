// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-calibrate-probcut: fits the lines by which Multi-ProbCut predicts a deep search from a
// shallow one, reproducibly from a seed, and writes them as engine/probcut_table.h.
//   kandrix-calibrate-probcut --out FILE [--seed S] [--games N] [--positions P]
// The recipe: N self-play games (tools/train: 2 to 16 random moves, then 2-ply searches, one
// move in ten random); from their positions, in an order shuffled by the seed, up to P per phase
// of kProbCutPhaseStarts. Each is searched with the shipped evaluation and no pruning at every
// depth from 1 to kProbCutMaxDepth (full window, one table kept across the depths); for each
// phase and depth d, the pairs (score at kProbCutShallowDepth[d], score at d) are fitted by least
// squares. Pairs where either search proved the game's end are left out.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/evaluation.h"
#include "engine/probcut.h"
#include "engine/search.h"
#include "engine/transposition.h"
#include "tools/option_pairs.h"
#include "tools/probcut/line_fit.h"
#include "tools/train/training_games.h"

namespace {

struct Recipe {
  std::string out;
  std::uint64_t seed = 1;
  int games = 400;
  int positions = 150;
};
constexpr int kPlayDepth = 2;
constexpr int kDepths = engine::kProbCutMaxDepth - engine::kProbCutMinDepth + 1;
constexpr std::size_t kTableBytes = std::size_t{32} << 20;

bool ParseRecipe(int argc, char** argv, Recipe& recipe) {
  const bool read = tools::OptionPairs()
                        .Text("--out", recipe.out)
                        .Whole("--seed", recipe.seed)
                        .Whole("--games", recipe.games)
                        .Whole("--positions", recipe.positions)
                        .Read(argc, argv);
  return read && !recipe.out.empty() && recipe.games > 0 && recipe.positions > 0;
}

int PhaseOf(int empties) {
  for (int phase = 0; phase < engine::kProbCutPhases; ++phase) {
    if (empties >= engine::kProbCutPhaseStarts[phase]) return phase;
  }
  return -1;
}

// Up to `perPhase` positions of each phase, in an order shuffled by the seed.
std::vector<std::vector<engine::Position>> PickPositions(const Recipe& recipe) {
  std::vector<training::Sample> samples;
  training::PlayGames(recipe.games, kPlayDepth, recipe.seed, 1, samples);
  std::mt19937_64 random(recipe.seed);
  std::shuffle(samples.begin(), samples.end(), random);
  std::vector<std::vector<engine::Position>> picked(engine::kProbCutPhases);
  for (const training::Sample& sample : samples) {
    const int phase = PhaseOf(sample.empties);
    if (phase >= 0 && int(picked[phase].size()) < recipe.positions) {
      picked[phase].push_back(sample.position);
    }
  }
  return picked;
}

// The position's score at every depth from 0 to kProbCutMaxDepth.
std::vector<int> ScoresByDepth(const engine::Position& position,
                               engine::TranspositionTable& table) {
  static const std::atomic<bool> kNeverStop{false};
  table.NewSearch();
  engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
  engine::MidgameSearch search(table, control);
  std::vector<int> scores;
  for (int depth = 0; depth <= engine::kProbCutMaxDepth; ++depth) {
    scores.push_back(search.Score(position, depth));
  }
  return scores;
}

bool IsEstimate(int score) {
  return score > -engine::kEstimateBound && score < engine::kEstimateBound;
}

void WriteTable(const Recipe& recipe, const std::vector<std::vector<probcut::LineFit>>& fits,
                const std::vector<std::vector<int>>& counts) {
  std::ofstream out(recipe.out);
  out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
         "// Made by kandrix-calibrate-probcut --games "
      << recipe.games << " --positions " << recipe.positions << " --seed " << recipe.seed
      << " (see bench/README.md).\n"
         "// Per phase and depth: deep ≈ slope · shallow + offset, sigma, in hundredths of a "
         "disc;\n"
         "// sigma 0 marks a depth without enough positions to fit.\n"
         "#pragma once\n#include \"engine/probcut.h\"\n\nnamespace engine {\n\n"
         "// clang-format off\ninline constexpr ProbCutRow kProbCutTable[] = {\n"
         "//  empties depth   slope     offset    sigma      positions (shallow depth)\n";
  for (int phase = 0; phase < engine::kProbCutPhases; ++phase) {
    for (int depth = engine::kProbCutMinDepth; depth <= engine::kProbCutMaxDepth; ++depth) {
      const probcut::LineFit& fit = fits[phase][depth - engine::kProbCutMinDepth];
      char line[160];
      std::snprintf(line, sizeof line, "    {%2d, %2d, {%7.4f, %8.2f, %8.2f}},  // %4d (%d)\n",
                    engine::kProbCutPhaseStarts[phase], depth, fit.slope, fit.offset, fit.sigma,
                    counts[phase][depth - engine::kProbCutMinDepth],
                    engine::kProbCutShallowDepth[depth]);
      out << line;
    }
  }
  out << "};\n// clang-format on\n\n}  // namespace engine\n";
}

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
  Recipe recipe;
  if (!ParseRecipe(argc, argv, recipe)) {
    std::fputs(
        "usage: kandrix-calibrate-probcut --out FILE [--seed S] [--games N] [--positions P]\n",
        stderr);
    return 2;
  }
  const std::vector<std::vector<engine::Position>> positions = PickPositions(recipe);
  std::printf("%8.1f s  games played\n", CpuSeconds());
  engine::TranspositionTable table(kTableBytes);
  std::vector<std::vector<probcut::LineFit>> fits(engine::kProbCutPhases);
  std::vector<std::vector<int>> counts(engine::kProbCutPhases);
  for (int phase = 0; phase < engine::kProbCutPhases; ++phase) {
    std::vector<std::vector<probcut::ScorePair>> pairs(kDepths);
    for (const engine::Position& position : positions[phase]) {
      const std::vector<int> scores = ScoresByDepth(position, table);
      for (int depth = engine::kProbCutMinDepth; depth <= engine::kProbCutMaxDepth; ++depth) {
        const int shallow = scores[engine::kProbCutShallowDepth[depth]], deep = scores[depth];
        if (IsEstimate(shallow) && IsEstimate(deep)) {
          pairs[depth - engine::kProbCutMinDepth].push_back({double(shallow), double(deep)});
        }
      }
    }
    for (int depth = engine::kProbCutMinDepth; depth <= engine::kProbCutMaxDepth; ++depth) {
      const std::vector<probcut::ScorePair>& fitted = pairs[depth - engine::kProbCutMinDepth];
      fits[phase].push_back(probcut::FitLine(fitted));
      counts[phase].push_back(int(fitted.size()));
      const probcut::LineFit& fit = fits[phase].back();
      std::printf(
          "phase from %2d empties, depth %2d from %d: %4zu positions, slope %.3f, offset "
          "%.1f, sigma %.1f\n",
          engine::kProbCutPhaseStarts[phase], depth, engine::kProbCutShallowDepth[depth],
          fitted.size(), fit.slope, fit.offset, fit.sigma);
    }
    std::printf("%8.1f s  phase from %d empties searched\n", CpuSeconds(),
                engine::kProbCutPhaseStarts[phase]);
    std::fflush(stdout);
  }
  WriteTable(recipe, fits, counts);
  return 0;
}
