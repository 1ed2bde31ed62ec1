// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/message_text.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace toolkit {

namespace {

constexpr std::string_view kCut = "...";

// The length of the well-formed UTF-8 sequence text starts with, or 0 when it starts with a
// byte that begins none: an ASCII byte, or two to four bytes of a character up to U+10FFFF
// that is neither a surrogate nor written longer than it need be.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return std::uint8_t(text[i]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                             : lead >= 0xe0 && lead <= 0xef ? 3
                             : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                            : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
  }
  const std::uint8_t second = byte(1);
  const bool overlong = (lead == 0xe0 && second < 0xa0) || (lead == 0xf0 && second < 0x90);
  const bool outside = (lead == 0xed && second >= 0xa0) || (lead == 0xf4 && second >= 0x90);
  return overlong || outside ? 0 : length;
}

std::string Escaped(std::uint8_t byte) {
  switch (byte) {
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default: {
      char text[5];
      std::snprintf(text, sizeof text, "\\x%02x", byte);
      return text;
    }
  }
}

bool IsControl(std::string_view character) {
  const std::uint8_t lead = std::uint8_t(character[0]);
  const bool c1 = lead == 0xc2 && std::uint8_t(character[1]) < 0xa0;  // U+0080 to U+009F
  return lead < 0x20 || lead == 0x7f || c1;
}

}  // namespace

std::string OneLineMessage(std::string_view text, std::size_t limit) {
  struct Shown {
    std::string text;
    std::size_t width;  // in characters on the line
  };
  std::vector<Shown> shown;
  std::size_t width = 0;
  while (!text.empty()) {
    const std::size_t length = Utf8Length(text);
    const std::string_view character = text.substr(0, length == 0 ? 1 : length);
    if (length != 0 && !IsControl(character)) {
      shown.push_back({std::string(character), 1});
    } else {
      std::string escaped;
      for (const char byte : character) escaped += Escaped(std::uint8_t(byte));
      shown.push_back({escaped, escaped.size()});
    }
    width += shown.back().width;
    text.remove_prefix(character.size());
  }
  std::string message;
  if (width <= limit) {
    for (const Shown& s : shown) message += s.text;
    return message;
  }
  std::size_t used = kCut.size();
  for (const Shown& s : shown) {
    if (used + s.width > limit) break;
    message += s.text;
    used += s.width;
  }
  return message + std::string(kCut);
}

}  // namespace toolkit
