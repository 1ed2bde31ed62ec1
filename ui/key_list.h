// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/key_table.h"

// A key as a player writes it: "Ctrl+Z", "Shift+Tab", "F2".
std::string KeyName(const KeyRow& row);

// Keys that do the same, as listed for a player: "U, Ctrl+Z" and what they do.
struct KeyListEntry {
  std::string keys;
  std::string_view does;
};

// The key table as a player reads it, in its order, each row joined to the listed one above.
std::vector<KeyListEntry> KeyList();
