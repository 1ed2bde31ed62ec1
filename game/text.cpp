// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/text.h"

#include <vector>

namespace {

// Fills numbered placeholders in one pass over the pattern; both public overloads hand it their
// values as views. Inserted text is not scanned again, so a value that holds {1} stays literal.
std::string FilledFrom(std::string_view pattern, std::span<const std::string_view> values) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view rest = pattern.substr(at);
    const bool placeholder =
        rest.size() >= 3 && rest[0] == '{' && rest[1] >= '1' && rest[1] <= '9' && rest[2] == '}';
    // With two values, {2} gives index 1 and is replaced, while {3} gives 2, fails the check below
    // and is copied character by character.
    const std::size_t place = placeholder ? std::size_t(rest[1] - '1') : values.size();
    if (place < values.size()) {
      text += values[place];
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FilledFrom(pattern, std::span(values.begin(), values.size()));
}

std::string Filled(std::string_view pattern, std::span<const std::string> values) {
  const std::vector<std::string_view> views(values.begin(), values.end());
  return FilledFrom(pattern, views);
}
