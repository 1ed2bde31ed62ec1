// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-train: makes the evaluation weights from self-play, reproducibly from a seed.
//   kandrix-train --out FILE [--seed S] [--games N] [--exact-empties E] [--label-depth D]
//                 [--rounds R] [--threads T]
// The recipe:
//  1. N games whose moves after a random opening come from a 2-ply search that counts mobility
//     only; their positions with at most E empty squares are solved exactly.
//  2. Going back from E + 1 empty squares to the opening, the positions with that many empty
//     squares are labelled by a D-ply search with the weights fitted so far (whose leaves lie in
//     phases already fitted), and their phase is fitted again.
//  3. N more games played by the new evaluation, solved the same way and labelled by it.
//  4. Rounds: every position not solved is labelled again by a D-ply search with the new
//     weights and every phase fitted again, until the held-out error of the phases no longer
//     falls by 2 % or R rounds are done.
// The solves and the labelling searches run on T threads (default: every core); the weights are
// the same on any number.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/evaluation.h"
#include "engine/weights.h"
#include "tools/option_pairs.h"
#include "tools/train/phase_fit.h"
#include "tools/train/training_games.h"

namespace {

struct Recipe {
  std::string out;
  std::uint64_t seed = 1;
  int games = 4000;
  int exactEmpties = 16;
  int labelDepth = 4;
  int rounds = 3;
  int threads = int(std::max(1u, std::thread::hardware_concurrency()));
};
constexpr int kPlayDepth = 2;
// A full fit, and the shorter refit of a phase after each step back from the endgame.
constexpr int kFitEpochs = 400;
constexpr int kRefitEpochs = 40;

bool ParseRecipe(int argc, char** argv, Recipe& recipe) {
  const bool read = tools::OptionPairs()
                        .Text("--out", recipe.out)
                        .Whole("--seed", recipe.seed)
                        .Whole("--games", recipe.games)
                        .Whole("--exact-empties", recipe.exactEmpties)
                        .Whole("--label-depth", recipe.labelDepth)
                        .Whole("--rounds", recipe.rounds)
                        .Whole("--threads", recipe.threads)
                        .Read(argc, argv);
  return read && !recipe.out.empty() && recipe.games > 0 && recipe.labelDepth > 0 &&
         recipe.threads > 0;
}

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }
const auto kStart = std::chrono::steady_clock::now();
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

// Processor time of all threads, then the time since the start.
void Report(const char* what) {
  std::printf("%8.1f s processor %8.1f s wall  %s\n", CpuSeconds(), WallSeconds(), what);
  std::fflush(stdout);
}

// The phases' errors after fitting them all; returns the mean held-out error of the phases.
double FitAll(const std::vector<training::Sample>& samples, engine::EvaluationWeights& weights) {
  double sum = 0;
  for (int phase = 0; phase < engine::kPhases; ++phase) {
    const training::FitError error = training::FitPhase(samples, phase, kFitEpochs, weights);
    std::printf(
        "  phase %d (empties %2d-%2d): %7d samples, error %.2f discs fitted, %.2f held out\n",
        phase, 60 - (phase + 1) * engine::kPhaseEmpties + 1, 60 - phase * engine::kPhaseEmpties,
        error.samples, error.trained, error.heldOut);
    sum += error.heldOut;
  }
  return sum / engine::kPhases;
}

}  // namespace

int main(int argc, char** argv) {
  Recipe recipe;
  if (!ParseRecipe(argc, argv, recipe)) {
    std::fputs(
        "usage: kandrix-train --out FILE [--seed S] [--games N] [--exact-empties E]\n"
        "                     [--label-depth D] [--rounds R] [--threads T]\n",
        stderr);
    return 2;
  }
  engine::EvaluationWeights weights;
  for (int phase = 0; phase < engine::kPhases; ++phase) {
    weights.Phase(phase)[engine::kMobility] = engine::kDiscValue;
  }
  engine::UseWeights(&weights);
  std::vector<training::Sample> samples;

  training::PlayGames(recipe.games, kPlayDepth, recipe.seed, samples);
  Report("games by mobility played");
  training::LabelExactly(samples, recipe.exactEmpties, recipe.threads);
  Report("their endgames solved");
  for (int empties = recipe.exactEmpties + 1; empties <= 60; ++empties) {
    training::LabelBySearch(samples, empties, recipe.labelDepth, recipe.threads);
    training::FitPhase(samples, engine::PhaseOf(empties), kRefitEpochs, weights);
  }
  double error = FitAll(samples, weights);
  Report("fitted backwards from the endgame");

  training::PlayGames(recipe.games, kPlayDepth, recipe.seed + 1, samples);
  training::LabelExactly(samples, recipe.exactEmpties, recipe.threads);
  Report("self-play games played and solved");
  for (int round = 1; round <= recipe.rounds; ++round) {
    for (int empties = recipe.exactEmpties + 1; empties <= 60; ++empties) {
      training::LabelBySearch(samples, empties, recipe.labelDepth, recipe.threads);
    }
    const engine::EvaluationWeights previous = weights;
    const double roundError = FitAll(samples, weights);
    std::printf("round %d: mean held-out error %.3f discs\n", round, roundError);
    Report("relabelled and fitted");
    if (roundError > error * 0.98) {
      if (roundError > error) weights = previous;
      break;
    }
    error = roundError;
  }

  const std::vector<unsigned char> bytes = engine::WeightsBytes(weights);
  std::ofstream file(recipe.out, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) {
    std::fprintf(stderr, "kandrix-train: cannot write %s\n", recipe.out.c_str());
    return 1;
  }
  std::printf("%zu samples; weights written to %s\n", samples.size(), recipe.out.c_str());
  return 0;
}
