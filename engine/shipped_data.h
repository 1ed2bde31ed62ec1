// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

namespace engine {

// The data files built into the program: the evaluation weights (engine/data/evaluation.weights)
// and the opening book (engine/data/opening.book).
std::span<const unsigned char> ShippedWeightBytes();
std::span<const unsigned char> ShippedBookBytes();

}  // namespace engine
