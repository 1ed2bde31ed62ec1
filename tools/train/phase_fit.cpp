// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/train/phase_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/evaluation.h"
#include "tools/train/parallel.h"

namespace training {
namespace {

// Samples this many empty squares beyond a phase's own also train it: neighbouring phases then
// agree near their border, and rare configurations meet more examples.
constexpr int kOverlap = 2;
constexpr int kPatience = 8;
// The rows are summed in this many interleaved chunks, on however many threads.
constexpr std::size_t kChunks = 16;  // epochs without a better held-out error before stopping
// A weight's step is its summed residual over (occurrences + kDamping) times kStep: rare
// configurations move less, and each of the 49 weights of a position takes only part of the
// residual they share, or together they would overshoot it.
constexpr double kStep = 0.03;
constexpr double kDamping = 8;

struct Row {
  engine::EvaluationFeatures features;
  double label;  // in discs
  bool heldOut;
};

// Pattern indexes replaced by the index their symmetry shares a weight with.
const std::vector<std::uint32_t>& SharedIndexes() {
  static const std::vector<std::uint32_t> shared = [] {
    std::vector<std::uint32_t> table(engine::kPatternWeights);
    for (std::uint32_t i = 0; i < table.size(); ++i) table[i] = engine::SharedIndex(i);
    return table;
  }();
  return shared;
}

// The labelled samples within kOverlap empty squares of the phase, their features read on
// `threads` threads.
std::vector<Row> RowsOf(const std::vector<Sample>& samples, int phase, int threads) {
  const int most = 60 - phase * engine::kPhaseEmpties + kOverlap;
  const int least = 60 - (phase + 1) * engine::kPhaseEmpties + 1 - kOverlap;
  std::vector<std::size_t> chosen;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& sample = samples[i];
    if (sample.labelled && sample.empties >= least && sample.empties <= most) chosen.push_back(i);
  }
  std::vector<Row> rows(chosen.size());
  ForEach(kChunks, threads, nullptr, [&](std::size_t chunk) {
    for (std::size_t r = chunk; r < rows.size(); r += kChunks) {
      const Sample& sample = samples[chosen[r]];
      Row& row = rows[r];
      row = {.features = engine::FeaturesOf(sample.position),
             .label = sample.label / double(engine::kDiscValue),
             .heldOut = sample.game % 10 == 0};
      for (std::uint32_t& index : row.features.patterns) index = SharedIndexes()[index];
    }
  });
  return rows;
}

// A phase's weights in discs while they are fitted.
struct Model {
  std::vector<double> patterns = std::vector<double>(engine::kPatternWeights);
  double mobility = 0, potential = 0, bias = 0;

  double Predict(const engine::EvaluationFeatures& f) const {
    double sum = bias + mobility * f.mobility + potential * f.potentialMobility;
    for (const std::uint32_t index : f.patterns) sum += patterns[index];
    return sum;
  }
};

// The rows of chunk c are those whose number leaves c over when divided by kChunks; each sum
// over the rows adds the chunks' sums in chunk order, so it comes out the same on any number of
// threads.
double Error(const Model& model, const std::vector<Row>& rows, bool heldOut, int threads) {
  std::vector<double> squares(kChunks);
  std::vector<std::size_t> counts(kChunks);
  ForEach(kChunks, threads, nullptr, [&](std::size_t chunk) {
    for (std::size_t r = chunk; r < rows.size(); r += kChunks) {
      const Row& row = rows[r];
      if (row.heldOut != heldOut) continue;
      const double residual = row.label - model.Predict(row.features);
      squares[chunk] += residual * residual;
      ++counts[chunk];
    }
  });
  double sum = 0;
  std::size_t count = 0;
  for (std::size_t chunk = 0; chunk < kChunks; ++chunk) {
    sum += squares[chunk];
    count += counts[chunk];
  }
  return count ? std::sqrt(sum / double(count)) : 0;
}

// The residuals of the fitted rows summed per weight, and the dense features' sums.
struct Gradient {
  std::vector<double> patterns = std::vector<double>(engine::kPatternWeights);
  double mobility = 0, potential = 0, bias = 0, mobilitySquares = 0, potentialSquares = 0;
  std::size_t trained = 0;

