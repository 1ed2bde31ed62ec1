// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_list.h"

namespace {

// The modifiers in the order a player writes them.
struct ModifierName {
  unsigned bit;
  std::string_view name;
};
constexpr ModifierName kModifierNames[] = {
    {toolkit::ssCtrl, "Ctrl+"}, {toolkit::ssAlt, "Alt+"}, {toolkit::ssShift, "Shift+"}};

}  // namespace

std::string KeyName(const KeyRow& row) {
  std::string name;
  for (const ModifierName& modifier : kModifierNames) {
    // Tested in table order, so Ctrl comes before Shift whatever the bits' values.
    if (row.shift & modifier.bit) name += modifier.name;
  }
  return name += row.key;
}

std::vector<KeyListEntry> KeyList() {
  std::vector<KeyListEntry> list;
  for (const KeyRow& row : kKeyTable) {
    // Left, Right, Up and Down become one entry, "Left, Right, Up, Down", with the words of Left.
    // The empty check keeps back() valid on the first row.
    if (row.does.empty() && !list.empty()) {
      list.back().keys += ", " + KeyName(row);
    } else {
      list.push_back({KeyName(row), row.does});
    }
  }
  return list;
}
