// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/patterns.h"

#include <algorithm>

#include "engine/bitboard.h"
#include "engine/symmetry.h"

namespace engine {
namespace {

// One side's discs seen through each symmetry; the patterns are read in their first place (the
// top edge, the a1 corner) on each view. Views 0-3 keep rows as rows: as is, mirrored left to
// right, upside down, both. Views 4-7 are the same after swapping rows and columns.
using Views = std::array<Bitboard, 8>;
Views ViewsOf(Bitboard b) {
  const Bitboard t = Transpose(b);
  return {b, MirrorFiles(b), MirrorRanks(b), MirrorRanks(MirrorFiles(b)),
          t, MirrorFiles(t), MirrorRanks(t), MirrorRanks(MirrorFiles(t))};
}
// The views that bring each of the four edges to the top: top, bottom, left, right.
constexpr int kEdgeViews[] = {0, 2, 4, 6};
// The views that bring each corner to a1 (and each diagonal's four places to the first).
constexpr int kCornerViews[] = {0, 1, 2, 3};

// A pattern's squares in its first place, packed as bits in the pattern's square order.
Bitboard EdgeWithXSquares(Bitboard b) {  // a1 … h1, b2, g2
  return (b & 0xFF) | ((b >> 1) & 0x100) | ((b >> 5) & 0x200);
}
Bitboard CornerBlock3x3(Bitboard b) {  // a1 b1 c1, a2 b2 c2, a3 b3 c3
  return (b & 0x7) | ((b >> 5) & 0x38) | ((b >> 10) & 0x1C0);
}
Bitboard CornerBlock2x5(Bitboard b) {  // a1 … e1, a2 … e2
  return (b & 0x1F) | ((b >> 3) & 0x3E0);
}
Bitboard Row(Bitboard b, int rank) { return (b >> (8 * rank)) & 0xFF; }
// The diagonal of `length` squares from file 8 - length on the top row down to the right edge,
// in file order: one square per file, gathered into the top byte by one multiplication.
constexpr Bitboard DiagonalMask(int length) {
  Bitboard mask = 0;
  for (int k = 0; k < length; ++k) mask |= Bitboard{1} << (8 * k + 8 - length + k);
  return mask;
}
template <int kLength>
Bitboard Diagonal(Bitboard b) {
  return ((b & DiagonalMask(kLength)) * 0x0101010101010101ULL) >> (64 - kLength);
}

// Each pattern's squares as digits of a base-3 number, empty 0, own 1, opponent 2: a packed set
// of squares with n bits gives the base-3 number with the same digits set to 1.
constexpr std::array<std::uint32_t, 1024> TernaryTable() {
  std::array<std::uint32_t, 1024> table{};
  for (std::uint32_t bits = 0; bits < 1024; ++bits) {
    std::uint32_t value = 0, power = 1;
    for (int digit = 0; digit < 10; ++digit, power *= 3) {
      if (bits & (1u << digit)) value += power;
    }
    table[bits] = value;
  }
  return table;
}
constexpr auto kTernary = TernaryTable();

// Each pattern's squares (by their place in its first place's packed bits) and where its
// weights begin.
struct PatternClass {
  int squares;
  std::uint32_t offset;
};
constexpr int Power3(int n) { return n == 0 ? 1 : 3 * Power3(n - 1); }
enum Pattern {
  kEdgeX,
  kBlock3x3,
  kBlock2x5,
  kRow2,
  kRow3,
  kRow4,
  kDiag8,
  kDiag7,
  kDiag6,
  kDiag5,
  kDiag4,
  kPatternCount
};
constexpr std::array<int, kPatternCount> kSquareCounts{10, 9, 10, 8, 8, 8, 8, 7, 6, 5, 4};
constexpr std::array<std::uint32_t, kPatternCount + 1> Offsets() {
  std::array<std::uint32_t, kPatternCount + 1> offsets{};
  for (int p = 0; p < kPatternCount; ++p) offsets[p + 1] = offsets[p] + Power3(kSquareCounts[p]);
  return offsets;
}
constexpr auto kOffsets = Offsets();
static_assert(kOffsets[kPatternCount] == kPatternWeights);

// Calls add(pattern, ownBits, otherBits) for every pattern instance, in the order of the indexes.
template <class Add>
void ForEachPattern(const Position& position, Add add) {
  const Views own = ViewsOf(position.own), other = ViewsOf(position.other);
  for (const int view : kEdgeViews) {
    add(kEdgeX, EdgeWithXSquares(own[view]), EdgeWithXSquares(other[view]));
    add(kRow2, Row(own[view], 1), Row(other[view], 1));
    add(kRow3, Row(own[view], 2), Row(other[view], 2));
    add(kRow4, Row(own[view], 3), Row(other[view], 3));
  }
  for (const int view : kCornerViews) {
    add(kBlock3x3, CornerBlock3x3(own[view]), CornerBlock3x3(other[view]));
    add(kDiag7, Diagonal<7>(own[view]), Diagonal<7>(other[view]));
    add(kDiag6, Diagonal<6>(own[view]), Diagonal<6>(other[view]));
    add(kDiag5, Diagonal<5>(own[view]), Diagonal<5>(other[view]));
    add(kDiag4, Diagonal<4>(own[view]), Diagonal<4>(other[view]));
  }
  for (int view = 0; view < 2; ++view)
    add(kDiag8, Diagonal<8>(own[view]), Diagonal<8>(other[view]));
  for (int view = 0; view < 8; ++view) {
    add(kBlock2x5, CornerBlock2x5(own[view]), CornerBlock2x5(other[view]));
  }
}

// Where a square's digit stands in each pattern instance that reads it: adding `power` to the
// instance's index makes the digit one larger.
struct SquareDigit {
  std::uint8_t instance;
  std::uint32_t power;
};
struct DigitsOfSquare {
  std::array<SquareDigit, kPatternInstances> digits;
  int count = 0;
};
using DigitTable = std::array<DigitsOfSquare, kSquares>;

// Read off the patterns themselves: an own disc alone on a square raises exactly the digits of
// the instances through it, by their powers.
DigitTable SquareDigits() {
  PatternIndexes empty, one;
  ReadPatterns({0, 0}, empty);
  DigitTable table{};
  for (int square = 0; square < kSquares; ++square) {
    ReadPatterns({SquareBit(square), 0}, one);
    DigitsOfSquare& digits = table[square];
    for (int instance = 0; instance < kPatternInstances; ++instance) {
      if (one[instance] == empty[instance]) continue;
      digits.digits[digits.count++] = {std::uint8_t(instance), one[instance] - empty[instance]};
    }
  }
  return table;
}
const DigitTable kSquareDigits = SquareDigits();

}  // namespace

void ReadPatterns(const Position& position, PatternIndexes& indexes) {
  int next = 0;
  ForEachPattern(position, [&](Pattern pattern, Bitboard ownBits, Bitboard otherBits) {
    indexes[next++] = kOffsets[pattern] + kTernary[ownBits] + 2 * kTernary[otherBits];
  });
}

PatternState ReadPatternState(const Position& position) {
  PatternState state;
  int next = 0;
  ForEachPattern(position, [&](Pattern pattern, Bitboard ownBits, Bitboard otherBits) {
    const std::uint32_t own = kTernary[ownBits], other = kTernary[otherBits];
    state.own[next] = kOffsets[pattern] + own + 2 * other;
    state.other[next++] = kOffsets[pattern] + other + 2 * own;
  });
  return state;
}

// For the mover the new disc's digit goes from empty (0) to own (1) and each flipped one from
// the opponent's (2) to own; for the opponent from 0 to 2 and from 1 to 2.
PatternState PatternsAfterMove(const PatternState& state, int square, Bitboard flips) {
  PatternState next{state.other, state.own};
  const auto change = [&next](int changed, std::uint32_t moverStep, std::uint32_t opponentStep) {
    const DigitsOfSquare& digits = kSquareDigits[changed];
    for (int i = 0; i < digits.count; ++i) {
      const SquareDigit& digit = digits.digits[i];
      next.other[digit.instance] += moverStep * digit.power;
      next.own[digit.instance] += opponentStep * digit.power;
    }
  };
  change(square, 1, 2);
  // Unsigned sums wrap, so a step of -1 lowers the digit by one.
  while (flips) change(PopSquare(flips), std::uint32_t(-1), 1);
  return next;
}

std::uint32_t SharedIndex(std::uint32_t index) {
  const int pattern =
      int(std::upper_bound(kOffsets.begin(), kOffsets.end(), index) - kOffsets.begin()) - 1;
  const int squares = kSquareCounts[pattern];
  std::array<int, 10> digits{};
  for (int d = 0, rest = int(index - kOffsets[pattern]); d < squares; ++d, rest /= 3) {
    digits[d] = rest % 3;
  }
  // Where each digit goes under the pattern's own symmetry.
  std::array<int, 10> image{};
  for (int d = 0; d < squares; ++d) image[d] = squares - 1 - d;  // read from the other end
  if (pattern == kEdgeX) image = {7, 6, 5, 4, 3, 2, 1, 0, 9, 8};
  if (pattern == kBlock3x3) image = {0, 3, 6, 1, 4, 7, 2, 5, 8};  // rows become columns
  if (pattern == kBlock2x5) return index;
  std::uint32_t mirrored = 0;
  for (int d = squares - 1; d >= 0; --d) mirrored = mirrored * 3 + std::uint32_t(digits[image[d]]);
  return std::min(index, kOffsets[pattern] + mirrored);
}

}  // namespace engine
