// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace toolkit {

// The program's one pseudo-random generator.
void Randomize();                   // seeds it from the clock
void RandSeed(std::uint64_t seed);  // seeds it with a given value, for repeatable runs
int Random(int range);              // an integer 0 … range − 1 (0 when range < 1)

}  // namespace toolkit
