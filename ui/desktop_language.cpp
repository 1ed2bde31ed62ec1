// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_language.h"

#include <cstdlib>
#include <string_view>

bool DesktopSpeaksJapanese(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* value : {lcAll, lcMessages, lang}) {
    // With LC_ALL=C and LANG=ja_JP.UTF-8 the answer is false: the first non-empty value decides,
    // and LANG is not looked at. Null is tested before dereferencing.
    if (value && *value) return std::string_view(value).starts_with("ja");
  }
  return false;
}

bool DesktopSpeaksJapanese() {
  return DesktopSpeaksJapanese(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}
