// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/words.h"

#include <cctype>

#include "game/ggf_values.h"
#include "game/record_turns.h"

namespace protocol {

namespace {

// Splits command lines into words and reads those as numbers, colours and moves. CleanLine builds
// a new string, but Trimmed and NextWord return views into the caller's text, which must outlive
// them. The optional readers give nothing for a word that does not fit.
std::string Lower(std::string_view word) {
  std::string lower;
  for (const char c : word) lower += char(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string CleanLine(std::string_view line) {
  std::string clean;
  for (const char c : line.substr(0, line.find('#'))) {
    // The tab itself fails the next test, so only the space is added.
    if (c == '\t') clean += ' ';
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;
  }
  return clean;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

std::string_view NextWord(std::string_view& text) {
  text = Trimmed(text);
  // The last word has no space after it; the minimum then takes the text to its end.
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

bool IsWhole(std::string_view word) {
  // Nine digits at most, so the value fits a 32-bit int.
  return !word.empty() && word.size() < 10 &&
         word.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsNumber(std::string_view word) { return ReadNumber(word).has_value(); }

std::optional<Disc> ReadColour(std::string_view word) {
  const std::string lower = Lower(word);
  if (lower == "b" || lower == "black") return cvBlack;
  if (lower == "w" || lower == "white") return cvWhite;
  return std::nullopt;
}

std::optional<PlayedMove> ReadVertex(std::string_view word) {
  if (IsPassWord(word)) return PlayedMove::Pass();
  if (const std::optional<Square> square = ReadSquare(word)) return PlayedMove{*square};
  return std::nullopt;
}

}  // namespace protocol
