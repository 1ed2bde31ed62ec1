// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "tests/fuzz/event.h"

namespace fuzz {

using StillFails = std::function<bool(const std::vector<Event>&)>;

// Removes events from a failing sequence for as long as it still fails: runs of half the
// sequence first, then ever shorter runs, down to single events. Tries at most maxTries
// candidates; the result fails, and without a try limit no single event can be left out.
std::vector<Event> Shrink(std::vector<Event> events, const StillFails& stillFails,
                          std::size_t maxTries);

}  // namespace fuzz
