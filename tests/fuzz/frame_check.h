// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "tests/fuzz/invariants.h"

namespace fuzz {

// The window's frame, repainted piece by piece as things change, shows exactly what painting
// every visible control afresh shows: nothing is left over from an earlier frame. Every
// kRowStep-th row is compared, starting at row phase mod kRowStep, so that checks with
// successive phases cover the whole frame.
inline constexpr int kRowStep = 4;
std::optional<Broken> CheckFrame(const TForm1& form, std::size_t phase);

}  // namespace fuzz
