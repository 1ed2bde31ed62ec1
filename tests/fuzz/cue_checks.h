// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>

#include "tests/fuzz/invariants.h"

namespace fuzz {

// The cues one event made the window request. Each handler that sounds has its own first
// cue, so the cues tell which handler ran; what it did must then match what it is for, and
// nothing may change silently.
std::optional<Broken> CheckCues(const Observation& before, const TForm1& form,
                                std::span<const toolkit::SoundRequest> heard);

}  // namespace fuzz
