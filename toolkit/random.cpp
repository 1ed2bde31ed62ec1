// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/random.h"

#include <chrono>
#include <random>

namespace toolkit {

namespace {
std::mt19937_64& Generator() {
  // Built on first use with seed 0, so a program that never seeds it repeats the same sequence.
  static std::mt19937_64 generator{0};
  return generator;
}
}  // namespace

void Randomize() {
  RandSeed(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(std::uint64_t seed) { Generator().seed(seed); }

int Random(int range) {
  if (range < 1) return 0;
  // The remainder is taken unsigned, before narrowing, so it cannot be negative.
  return int(Generator()() % std::uint64_t(range));
}

}  // namespace toolkit
