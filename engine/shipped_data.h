// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

namespace engine {

// The data files built into the program: the evaluation weights (engine/data/evaluation.weights)
// and the opening book (engine/data/opening.book).
std::span<const unsigned char> ShippedWeightBytes();
std::span<const unsigned char> ShippedBookBytes();
// Lets the pages of the weights' bytes go from memory once they are loaded: should they be read
// again, they come back from the program file.
void LetGoOfShippedWeightBytes();

}  // namespace engine
