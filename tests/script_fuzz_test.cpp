// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "tests/fuzz/split_mix.h"
#include "tools/script_runner.h"

namespace {

using script::ScriptError;
using script::ScriptRunner;

constexpr int kScripts = 40;
constexpr int kLinesPerScript = 150;

// The words scripts are made of, and words near them. png and state are left out: they write
// files wherever their argument says.
constexpr std::array<std::string_view, 32> kWords{
    "click",       "select",  "press",       "release",
    "hover",       "square",  "Button1",     "Button2",
    "Button3",     "Button4", "Button5",     "Button6",
    "Image1",      "Image2",  "Panel4",      "RadioGroup1",
    "RadioGroup3", "Form1",   "0",           "1",
    "4",           "8",       "9",           "-1",
    "2147483648",  "1e3",     "0x10",        "+3",
    "#",           "Click",   "radiogroup2", "99999999999999999999"};

constexpr std::string_view kBlanks = " \t\r\v\f";

class ScriptLines {
 public:
  explicit ScriptLines(std::uint64_t seed) : random_(seed) {}

  std::string Next() {
    const int kind = random_.Below(10);
    std::string line = kind < 2 ? Bytes() : kind < 6 ? Event() : Words();
    if (random_.Chance(30)) Mutate(line);
    return line;
  }

 private:
  // A line as a script writer means it.
  std::string Event() {
    const std::string name(kWords[std::size_t(random_.Between(6, 17))]);
    const std::string a = std::to_string(random_.Between(0, 9));
    const std::string b = std::to_string(random_.Between(0, 9));
    switch (random_.Below(6)) {
      case 0:
        return "click " + name;
      case 1:
        return "select RadioGroup" + std::to_string(random_.Between(1, 3)) + " " + a;
      case 2:
        return "press " + name;
      case 3:
        return "release " + name + "  # let go";
      case 4:
        return "hover " + a + "0 " + b + "00";
      default:
        return "square " + a + " " + b;
    }
  }

  std::string Words() {
    std::string line;
    for (int n = random_.Between(1, 4); n > 0; --n) {
      line += kWords[std::size_t(random_.Below(int(kWords.size())))];
      line += kBlanks[std::size_t(random_.Below(int(kBlanks.size())))];
    }
    return line;
  }

  // Any bytes but the line break, which would start another line.
  std::string Bytes() {
    std::string line;
    for (int n = random_.Between(0, 40); n > 0; --n) {
      const char c = char(random_.Below(256));
      if (c != '\n') line += c;
    }
    return line;
  }

  void Mutate(std::string& line) {
    if (line.empty()) return;
    const std::size_t at = std::size_t(random_.Below(int(line.size())));
    const char c = char(random_.Between(1, 255));
    switch (random_.Below(4)) {
      case 0:
        if (c != '\n') line[at] = c;
        break;
      case 1:
        line.erase(at, std::size_t(random_.Between(1, 4)));
        break;
      case 2:
        line.insert(at, line.substr(at, std::size_t(random_.Between(1, 8))));
        break;
      default:
        line.resize(at);
    }
  }

  fuzz::SplitMix random_;
};

// The first word of a line, as the runner splits it.
std::string_view FirstWord(std::string_view line) {
  line = line.substr(0, line.find('#'));
  const std::size_t start = line.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  return line.substr(0, line.find_first_of(kBlanks));
}

// Random, mutated and garbage lines either run or are refused with a message that names the
// line by number and quotes it; nothing else may come out of the runner.
TEST(ScriptFuzz, EveryLineRunsOrIsRefusedByNumber) {
  int refused = 0, run = 0;
  for (int script = 1; script <= kScripts; ++script) {
    ScriptRunner runner({script % 2 ? 1024 : 300, script % 2 ? 738 : 200});
    ScriptLines lines{std::uint64_t(script)};
    runner.RunLine(1, "click Button2");
    for (int number = 2; number <= kLinesPerScript; ++number) {
      const std::string line = lines.Next();
      const std::string_view first = FirstWord(line);
      if (first == "png" || first == "state") continue;
      try {
        runner.RunLine(number, line);
        ++run;
      } catch (const ScriptError& error) {
        const std::string_view message = error.what();
        const std::string prefix = "line " + std::to_string(number) + ": ";
        ASSERT_TRUE(message.starts_with(prefix)) << message;
        // The message quotes the line, escaped: a plain one shows as it is.
        const bool plain = std::all_of(line.begin(), line.end(), [](char c) {
          return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
        });
        ASSERT_TRUE(!plain || message.ends_with(": \"" + line + "\"")) << message;
        ASSERT_TRUE(std::all_of(message.begin(), message.end(), [](char c) {
          return c >= 0x20 && c < 0x7f;
        })) << message;
        ++refused;
      }
    }
  }
  EXPECT_GT(run, kScripts * 10);
  EXPECT_GT(refused, kScripts * 10);
}

}  // namespace
