// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cctype>
#include <string>
#include <string_view>

// A test-case name made of the words of a description: each run of ASCII letters and digits
// begins with a capital, a sign or decimal point before a digit is spelt out, two numbers in a
// row are kept apart by '_', and everything else is dropped ("hover -1 5" gives
// "HoverMinus1_5").
inline std::string CaseName(std::string_view description) {
  auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  auto isWordChar = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && std::isalnum(u) != 0;
  };
  std::string name;
  bool wordStart = true;
  for (std::size_t i = 0; i < description.size(); ++i) {
    const char c = description[i];
    const bool beforeDigit = i + 1 < description.size() && isDigit(description[i + 1]);
    if (beforeDigit && (c == '-' || c == '+' || c == '.')) {
      name += c == '-' ? "Minus" : c == '+' ? "Plus" : "Point";
      wordStart = true;
      continue;
    }
    if (!isWordChar(c)) {
      wordStart = true;
      continue;
    }
    if (wordStart && isDigit(c) && !name.empty() && isDigit(name.back())) name += '_';
    name += wordStart ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}
