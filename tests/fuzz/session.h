// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/fuzz/event.h"
#include "tests/fuzz/invariants.h"

namespace fuzz {

// A sequence played on a window reset to its first state, up to its first broken invariant, or
// until End.
struct Played {
  std::vector<Event> events;  // those played, the breaking one last
  std::optional<Broken> broken;
  std::vector<std::string> cues;  // every cue requested, in order
};

// Plays the events one by one, checking after each.
Played Replay(Window& window, const std::vector<Event>& events);
// Plays up to maxEvents generated from the seed.
Played Explore(Window& window, std::uint64_t seed, std::size_t maxEvents);
// The shortest sequence found that breaks the same invariant as the one given.
std::vector<Event> Shortest(Window& window, const Played& failed, std::size_t maxTries);

// The report of a failure: where the events came from (a seed, a file), what broke, and the
// events as replayable lines.
std::string Report(const std::string& origin, const Broken& broken,
                   const std::vector<Event>& events);

}  // namespace fuzz
