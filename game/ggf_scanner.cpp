// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ggf_scanner.h"
#include "game/text.h"

#include <cctype>

namespace {

// A property's name is cut to this in messages; longer names are no GGF.
constexpr std::size_t kShownName = 16;

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The place after the archive's game count and the blanks around it, or the start.
std::size_t AfterGameCount(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  const std::size_t digits = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  // With no digits, the place after the leading blanks is returned; after a count, the blanks
  // behind it are skipped too: "1 (;GM" gives 2, " (;GM" gives 1.
  if (at == digits) return digits;
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// Offsets count from 0, the characters in messages from 1.
std::string Place(std::size_t at) { return std::to_string(at + 1); }

}  // namespace

bool StartsAGgfGame(std::string_view text) { return text.substr(AfterGameCount(text), 2) == "(;"; }

// Must succeed before the first Next, which expects at_ behind "(;". On failure at_ stays where
// the opening was looked for.
std::optional<Failure> GgfScanner::Open() {
  at_ = AfterGameCount(text_);
  if (text_.substr(at_, 2) != "(;") return Failure{GameText("GGF: a game begins with \"(;\"")};
  at_ += 2;
  return std::nullopt;
}

// Nothing is returned both at the end and on failure, and failure is never cleared here, so the
// caller passes it empty and looks at it afterwards. At the end at_ stays on ";)", so another call
// answers the same and GamesAfter can count from there.
std::optional<GgfProperty> GgfScanner::Next(std::optional<Failure>& failure) {
  SkipBlanks();
  if (text_.substr(at_, 2) == ";)") return std::nullopt;
  GgfProperty property{{}, {}, at_};
  while (at_ < text_.size() && std::isupper(static_cast<unsigned char>(text_[at_]))) {
    property.name += text_[at_++];
  }
  // No blank may stand between a name and its bracket: "GM [" fails at the blank.
  if (property.name.empty() || at_ >= text_.size() || text_[at_] != '[') {
    failure = Failure{at_ >= text_.size()
                          ? std::string(GameText("GGF: the game does not end with \";)\""))
                          : Filled(GameText("GGF: unreadable at character {1}"), {Place(at_)})};
    return std::nullopt;
  }
  for (++at_; at_ < text_.size() && text_[at_] != ']'; ++at_) {
    // The character after a backslash is taken as it stands, so "a\]b" gives "a]b" and that
    // bracket closes nothing.
    if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
    property.value += text_[at_];
  }
  if (at_ >= text_.size()) {
    const std::string name = property.name.size() > kShownName
                                 ? property.name.substr(0, kShownName) + "..."
                                 : property.name;
    failure = Failure{
        Filled(GameText("GGF: {1}[ at character {2} is never closed"), {name, Place(property.at)})};
    return std::nullopt;
  }
  ++at_;
  return property;
}

// Counts the games' openings outside the values, from the end of the one read.
std::size_t GgfScanner::GamesAfter() const {
  std::size_t games = 0;
  bool inValue = false;
  for (std::size_t at = at_; at < text_.size(); ++at) {
    const char c = text_[at];
    if (inValue) {
      // c still holds the backslash after the skip, so the value stays open across an escaped "]".
      if (c == '\\') ++at;
      inValue = c != ']';
    } else if (c == '[') {
      inValue = true;
    } else if (c == '(' && at + 1 < text_.size() && text_[at + 1] == ';') {
      ++games;
    }
  }
  return games;
}

void GgfScanner::SkipBlanks() {
  while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
}
