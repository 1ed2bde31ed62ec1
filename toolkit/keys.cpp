// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/keys.h"

#include <algorithm>
#include <array>

namespace toolkit {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

struct ModifierWord {
  std::string_view word;
  TShiftState bit;
};

constexpr std::array<ModifierWord, 4> kModifierWords{{
    {.word = "Ctrl", .bit = ssCtrl},
    {.word = "Control", .bit = ssCtrl},
    {.word = "Shift", .bit = ssShift},
    {.word = "Alt", .bit = ssAlt},
}};

std::optional<TShiftState> ModifierNamed(std::string_view word) {
  for (const ModifierWord& m : kModifierWords) {
    if (SameKeyName(m.word, word)) return m.bit;
  }
  return std::nullopt;
}

}  // namespace

bool SameKeyName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

bool TKey::Is(std::string_view keyName, unsigned modifiers) const {
  return shift == modifiers && SameKeyName(name, keyName);
}

// The last '+' that has something after it separates the modifiers from the name, so the
// plus key itself is written "+" or "Shift++".
std::optional<TKey> ParseKey(std::string_view text) {
  TKey key;
  while (true) {
    const std::size_t plus = text.find('+');
    if (plus == std::string_view::npos || plus + 1 == text.size()) break;
    const std::optional<TShiftState> modifier = ModifierNamed(text.substr(0, plus));
    if (!modifier) {
      if (plus == 0) break;  // "+" begins the name
      return std::nullopt;
    }
    key.shift |= *modifier;
    text.remove_prefix(plus + 1);
  }
  if (text.empty()) return std::nullopt;
  key.name = std::string(text);
  return key;
}

}  // namespace toolkit
