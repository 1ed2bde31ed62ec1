// SPDX-License-Identifier: GPL-3.0-or-later
// The keys as a player reads them in --help and the README: every key of the table, keys that do
// the same on one line, names the keyboard really understands, and lines that fit a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/keys.h"
#include "ui/command_line.h"
#include "ui/key_list.h"

namespace {

struct Listed {
  std::string keys;
  std::string does;
  bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Listed& listed) {
  return out << "| " << listed.keys << " | " << listed.does << " |";
}

std::vector<Listed> FromTable() {
  std::vector<Listed> list;
  for (const KeyListEntry& entry : KeyList()) list.push_back({entry.keys, std::string(entry.does)});
  return list;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The keys section of --help read back as a player reads it: a line that starts two columns in
// names keys, up to the gap before their words; deeper indented lines carry the words on.
std::vector<Listed> FromHelp(const std::string& help) {
  std::vector<Listed> list;
  std::istringstream lines(help.substr(help.find("Keys in the game:\n")));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    if (line.starts_with("   ") && !list.empty()) {
      list.back().does += " " + Trimmed(line);
      continue;
    }
    const std::size_t gap = line.find("  ", 2);
    list.push_back({line.substr(2, gap - 2), Trimmed(line.substr(gap))});
  }
  return list;
}

// The README's table of keys, row by row.
std::vector<Listed> FromReadme() {
  std::ifstream readme(KANDRIX_SOURCE_DIR "/README.md");
  std::string line;
  while (std::getline(readme, line) && line != "| Key | Does |") {
  }
  std::getline(readme, line);  // the rule under the heading
  std::vector<Listed> list;
  while (std::getline(readme, line) && line.starts_with("| ")) {
    const std::size_t bar = line.find(" | ");
    list.push_back({line.substr(2, bar - 2), line.substr(bar + 3, line.size() - bar - 5)});
  }
  return list;
}

TEST(KeyList, NamesEveryKeyOnceInTheTablesOrderJoiningKeysThatDoTheSame) {
  std::string fromRows, fromList;
  for (const KeyRow& row : kKeyTable) fromRows += (fromRows.empty() ? "" : ", ") + KeyName(row);
  for (const KeyListEntry& entry : KeyList()) {
    EXPECT_FALSE(entry.does.empty()) << entry.keys;
    fromList += (fromList.empty() ? "" : ", ") + entry.keys;
  }
  EXPECT_EQ(fromList, fromRows);
  const std::vector<Listed> list = FromTable();
  for (const char* joined : {"Tab, Shift+Tab", "Left, Right, Up, Down", "U, Ctrl+Z"}) {
    EXPECT_TRUE(std::ranges::count(list, joined, &Listed::keys) == 1) << joined;
  }
}

TEST(KeyList, NamesKeysAsTheKeyboardReadsThem) {
  for (const KeyRow& row : kKeyTable) {
    const std::optional<toolkit::TKey> key = toolkit::ParseKey(KeyName(row));
    ASSERT_TRUE(key) << KeyName(row);
    EXPECT_TRUE(key->Is(row.key, row.shift)) << KeyName(row);
  }
}

TEST(KeyList, HelpListsEveryKeyWithAllItsWordsWithinEightyColumns) {
  const std::string help = UsageText();
  EXPECT_EQ(FromHelp(help), FromTable());
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(KeyList, ReadmeTableIsTheKeyTable) {
  EXPECT_EQ(FromReadme(), FromTable()) << "README.md's table of keys should read, row by row, as "
                                          "the table from ui/key_table.h printed here";
}

}  // namespace
