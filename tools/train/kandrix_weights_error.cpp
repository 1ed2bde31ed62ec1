// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-weights-error: how far evaluation weights miss the exact final margin, phase by phase,
// on positions none of them was fitted to.
//   kandrix-weights-error --weights A[,B...] [--games N] [--seed S] [--exact-empties E]
//                         [--threads T]
// N games are played as kandrix-train plays its self-play games, by the weights of the first
// file, from seeds of their own; their positions with at most E empty squares are solved
// exactly, and each file's root mean square error against those margins is printed per phase
// and for each number of empty squares.
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/evaluation.h"
#include "engine/weights.h"
#include "tools/option_pairs.h"
#include "tools/train/training_games.h"

namespace {

struct Options {
  std::string weights;
  std::uint64_t seed = 1000001;
  int games = 2000;
  int exactEmpties = 18;
  int threads = int(std::max(1u, std::thread::hardware_concurrency()));
};
constexpr int kPlayDepth = 2;

std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos;) {
    parts.emplace_back(text.substr(0, comma));
    text.remove_prefix(comma + 1);
  }
  parts.emplace_back(text);
  return parts;
}

// Sums of squared errors and counts, by number of empty squares.
struct ErrorTable {
  std::vector<double> squares = std::vector<double>(61);
  std::vector<int> counts = std::vector<int>(61);

  double Rms(int fewest, int most) const {
    double sum = 0;
    int count = 0;
    for (int empties = fewest; empties <= most; ++empties) {
      sum += squares[empties];
      count += counts[empties];
    }
    return count ? std::sqrt(sum / count) : 0;
  }
};

ErrorTable ErrorsOf(const engine::EvaluationWeights& weights,
                    const std::vector<training::Sample>& samples) {
  ErrorTable table;
  for (const training::Sample& sample : samples) {
    if (!sample.exact) continue;
    const int score = engine::ScoreFeatures(weights.Phase(engine::PhaseOf(sample.empties)),
                                            engine::FeaturesOf(sample.position));
    const double error = (score - sample.label) / double(engine::kDiscValue);
    table.squares[sample.empties] += error * error;
    ++table.counts[sample.empties];
  }
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const bool read = tools::OptionPairs()
                        .Text("--weights", options.weights)
                        .Whole("--seed", options.seed)
                        .Whole("--games", options.games)
                        .Whole("--exact-empties", options.exactEmpties)
                        .Whole("--threads", options.threads)
                        .Read(argc, argv);
  if (!read || options.weights.empty() || options.games <= 0 || options.threads <= 0) {
    std::fputs(
        "usage: kandrix-weights-error --weights A[,B...] [--games N] [--seed S]\n"
        "                             [--exact-empties E] [--threads T]\n",
        stderr);
    return 2;
  }
  const std::vector<std::string> files = Split(options.weights);
  std::vector<engine::EvaluationWeights> weights;
  for (const std::string& file : files) {
    engine::LoadedWeights loaded = engine::ReadWeightsFile(file);
    if (!loaded.error.empty()) {
      std::fprintf(stderr, "kandrix-weights-error: %s: %s\n", file.c_str(), loaded.error.c_str());
      return 1;
    }
    weights.push_back(std::move(loaded.weights));
  }

  engine::UseWeights(&weights.front());
  std::vector<training::Sample> samples;
  training::PlayGames(options.games, kPlayDepth, options.seed, options.threads, samples);
  training::LabelExactly(samples, options.exactEmpties, options.threads);

  std::vector<ErrorTable> errors;
  for (const engine::EvaluationWeights& each : weights) errors.push_back(ErrorsOf(each, samples));
  std::printf("root mean square error in discs against the exact margin\n%-14s %9s", "empties",
              "positions");
  for (const std::string& file : files) std::printf("  %s", file.c_str());
  std::printf("\n");
  const auto row = [&](const std::string& name, int fewest, int most) {
    int count = 0;
    for (int empties = fewest; empties <= most; ++empties) count += errors[0].counts[empties];
    std::printf("%-14s %9d", name.c_str(), count);
    for (const ErrorTable& table : errors) std::printf("  %6.2f", table.Rms(fewest, most));
    std::printf("\n");
  };
  for (int phase = engine::kPhases - 1; phase >= 0; --phase) {
    const int most = 60 - phase * engine::kPhaseEmpties;
    const int fewest = most - engine::kPhaseEmpties + 1;
    if (fewest > options.exactEmpties) break;
    row("phase " + std::to_string(phase) + " " + std::to_string(fewest) + "-" +
            std::to_string(std::min(most, options.exactEmpties)),
        fewest, most);
  }
  for (int empties = 1; empties <= options.exactEmpties; ++empties) {
    row(std::to_string(empties), empties, empties);
  }
  return 0;
}
