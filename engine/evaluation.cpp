// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/evaluation.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "engine/bitboard.h"
#include "engine/shipped_data.h"
#include "engine/weights.h"

namespace engine {
namespace {

// Puts a number on a position for the side to move. Evaluate gathers pattern indexes and two
// counts, takes the weights of the phase given by the number of empty squares, and sums them into
// a clamped estimate; TerminalScore puts finished games beyond that range, and StableDiscs uses
// bit masks alone, no weights. The weights come from this pointer or, while it is null, from the
// built-in set parsed on first use.
std::atomic<const EvaluationWeights*> chosenWeights{nullptr};

constexpr Bitboard kFileA = 0x0101010101010101ULL;
constexpr Bitboard kFileH = 0x8080808080808080ULL;
constexpr Bitboard kRank1 = 0x00000000000000FFULL;
constexpr Bitboard kRank8 = 0xFF00000000000000ULL;
constexpr Bitboard kBorder = kFileA | kFileH | kRank1 | kRank8;

// The mask drops discs that wrap round: h1 (bit 7) shifted right would land on a2 (bit 8). Shifts
// up and down need none, as their bits fall off the end.
constexpr Bitboard ShiftRight(Bitboard b) { return (b << 1) & ~kFileA; }
constexpr Bitboard ShiftLeft(Bitboard b) { return (b >> 1) & ~kFileH; }
constexpr Bitboard ShiftDown(Bitboard b) { return b << 8; }
constexpr Bitboard ShiftUp(Bitboard b) { return b >> 8; }

// Full lines in each of the four directions, as masks of the squares on them.
struct FullLines {
  Bitboard rows = 0;
  Bitboard columns = 0;
  Bitboard diagonals = 0;      // down-right lines
  Bitboard antiDiagonals = 0;  // down-left lines
};

constexpr std::array<Bitboard, 15> DiagonalMasks(bool anti) {
  std::array<Bitboard, 15> masks{};
  for (int square = 0; square < 64; ++square) {
    const int file = square % 8, rank = square / 8;
    // Both run from 0 to 14: a1 is on diagonal 7 and anti-diagonal 0, h1 on diagonal 14 and
    // anti-diagonal 7.
    const int line = anti ? file + rank : file - rank + 7;
    masks[line] |= SquareBit(square);
  }
  return masks;
}
constexpr std::array<Bitboard, 15> kDiagonals = DiagonalMasks(false);
constexpr std::array<Bitboard, 15> kAntiDiagonals = DiagonalMasks(true);

FullLines FindFullLines(Bitboard occupied) {
  FullLines full;
  for (int rank = 0; rank < 8; ++rank) {
    const Bitboard row = kRank1 << (8 * rank);
    if ((occupied & row) == row) full.rows |= row;
  }
  // Folds the ranks onto the first by halves, so that a bit of rank 1 survives only if all eight
  // squares of its file are taken.
  Bitboard folded = occupied & (occupied >> 32);
  folded &= folded >> 16;
  folded &= folded >> 8;
  // The product copies the byte to every rank without carries: 0x05 (files a and c full) becomes
  // 0x0505050505050505.
  full.columns = (folded & kRank1) * kFileA;
  for (int line = 0; line < 15; ++line) {
    if ((occupied & kDiagonals[line]) == kDiagonals[line]) full.diagonals |= kDiagonals[line];
    if ((occupied & kAntiDiagonals[line]) == kAntiDiagonals[line]) {
      full.antiDiagonals |= kAntiDiagonals[line];
    }
  }
  return full;
}

// A disc is stable when along each of the four lines through it the line is full, or it lies on
// the border, or a neighbour on that line is a stable disc of the same colour. Grows that set to
// its fixed point.
Bitboard StableOf(Bitboard discs, const FullLines& full) {
  Bitboard stable = 0;
  for (;;) {
    // Only the two ends of a line count as border here: file a or h for a row, rank 1 or 8 for a
    // column. On a diagonal any border square is an end.
    const Bitboard across = full.rows | kFileA | kFileH | ShiftRight(stable) | ShiftLeft(stable);
    const Bitboard along = full.columns | kRank1 | kRank8 | ShiftDown(stable) | ShiftUp(stable);
    const Bitboard diagonal =
        full.diagonals | kBorder | ShiftDown(ShiftRight(stable)) | ShiftUp(ShiftLeft(stable));
    const Bitboard antiDiagonal =
        full.antiDiagonals | kBorder | ShiftDown(ShiftLeft(stable)) | ShiftUp(ShiftRight(stable));
    // Each pass keeps what the last one found, so the loop must end. With a1 and b1 held and no
    // line full, the first pass finds a1 and the second b1, through its neighbour.
    const Bitboard grown = discs & across & along & diagonal & antiDiagonal;
    if (grown == stable) return stable;
    stable = grown;
  }
}

}  // namespace

Bitboard StableDiscs(const Position& position) {
  return StableOf(position.own, FindFullLines(position.own | position.other));
}

int TerminalScore(const Position& position) {
  const int margin = FinalScore(position);
  // A win by 24 discs gives 20000 + 2400 = 22400, well above kEstimateBound (6400).
  if (margin > 0) return kWinBonus + margin * kDiscValue;
  if (margin < 0) return -kWinBonus + margin * kDiscValue;
  return 0;
}

namespace {

// Own legal moves minus the opponent's.
int Mobility(const Position& position, Bitboard moves) {
  return DiscCount(moves) - DiscCount(LegalMoves(AfterPass(position)));
}

// Empty squares beside opponent discs minus beside own discs.
int PotentialMobility(const Position& position) {
  const Bitboard empty = Empties(position);
  return DiscCount(Neighbours(position.other) & empty) -
         DiscCount(Neighbours(position.own) & empty);
}

int Score(const std::int16_t* phaseWeights, const PatternIndexes& patterns, int mobility,
          int potentialMobility) {
  int score = phaseWeights[kBias] + phaseWeights[kMobility] * mobility +
              phaseWeights[kPotentialMobility] * potentialMobility;
  // A pattern index points straight into the same phase's array as the bias and the count weights.
  for (const std::uint32_t index : patterns) score += phaseWeights[index];
  return std::clamp(score, -kEstimateBound, kEstimateBound);
}

const std::int16_t* PhaseWeightsOf(const Position& position) {
  const EvaluationWeights* chosen = chosenWeights.load(std::memory_order_relaxed);
  const EvaluationWeights& weights = chosen ? *chosen : ShippedWeights();
  return weights.Phase(PhaseOf(EmptyCount(position)));
}

}  // namespace

EvaluationFeatures FeaturesOf(const Position& position) {
  EvaluationFeatures features;
  ReadPatterns(position, features.patterns);
  features.mobility = Mobility(position, LegalMoves(position));
  features.potentialMobility = PotentialMobility(position);
  return features;
}

int ScoreFeatures(const std::int16_t* phaseWeights, const EvaluationFeatures& features) {
  return Score(phaseWeights, features.patterns, features.mobility, features.potentialMobility);
}

// The static's initialiser runs once, even when several threads evaluate first together.
const EvaluationWeights& ShippedWeights() {
  static const EvaluationWeights weights = [] {
    LoadedWeights loaded = ParseWeights(ShippedWeightBytes());
    if (!loaded.error.empty()) {
      std::fprintf(stderr, "kandrix: the built-in evaluation weights are unusable: %s\n",
                   loaded.error.c_str());
      std::abort();
    }
    // Must follow ParseWeights, which reads these bytes.
    LetGoOfShippedWeightBytes();
    return std::move(loaded.weights);
  }();
  return weights;
}

// Relaxed order publishes the pointer alone, not the weights behind it: fill them before other
// threads that evaluate are started.
void UseWeights(const EvaluationWeights* weights) {
  chosenWeights.store(weights, std::memory_order_relaxed);
}

int Evaluate(const Position& position) {
  return ScoreFeatures(PhaseWeightsOf(position), FeaturesOf(position));
}

// Trusts that patterns and moves belong to position and its side to move; only the opponent's
// moves are still generated here.
int Evaluate(const Position& position, const PatternIndexes& patterns, Bitboard moves) {
  return Score(PhaseWeightsOf(position), patterns, Mobility(position, moves),
               PotentialMobility(position));
}

}  // namespace engine