  void Clear() {
    std::fill(patterns.begin(), patterns.end(), 0.0);
    mobility = potential = bias = mobilitySquares = potentialSquares = 0;
    trained = 0;
  }
  void Add(const Gradient& other) {
    for (std::size_t i = 0; i < patterns.size(); ++i) patterns[i] += other.patterns[i];
    mobility += other.mobility;
    potential += other.potential;
    bias += other.bias;
    mobilitySquares += other.mobilitySquares;
    potentialSquares += other.potentialSquares;
    trained += other.trained;
  }
};

// One step of the descent; `chunks` holds a gradient per chunk, kept from step to step.
void Step(Model& model, const std::vector<Row>& rows, const std::vector<double>& occurrences,
          int threads, std::vector<Gradient>& chunks) {
  ForEach(kChunks, threads, nullptr, [&](std::size_t chunk) {
    Gradient& g = chunks[chunk];
    g.Clear();
    for (std::size_t r = chunk; r < rows.size(); r += kChunks) {
      const Row& row = rows[r];
      if (row.heldOut) continue;
      const double residual = row.label - model.Predict(row.features);
      for (const std::uint32_t index : row.features.patterns) g.patterns[index] += residual;
      g.mobility += residual * row.features.mobility;
      g.potential += residual * row.features.potentialMobility;
      g.mobilitySquares += double(row.features.mobility) * row.features.mobility;
      g.potentialSquares += double(row.features.potentialMobility) * row.features.potentialMobility;
      g.bias += residual;
      ++g.trained;
    }
  });
  Gradient sum;
  for (const Gradient& chunk : chunks) sum.Add(chunk);
  for (std::size_t i = 0; i < sum.patterns.size(); ++i) {
    if (occurrences[i] > 0) {
      model.patterns[i] += kStep * sum.patterns[i] / (occurrences[i] + kDamping);
    }
  }
  model.mobility += kStep * sum.mobility / (sum.mobilitySquares + 1);
  model.potential += kStep * sum.potential / (sum.potentialSquares + 1);
  model.bias += kStep * sum.bias / (double(sum.trained) + kDamping);
}

}  // namespace

FitError FitPhase(const std::vector<Sample>& samples, int phase, int maxEpochs, int threads,
                  engine::EvaluationWeights& weights) {
  const std::vector<Row> rows = RowsOf(samples, phase, threads);
  std::int16_t* stored = weights.Phase(phase);
  Model model;
  for (int i = 0; i < engine::kPatternWeights; ++i) model.patterns[i] = stored[i] / 100.0;
  model.mobility = stored[engine::kMobility] / 100.0;
  model.potential = stored[engine::kPotentialMobility] / 100.0;
  model.bias = stored[engine::kBias] / 100.0;

  std::vector<double> occurrences(engine::kPatternWeights);
  for (const Row& row : rows) {
    if (row.heldOut) continue;
    for (const std::uint32_t index : row.features.patterns) occurrences[index] += 1;
  }
  std::vector<Gradient> chunks(kChunks);
  Model best = model;
  double bestError = Error(model, rows, true, threads);
  for (int epoch = 0, stale = 0; epoch < maxEpochs && stale < kPatience; ++epoch) {
    Step(model, rows, occurrences, threads, chunks);
    const double error = Error(model, rows, true, threads);
    if (error < bestError * 0.9999) {
      best = model;
      bestError = error;
      stale = 0;
    } else {
      ++stale;
    }
  }

  const auto store = [](double discs) {
    return std::int16_t(std::clamp(std::lround(discs * 100), -30000L, 30000L));
  };
  for (int i = 0; i < engine::kPatternWeights; ++i) {
    stored[i] = store(best.patterns[SharedIndexes()[i]]);
  }
  stored[engine::kMobility] = store(best.mobility);
  stored[engine::kPotentialMobility] = store(best.potential);
  stored[engine::kBias] = store(best.bias);
  return {.trained = Error(best, rows, false, threads),
          .heldOut = bestError,
          .samples = int(rows.size())};
}

}  // namespace training
