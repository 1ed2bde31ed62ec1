// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

// The nearest integer, exact halves going to the even neighbour (the default rounding mode):
// 2.5 gives 2, 3.5 gives 4.
inline int RoundHalfEven(double value) { return int(std::nearbyint(value)); }
