// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "engine/engine.h"

namespace engine {

// The evaluation reads the board through square patterns: each edge with its two X squares, the
// 3 × 3 block of each corner, the 2 × 5 blocks beside each corner (both ways), the second, third
// and fourth rows and columns from each side, and every diagonal of four squares or more. A
// pattern's configuration (each square empty, own or the opponent's) owns a weight; patterns
// that one board symmetry maps onto another share their weights, so the eight symmetries of a
// position score equally.
inline constexpr int kPatternInstances = 46;
// Configurations of all the patterns: the pattern weights of one game phase.
inline constexpr int kPatternWeights = 167265;

// The configuration of each pattern on the board, as an index into a phase's pattern weights.
using PatternIndexes = std::array<std::uint32_t, kPatternInstances>;
void ReadPatterns(const Position& position, PatternIndexes& indexes);

// The configurations as each side reads them, kept up to date move by move: a move changes only
// the patterns through its square and its flips, so a search updates these instead of reading
// every pattern again at each position it scores.
struct PatternState {
  PatternIndexes own;    // as the side to move reads the board
  PatternIndexes other;  // as its opponent does
};
PatternState ReadPatternState(const Position& position);
// The state after the side to move plays square, turning flips, as the opponent then reads it.
PatternState PatternsAfterMove(const PatternState& state, int square, Bitboard flips);
inline PatternState PatternsAfterPass(const PatternState& state) {
  return {state.other, state.own};
}

// A configuration that its own pattern's symmetry (an edge read from its other end, say) turns
// into another must score as that one does: the smaller index of the two, for training to fit
// them as one weight.
std::uint32_t SharedIndex(std::uint32_t index);

}  // namespace engine
