// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-man-keys: prints the game's keys as the entries of the manual page's KEYS section, in
// roff, from the table the keyboard handling uses. The build puts them into kandrix.6.
#include <iostream>
#include <string>
#include <string_view>

#include "ui/key_list.h"

namespace {

// Text as roff prints it literally: backslashes and hyphens escaped, and a leading dot or quote
// kept from reading as a request.
std::string Roff(std::string_view text) {
  std::string out = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
  for (const char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

int main() {
  for (const KeyListEntry& entry : KeyList()) {
    std::cout << ".TP\n.B " << Roff(entry.keys) << '\n' << Roff(entry.does) << '\n';
  }
  return std::cout.flush() ? 0 : 1;
}
