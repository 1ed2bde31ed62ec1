// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/utf8.h"

namespace toolkit {

namespace {

// Decodes in one forward pass: the lead byte fixes the sequence length and the smallest value it
// may hold, each continuation byte adds six bits, and the result is checked before it is stored.
constexpr char32_t kReplacement = U'\uFFFD';

struct LeadByte {
  int length;        // bytes in the sequence
  char32_t bits;     // the code point bits the lead byte carries
  char32_t minimum;  // the smallest code point the length may encode
};

LeadByte ReadLead(unsigned char byte) {
  if (byte < 0x80) return {1, byte, 0};
  if ((byte & 0xE0) == 0xC0) return {2, char32_t(byte & 0x1F), 0x80};
  if ((byte & 0xF0) == 0xE0) return {3, char32_t(byte & 0x0F), 0x800};
  if ((byte & 0xF8) == 0xF0) return {4, char32_t(byte & 0x07), 0x10000};
  return {0, 0, 0};
}

bool IsValidCodePoint(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const LeadByte lead = ReadLead(static_cast<unsigned char>(text[i]));
    char32_t c = lead.bits;
    int n = 1;
    for (; lead.length > 0 && n < lead.length && i + std::size_t(n) < text.size(); ++n) {
      const auto next = static_cast<unsigned char>(text[i + std::size_t(n)]);
      if ((next & 0xC0) != 0x80) break;
      c = (c << 6) | (next & 0x3F);
    }
    // A length still short of the lead's covers both the end of the text and a broken
    // continuation.
    if (lead.length == 0 || n < lead.length || c < lead.minimum || !IsValidCodePoint(c)) {
      out.push_back(kReplacement);
      // Only one byte is skipped, so later bytes are read again as leads: E2 82 41 gives two
      // replacements, then 'A'.
      ++i;
      continue;
    }
    out.push_back(c);
    i += std::size_t(n);
  }
  return out;
}

}  // namespace toolkit
