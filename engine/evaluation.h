// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "engine/engine.h"
#include "engine/patterns.h"

namespace engine {

struct EvaluationWeights;

// Scores are in hundredths of a disc; a finished game scores its disc margin times kDiscValue
// plus kWinBonus towards the winner, above any estimate of a game still running.
inline constexpr int kDiscValue = 100;
inline constexpr int kWinBonus = 20000;
inline constexpr int kScoreBound = kWinBonus + 64 * kDiscValue + 1;
// Estimates stay within the largest disc margin.
inline constexpr int kEstimateBound = 64 * kDiscValue;

// A score in discs: a finished game's margin, or an estimate rounded to the nearest disc.
inline constexpr int DiscsOf(int score) {
  if (score >= kWinBonus) return (score - kWinBonus) / kDiscValue;
  if (score <= -kWinBonus) return (score + kWinBonus) / kDiscValue;
  const int half = score >= 0 ? kDiscValue / 2 : -kDiscValue / 2;
  return (score + half) / kDiscValue;
}

// Learned worth of a running game for the side to move: the weights of its patterns and a few
// counts for its game phase, summed.
int Evaluate(const Position& position);
// The same for a search that keeps the side to move's pattern indexes up to date (PatternState)
// and has its legal moves at hand.
int Evaluate(const Position& position, const PatternIndexes& patterns, Bitboard moves);

// What the evaluation reads off a position, and their score with one phase's weights.
struct EvaluationFeatures {
  PatternIndexes patterns;
  int mobility;           // own legal moves minus the opponent's
  int potentialMobility;  // empty squares beside opponent discs minus beside own discs
};
EvaluationFeatures FeaturesOf(const Position& position);
int ScoreFeatures(const std::int16_t* phaseWeights, const EvaluationFeatures& features);

// The weights built into the program, checked and read at the first evaluation; damaged ones
// end the program with a message saying what is wrong.
const EvaluationWeights& ShippedWeights();
// Makes Evaluate use other weights (the training tool's), or the shipped ones again for nullptr.
// The weights must outlive their use.
void UseWeights(const EvaluationWeights* weights);

// The score of a finished game in the units above.
int TerminalScore(const Position& position);

// Discs of the side to move that no sequence of moves can turn over (a sound under-estimate).
Bitboard StableDiscs(const Position& position);

}  // namespace engine
