// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/patterns.h"

namespace engine {

// The evaluation's weights, one set per game phase. A phase spans kPhaseEmpties numbers of empty
// squares, from the opening (phase 0) to the last squares.
inline constexpr int kPhases = 10;
inline constexpr int kPhaseEmpties = 6;
inline int PhaseOf(int empties) {
  const int phase = (60 - empties) / kPhaseEmpties;
  return phase < 0 ? 0 : phase >= kPhases ? kPhases - 1 : phase;
}

// After the pattern weights, each phase weighs these features, in hundredths of a disc per unit.
enum DenseFeature {
  kMobility = kPatternWeights,  // own legal moves minus the opponent's
  kPotentialMobility,           // empty squares beside opponent discs minus beside own discs
  kBias,                        // a constant: the worth of having the move
  kPhaseWeights,
};

struct EvaluationWeights {
  std::vector<std::int16_t> values = std::vector<std::int16_t>(kPhases * kPhaseWeights);

  const std::int16_t* Phase(int phase) const { return values.data() + phase * kPhaseWeights; }
  std::int16_t* Phase(int phase) { return values.data() + phase * kPhaseWeights; }
};

// The weights file: the magic "KXWEIGHT", a version, the phase count and the weights per phase
// (each a little-endian 32-bit number), the weights as little-endian 16-bit numbers phase by
// phase, and a 64-bit FNV-1a checksum of everything before it.
inline constexpr std::uint32_t kWeightsVersion = 1;
std::vector<unsigned char> WeightsBytes(const EvaluationWeights& weights);

// Weights read back, or what is wrong with the bytes (error empty when they are sound).
struct LoadedWeights {
  EvaluationWeights weights;
  std::string error;
};
LoadedWeights ParseWeights(std::span<const unsigned char> bytes);
LoadedWeights ReadWeightsFile(const std::string& path);

}  // namespace engine
