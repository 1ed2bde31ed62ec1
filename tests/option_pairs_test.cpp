// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/option_pairs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Feeds hand-made argument lists to the option reader. The first test checks only whether each
// list is accepted; the second checks what an accepted list leaves in the bound variables.
struct Case {
  std::vector<const char*> arguments;  // after the program's name
  bool read;
};

// Reads the arguments into a text, an int and a 64-bit number, as the tools bind them.
TEST(OptionPairs, ReadsWholePairsAndRefusesTheRest) {
  // The seed 18446744073709551615 is the largest 64-bit unsigned value, so it must still be read,
  // while 99999999999 is too large for a 32-bit int. In "--out a b" the pair is complete, but b is
  // left over without a value.
  const Case cases[] = {
      {{}, true},
      {{"--out", "book.bin", "--depth", "12", "--seed", "18446744073709551615"}, true},
      {{"--depth", "0"}, true},
      {{"--depth"}, false},
      {{"--depth", "-1"}, false},
      {{"--depth", "12x"}, false},
      {{"--depth", ""}, false},
      {{"--depth", "99999999999"}, false},
      {{"--seed", "-1"}, false},
      {{"--width", "3"}, false},
      {{"--out", "a", "b"}, false},
  };
  for (const Case& test : cases) {
    // Slot 0 holds the program's name, so a row without arguments still passes a count of 1.
    std::vector<char*> argv{const_cast<char*>("tool")};
    for (const char* argument : test.arguments) argv.push_back(const_cast<char*>(argument));
    std::string out;
    int depth = 7;
    std::uint64_t seed = 1;
    const bool read = tools::OptionPairs()
                          .Text("--out", out)
                          .Whole("--depth", depth)
                          .Whole("--seed", seed)
                          .Read(int(argv.size()), argv.data());
    EXPECT_EQ(read, test.read) << test.arguments.size() << " arguments, first "
                               << (test.arguments.empty() ? "none" : test.arguments[0]);
  }
}

TEST(OptionPairs, SetsTheBoundVariables) {
  const char* arguments[] = {"tool", "--depth", "12", "--out", "book.bin", "--depth", "14"};
  std::string out;
  int depth = 7;
  std::uint64_t seed = 1;
  // The count 7 is the program's name plus three pairs.
  ASSERT_TRUE(tools::OptionPairs()
                  .Text("--out", out)
                  .Whole("--depth", depth)
                  .Whole("--seed", seed)
                  .Read(7, const_cast<char**>(arguments)));
  EXPECT_EQ(out, "book.bin");
  EXPECT_EQ(depth, 14);  // the last of a repeated option holds
  EXPECT_EQ(seed, 1U);   // left alone when not given
}

}  // namespace
