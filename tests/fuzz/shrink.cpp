// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/shrink.h"

namespace fuzz {

namespace {

// The end is clamped, so a run may reach past it: from 5 events, start 4 and count 2 leave the
// first 4.
std::vector<Event> Without(const std::vector<Event>& events, std::size_t start, std::size_t count) {
  std::vector<Event> rest(events.begin(), events.begin() + std::ptrdiff_t(start));
  rest.insert(rest.end(), events.begin() + std::ptrdiff_t(std::min(start + count, events.size())),
              events.end());
  return rest;
}

}  // namespace

std::vector<Event> Shrink(std::vector<Event> events, const StillFails& stillFails,
                          std::size_t maxTries) {
  std::size_t tries = 0;
  // Ten events give runs of 5, 2 and 1; halving 1 gives 0, which ends the loop.
  for (std::size_t run = std::max<std::size_t>(events.size() / 2, 1); run >= 1; run /= 2) {
    // A length is tried again until a whole pass removes nothing, as one removal can make another
    // possible.
    for (bool removed = true; removed;) {
      removed = false;
      for (std::size_t start = 0; start < events.size();) {
        if (tries++ == maxTries) return events;
        std::vector<Event> candidate = Without(events, start, run);
        if (stillFails(candidate)) {
          // Start stays where it is, for the events after the removed run have moved up to it.
          events = std::move(candidate);
          removed = true;
        } else {
          start += run;
        }
      }
    }
  }
  return events;
}

}  // namespace fuzz
