// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "toolkit/message_text.h"

namespace {

using toolkit::OneLineMessage;

// Feeds OneLineMessage fixed texts and compares the whole result. Valid UTF-8 passes unchanged,
// while control characters and malformed bytes become visible escapes. U+0085 is escaped although
// its bytes are well-formed, because it is a control character.
TEST(OneLineMessage, ShowsControlsAndBytesThatAreNotUtf8EscapedOnOneLine) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"game.ggf: no such file", "game.ggf: no such file"},
      {"a\nb.ggf: no such file", "a\\nb.ggf: no such file"},
      {"tab\there\r", "tab\\there\\r"},
      {"\x1b[31mred", "\\x1b[31mred"},
      {"del\x7f", "del\\x7f"},
      {"caf\xc3\xa9 \xe5\xb8\x82 \xf0\x9f\x82\xa1", "caf\xc3\xa9 \xe5\xb8\x82 \xf0\x9f\x82\xa1"},
      {"latin-1 caf\xe9", "latin-1 caf\\xe9"},
      {"cut \xe5\xb8", "cut \\xe5\\xb8"},
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
      {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
      {"C1 \xc2\x85", "C1 \\xc2\\x85"},
  };
  for (const auto& c : cases) EXPECT_EQ(OneLineMessage(c.text), c.shown) << c.text;
}

TEST(OneLineMessage, IsCutToTheLimitInCharactersNeverInsideOneOrItsEscape) {
  EXPECT_EQ(OneLineMessage(std::string(120, 'x')), std::string(120, 'x'));
  // The three dots count towards the limit: 117 + 3 = 120.
  EXPECT_EQ(OneLineMessage(std::string(100'070, 'x')), std::string(117, 'x') + "...");
  std::string japanese;
  for (int i = 0; i < 200; ++i) japanese += "\xe5\xb8\x82";
  std::string cut;
  for (int i = 0; i < 117; ++i) cut += "\xe5\xb8\x82";
  EXPECT_EQ(OneLineMessage(japanese), cut + "...");
  // Escaped, the text has 9 characters, one over the limit. The dots leave room for 5, but the
  // fifth would be a lone backslash, so the cut falls after abcd.
  EXPECT_EQ(OneLineMessage("abcd\nefg", 8), "abcd...") << "an escape is not split";
}

}  // namespace
