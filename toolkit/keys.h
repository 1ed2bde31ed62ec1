// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// The modifier keys held with a key, as bits.
enum TShiftState : unsigned { ssNone = 0, ssShift = 1, ssCtrl = 2, ssAlt = 4 };

// A key pressed or let go: its name as SDL names keys ("Return", "Left", "F2", "Z"), the
// modifiers held with it, and whether it is the keyboard's own repeat of a key held down.
struct TKey {
  std::string name;
  unsigned shift = ssNone;
  bool repeat = false;

  // Whether this is the named key with exactly these modifiers; names compare without case.
  bool Is(std::string_view keyName, unsigned modifiers = ssNone) const;
};

bool SameKeyName(std::string_view a, std::string_view b);

// A key as written "Ctrl+Z", "Shift+Tab", "Ctrl+Alt+Delete" or "Return": modifier words
// (Ctrl, Shift, Alt, any case) joined to the key name by '+'. Nothing for an empty name or an
// unknown modifier.
std::optional<TKey> ParseKey(std::string_view text);

}  // namespace toolkit
