// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/train/phase_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/evaluation.h"

namespace training {
namespace {

// Samples this many empty squares beyond a phase's own also train it: neighbouring phases then
// agree near their border, and rare configurations meet more examples.
constexpr int kOverlap = 2;
constexpr int kPatience = 8;  // epochs without a better held-out error before stopping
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

std::vector<Row> RowsOf(const std::vector<Sample>& samples, int phase) {
  const int most = 60 - phase * engine::kPhaseEmpties + kOverlap;
  const int least = 60 - (phase + 1) * engine::kPhaseEmpties + 1 - kOverlap;
  std::vector<Row> rows;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& sample = samples[i];
    if (sample.empties < least || sample.empties > most) continue;
    if (!sample.labelled) continue;
    Row row{.features = engine::FeaturesOf(sample.position),
            .label = sample.label / double(engine::kDiscValue),
            .heldOut = i % 10 == 0};
    for (std::uint32_t& index : row.features.patterns) index = SharedIndexes()[index];
    rows.push_back(row);
  }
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

double Error(const Model& model, const std::vector<Row>& rows, bool heldOut) {
  double squares = 0;
  int count = 0;
  for (const Row& row : rows) {
    if (row.heldOut != heldOut) continue;
    const double residual = row.label - model.Predict(row.features);
    squares += residual * residual;
    ++count;
  }
  return count ? std::sqrt(squares / count) : 0;
}

void Step(Model& model, const std::vector<Row>& rows, const std::vector<double>& occurrences) {
  std::vector<double> sums(engine::kPatternWeights);
  double mobility = 0, potential = 0, bias = 0, mobilitySquares = 1, potentialSquares = 1;
  int trained = 0;
  for (const Row& row : rows) {
    if (row.heldOut) continue;
    const double residual = row.label - model.Predict(row.features);
    for (const std::uint32_t index : row.features.patterns) sums[index] += residual;
    mobility += residual * row.features.mobility;
    potential += residual * row.features.potentialMobility;
    mobilitySquares += double(row.features.mobility) * row.features.mobility;
    potentialSquares += double(row.features.potentialMobility) * row.features.potentialMobility;
    bias += residual;
    ++trained;
  }
  for (std::size_t i = 0; i < sums.size(); ++i) {
    if (occurrences[i] > 0) model.patterns[i] += kStep * sums[i] / (occurrences[i] + kDamping);
  }
  model.mobility += kStep * mobility / mobilitySquares;
  model.potential += kStep * potential / potentialSquares;
  model.bias += kStep * bias / (trained + kDamping);
}

}  // namespace

FitError FitPhase(const std::vector<Sample>& samples, int phase, int maxEpochs,
                  engine::EvaluationWeights& weights) {
  const std::vector<Row> rows = RowsOf(samples, phase);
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
  Model best = model;
  double bestError = Error(model, rows, true);
  for (int epoch = 0, stale = 0; epoch < maxEpochs && stale < kPatience; ++epoch) {
    Step(model, rows, occurrences);
    const double error = Error(model, rows, true);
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
  return {.trained = Error(best, rows, false), .heldOut = bestError, .samples = int(rows.size())};
}

}  // namespace training
