// SPDX-License-Identifier: GPL-3.0-or-later
// Move generation and flips for the solver's kernels (engine/endgame_kernels.h): with AVX2, the
// four ways a line runs towards h8 go in the lanes of one vector and the four towards a1 in
// another, the same steps as LegalMoves with a quarter of the instructions; without it, the
// functions of engine/bitboard.h. Only the kernels' sources include this header.
#pragma once
#ifdef __AVX2__
#include <immintrin.h>
#endif

#include "engine/bitboard.h"

namespace engine::KANDRIX_KERNELS {
namespace {

#ifdef __AVX2__
// The lanes: sideways (1), down the file (8) and both diagonals (9, 7), each with the opponent
// discs a line in that way may pass.
struct Lines {
  __m256i run;
  __m256i step = _mm256_set_epi64x(7, 9, 8, 1);
  __m256i twoSteps = _mm256_set_epi64x(14, 18, 16, 2);

  explicit Lines(Bitboard other) {
    const auto inner = std::int64_t(other & bitboard_detail::kInnerFiles);
    run = _mm256_set_epi64x(inner, inner, std::int64_t(other), inner);
  }

  // The opponent discs in a row from each lane's start, one step on (up to six of them).
  template <class Forward>
  __m256i RunsFrom(__m256i start, Forward forward) const {
    __m256i line = _mm256_and_si256(run, forward(start, step));
    line = _mm256_or_si256(line, _mm256_and_si256(run, forward(line, step)));
    const __m256i pairs = _mm256_and_si256(run, forward(run, step));
    line = _mm256_or_si256(line, _mm256_and_si256(pairs, forward(line, twoSteps)));
    return _mm256_or_si256(line, _mm256_and_si256(pairs, forward(line, twoSteps)));
  }
};

inline __m256i Up(__m256i b, __m256i n) { return _mm256_sllv_epi64(b, n); }
inline __m256i Down(__m256i b, __m256i n) { return _mm256_srlv_epi64(b, n); }

inline Bitboard OrLanes(__m256i lanes) {
  const __m128i half =
      _mm_or_si128(_mm256_castsi256_si128(lanes), _mm256_extracti128_si256(lanes, 1));
  return Bitboard(_mm_cvtsi128_si64(half)) | Bitboard(_mm_extract_epi64(half, 1));
}

inline Bitboard KernelLegalMoves(const Position& position) {
  const Lines lines(position.other);
  const __m256i own = _mm256_set1_epi64x(std::int64_t(position.own));
  const __m256i moves = _mm256_or_si256(Up(lines.RunsFrom(own, Up), lines.step),
                                        Down(lines.RunsFrom(own, Down), lines.step));
  return OrLanes(moves) & Empties(position);
}

inline Bitboard KernelFlips(const Position& position, int square) {
  const Lines lines(position.other);
  const __m256i own = _mm256_set1_epi64x(std::int64_t(position.own));
  const __m256i from = _mm256_set1_epi64x(std::int64_t(SquareBit(square)));
  // A run turns when an own disc ends it.
  const auto turned = [&](__m256i runs, __m256i ends) {
    const __m256i open = _mm256_cmpeq_epi64(_mm256_and_si256(ends, own), _mm256_setzero_si256());
    return _mm256_andnot_si256(open, runs);
  };
  const __m256i up = lines.RunsFrom(from, Up), down = lines.RunsFrom(from, Down);
  return OrLanes(
      _mm256_or_si256(turned(up, Up(up, lines.step)), turned(down, Down(down, lines.step))));
}
#else
inline Bitboard KernelLegalMoves(const Position& position) { return LegalMoves(position); }
inline Bitboard KernelFlips(const Position& position, int square) {
  return Flips(position, square);
}
#endif

}  // namespace
}  // namespace engine::KANDRIX_KERNELS
