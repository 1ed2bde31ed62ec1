// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-train: makes the evaluation weights from self-play, reproducibly from a seed.
//   kandrix-train --out FILE [--seed S] [--games N] [--self-play-games M] [--exact-empties E]
//                 [--label-depth D] [--rounds R] [--threads T]
// The recipe:
//  1. N games whose moves after a random opening come from a 2-ply search that counts mobility
//     only; their positions with at most E empty squares are solved exactly.
//  2. Going back phase by phase from the endgame to the opening, the positions of a phase with
//     more than E empty squares are labelled by a D-ply search with the weights fitted so far
//     (whose leaves lie in the phases already fitted when D is at least a phase long), and the
//     phase is fitted, starting from the weights of the phase after it.
//  3. M more games played by the new evaluation, solved the same way; every phase is labelled
//     and fitted again, backwards in the same way.
//  4. Rounds: every position not solved is labelled again by a D-ply search with the new
//     weights and every phase fitted again, until the held-out error of the phases no longer
//     falls by 2 % or R rounds are done.
// The games, solves, labelling searches and fits run on T threads (default: every core); the
// weights are the same on any number.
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
  int selfPlayGames = -1;  // as many as `games` unless given
  int exactEmpties = 16;
  int labelDepth = 4;
  int rounds = 3;
  int threads = int(std::max(1u, std::thread::hardware_concurrency()));
};
constexpr int kPlayDepth = 2;
constexpr int kFitEpochs = 400;

bool ParseRecipe(int argc, char** argv, Recipe& recipe) {
  const bool read = tools::OptionPairs()
                        .Text("--out", recipe.out)
                        .Whole("--seed", recipe.seed)
                        .Whole("--games", recipe.games)
                        .Whole("--self-play-games", recipe.selfPlayGames)
                        .Whole("--exact-empties", recipe.exactEmpties)
                        .Whole("--label-depth", recipe.labelDepth)
                        .Whole("--rounds", recipe.rounds)
                        .Whole("--threads", recipe.threads)
                        .Read(argc, argv);
  if (recipe.selfPlayGames < 0) recipe.selfPlayGames = recipe.games;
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

void PrintError(int phase, const training::FitError& error) {
  std::printf("  phase %d (empties %2d-%2d): %7d samples, error %.2f discs fitted, %.2f held out\n",
              phase, 60 - (phase + 1) * engine::kPhaseEmpties + 1,
              60 - phase * engine::kPhaseEmpties, error.samples, error.trained, error.heldOut);
  std::fflush(stdout);
}

// The phases' errors after fitting them all; returns the mean held-out error of the phases.
double FitAll(const std::vector<training::Sample>& samples, int threads,
              engine::EvaluationWeights& weights) {
  double sum = 0;
  for (int phase = 0; phase < engine::kPhases; ++phase) {
    const training::FitError error =
        training::FitPhase(samples, phase, kFitEpochs, threads, weights);
    PrintError(phase, error);
    sum += error.heldOut;
  }
  return sum / engine::kPhases;
}

// Labels and fits phase after phase from the endgame back to the opening, each phase's
// labelling searches reaching into the phases fitted before it; a phase starts from the weights
// of the phase after it when `warmStart`. Returns the mean held-out error of the phases.
double FitBackwards(std::vector<training::Sample>& samples, const Recipe& recipe, bool warmStart,
                    engine::EvaluationWeights& weights) {
  double sum = 0;
  for (int phase = engine::kPhases - 1; phase >= 0; --phase) {
    const int most = 60 - phase * engine::kPhaseEmpties;
    const int fewest = std::max(most - engine::kPhaseEmpties + 1, recipe.exactEmpties + 1);
    if (fewest <= most) {
      training::LabelBySearch(samples, fewest, most, recipe.labelDepth, recipe.threads);
    }
    if (warmStart && phase + 1 < engine::kPhases) {
      std::copy_n(weights.Phase(phase + 1), engine::kPhaseWeights, weights.Phase(phase));
    }
    const training::FitError error =
        training::FitPhase(samples, phase, kFitEpochs, recipe.threads, weights);
    PrintError(phase, error);
    sum += error.heldOut;
  }
  return sum / engine::kPhases;
}

}  // namespace

int main(int argc, char** argv) {
  Recipe recipe;
  if (!ParseRecipe(argc, argv, recipe)) {
    std::fputs(
        "usage: kandrix-train --out FILE [--seed S] [--games N] [--self-play-games M]\n"
        "                     [--exact-empties E] [--label-depth D] [--rounds R] [--threads T]\n",
        stderr);
    return 2;
  }
  engine::EvaluationWeights weights;
  for (int phase = 0; phase < engine::kPhases; ++phase) {
    weights.Phase(phase)[engine::kMobility] = engine::kDiscValue;
  }
  engine::UseWeights(&weights);
  std::vector<training::Sample> samples;

  training::PlayGames(recipe.games, kPlayDepth, recipe.seed, recipe.threads, samples);
  Report("games by mobility played");
  training::LabelExactly(samples, recipe.exactEmpties, recipe.threads);
  Report("their endgames solved");
  FitBackwards(samples, recipe, true, weights);
  Report("fitted backwards from the endgame");

  training::PlayGames(recipe.selfPlayGames, kPlayDepth, recipe.seed + 1, recipe.threads, samples);
  Report("self-play games played");
  training::LabelExactly(samples, recipe.exactEmpties, recipe.threads);
  Report("their endgames solved");
  double error = FitBackwards(samples, recipe, false, weights);
  Report("all fitted backwards again");
  for (int round = 1; round <= recipe.rounds; ++round) {
    training::LabelBySearch(samples, recipe.exactEmpties + 1, 60, recipe.labelDepth,
                            recipe.threads);
    const engine::EvaluationWeights previous = weights;
    const double roundError = FitAll(samples, recipe.threads, weights);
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
