// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

namespace engine {

// The data files built into the program: the evaluation weights (engine/data/evaluation.weights).
std::span<const unsigned char> ShippedWeightBytes();

}  // namespace engine
