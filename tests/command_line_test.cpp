// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Feeds argument lists to ReadCommandLine and compares the CommandLine that comes back field by
// field. A line that starts a game fills play; one that prints help or a version, or holds a
// fault, leaves play empty and carries its text in out or err with an exit status. The tests walk
// tables of argument lists, mostly one row per spelling or mistake, and label failures with the
// joined arguments. Messages are compared whole, so a change of wording in the reader has to be
// matched here.
constexpr const char* kVersion = "9.8.7";

// The arguments come without the program's name: an empty list stands for the bare command, and
// the first entry is already an option or a file. The version is passed in, so the expected
// "kandrix 9.8.7" doesn't depend on the version being built.
CommandLine Read(const std::vector<const char*>& args) { return ReadCommandLine(args, kVersion); }

// Only labels a failing row. Arguments are joined by a space without quoting, so "--level" and "
// 3" come out with two spaces between them.
std::string Joined(const std::vector<const char*>& args) {
  std::string text;
  for (const char* arg : args) text += std::string(text.empty() ? "" : " ") + arg;
  return text;
}

// Short names keep a table row on one line. The colour is the computer's, not the person's:
// "--opponent white" expects W, ComputerWhite.
constexpr OpponentKind P = OpponentKind::Person;
constexpr OpponentKind W = OpponentKind::ComputerWhite;
constexpr OpponentKind B = OpponentKind::ComputerBlack;

// Command lines that start a game, and the opponent they preselect.
struct GameCase {
  std::vector<const char*> args;
  // Listed as opponent, level, seed. Options a row leaves out expect Person, kDefaultLevel and 0.
  OpponentChoice want;
};

// Covers both spellings, "--level 1" and "--level=5", the two ends of the level range, 1 and 6,
// and options in either order. 18446744073709551615 is 2^64 - 1, the largest seed a 64-bit
// unsigned number holds; the fault table further down has the next number refused.
const GameCase kGames[] = {
    {{}, {P, kDefaultLevel, 0}},
    {{"--opponent", "white"}, {W, kDefaultLevel, 0}},
    {{"--opponent=black"}, {B, kDefaultLevel, 0}},
    {{"--opponent", "black", "--level", "1", "--seed", "42"}, {B, 1, 42}},
    {{"--level=5", "--opponent=white"}, {W, 5, 0}},
    {{"--level", "6", "--opponent", "black"}, {B, 6, 0}},
    {{"--seed", "18446744073709551615"}, {P, kDefaultLevel, 18446744073709551615ull}},
    // A later value of an option replaces an earlier one.
    {{"--level", "2", "--level", "4"}, {P, 4, 0}},
    {{"--opponent", "white", "--opponent", "black"}, {B, kDefaultLevel, 0}},
};

TEST(CommandLine, GameOptionsPreselectTheOpponent) {
  for (const GameCase& c : kGames) {
    SCOPED_TRACE(Joined(c.args));
    const CommandLine got = Read(c.args);
    // Must be ASSERT, since the lines below dereference play. A failure leaves the whole test, so
    // later rows are not tried.
    ASSERT_TRUE(got.play.has_value());
    EXPECT_EQ(got.play->opponent, c.want.opponent);
    EXPECT_EQ(got.play->level, c.want.level);
    EXPECT_EQ(got.play->seed, c.want.seed);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "");
  }
}

TEST(CommandLine, ARecordToTakeUpComesWithTheGame) {
  const struct {
    std::vector<const char*> args;
    bool resume;
    // No value means no file was asked for. That differs from an empty name, which the faults
    // below refuse both as "--open=" and as a bare argument.
    std::optional<std::string> open;
  } cases[] = {
      {{}, false, std::nullopt},
      {{"--resume"}, true, std::nullopt},
      {{"--open", "game.ggf"}, false, "game.ggf"},
      {{"--open=-f5.txt", "--level", "2"}, false, "-f5.txt"},
      // The desktop names the file to open as an argument of its own.
      {{"/home/me/game.ggf"}, false, "/home/me/game.ggf"},
      {{"game.ggf", "--level", "2"}, false, "game.ggf"},
      {{"--", "-f5.txt"}, false, "-f5.txt"},
  };
  // A bare file name and --open fill the same field. A name that begins with '-' needs "--open="
  // or a preceding "--", as a lone "-x" is taken for an option.
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const CommandLine got = Read(c.args);
    ASSERT_TRUE(got.play.has_value());
    EXPECT_EQ(got.resume, c.resume);
    EXPECT_EQ(got.open, c.open);
  }
  // Because a bare file counts as --open, it clashes with --resume under the same message, in
  // which the options keep their order whichever came first. A second file is refused whether the
  // first was bare or followed --open.
  const struct {
    std::vector<const char*> args;
    std::string line;
  } faults[] = {
      {{"--open"}, "option '--open' needs a value"},
      {{"--open="}, "invalid value '' for --open (a file name)"},
      {{"--resume=yes"}, "option '--resume' takes no value"},
      {{"--resume", "--open", "a.ggf"}, "options '--resume' and '--open' exclude each other"},
      {{"a.ggf", "--resume"}, "options '--resume' and '--open' exclude each other"},
      {{"a.ggf", "b.ggf"}, "unexpected argument 'b.ggf' after the file 'a.ggf'"},
      {{"--open", "a.ggf", "b.ggf"}, "unexpected argument 'b.ggf' after the file 'a.ggf'"},
      {{"--", ""}, "unexpected argument ''"},
  };
  for (const auto& c : faults) {
    SCOPED_TRACE(Joined(c.args));
    const CommandLine got = Read(c.args);
    EXPECT_FALSE(got.play.has_value());
    EXPECT_EQ(got.exitStatus, kUsageError);
    // The rows hold just the middle of the message; the program's name before it and the hint
    // after it are the same for each fault.
    EXPECT_EQ(got.err, "kandrix: " + c.line + "\nTry 'kandrix --help' for more information.\n");
  }
}

// Reading stops at the first option that prints: "--version --bogus" prints the version and never
// reports "--bogus", and "--help --version" prints only the help.
TEST(CommandLine, HelpAndVersionPrintAndExitWithSuccess) {
  const struct {
    std::vector<const char*> args;
    std::string out;
  } cases[] = {
      {{"--help"}, UsageText()},
      {{"-h"}, UsageText()},
      {{"--version"}, "kandrix 9.8.7\n"},
      // The first option that prints decides, even before options that are not understood.
      {{"--opponent", "white", "--version", "--bogus"}, "kandrix 9.8.7\n"},
      {{"--help", "--version"}, UsageText()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const CommandLine got = Read(c.args);
    EXPECT_FALSE(got.play.has_value());
    EXPECT_EQ(got.exitStatus, 0);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, "");
  }
}

TEST(CommandLine, UsageNamesEveryOption) {
  const std::string usage = UsageText();
  EXPECT_TRUE(usage.starts_with("Usage: kandrix [OPTION]...\n"));
  // A plain substring search, so it shows that the name occurs somewhere in the text, not that it
  // is explained.
  for (const char* option : {"--opponent", "--level", "--seed", "--help", "--version"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// Command lines the program does not understand: one line naming the fault, then the hint.
TEST(CommandLine, AFaultIsNamedOnOneLineWithTheHint) {
  // An unknown option is named without its value: "--bogus=1" reports '--bogus'. Names and values
  // are case-sensitive. The argument after an option is its value even if it begins with '-', so
  // "--level -1" is a bad value and not an unknown option. Numbers must be digits throughout,
  // which rules out "3x", " 3" and "+5", and 2^64 is reported as invalid instead of wrapping round
  // to 0.
  const struct {
    std::vector<const char*> args;
    std::string line;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--bogus=1"}, "unknown option '--bogus'"},
      {{"--opponent", "white", "--Level", "3"}, "unknown option '--Level'"},
      {{"game.txt", "more.txt"}, "unexpected argument 'more.txt' after the file 'game.txt'"},
      {{"--opponent"}, "option '--opponent' needs a value"},
      {{"--level", "3", "--seed"}, "option '--seed' needs a value"},
      {{"--opponent", "red"}, "invalid value 'red' for --opponent (white or black)"},
      {{"--opponent="}, "invalid value '' for --opponent (white or black)"},
      {{"--opponent", "White"}, "invalid value 'White' for --opponent (white or black)"},
      {{"--level", "0"}, "invalid value '0' for --level (a whole number from 1 to 6)"},
      {{"--level", "7"}, "invalid value '7' for --level (a whole number from 1 to 6)"},
      {{"--level", "-1"}, "invalid value '-1' for --level (a whole number from 1 to 6)"},
      {{"--level", "3x"}, "invalid value '3x' for --level (a whole number from 1 to 6)"},
      {{"--level", " 3"}, "invalid value ' 3' for --level (a whole number from 1 to 6)"},
      {{"--level=99999999999"},
       "invalid value '99999999999' for --level (a whole number from 1 to 6)"},
      {{"--seed", "-5"}, "invalid value '-5' for --seed (a whole number from 0)"},
      {{"--seed", "+5"}, "invalid value '+5' for --seed (a whole number from 0)"},
      {{"--seed", "18446744073709551616"},
       "invalid value '18446744073709551616' for --seed (a whole number from 0)"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"--version=2"}, "option '--version' takes no value"},
      // The first fault decides, even before an option that prints.
      {{"--level", "9", "--help"}, "invalid value '9' for --level (a whole number from 1 to 6)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const CommandLine got = Read(c.args);
    EXPECT_FALSE(got.play.has_value());
    EXPECT_EQ(got.exitStatus, kUsageError);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "kandrix: " + c.line + "\nTry 'kandrix --help' for more information.\n");
  }
}

// --speech and --high-contrast switch their feature on from the start, among the other options,
// and take no value.
TEST(CommandLine, SpeechAndHighContrastAreSwitchesOfTheirOwn) {
  const struct {
    std::vector<const char*> args;
    bool speech, highContrast;
  } games[] = {
      {{}, false, false},
      {{"--speech"}, true, false},
      {{"--high-contrast"}, false, true},
      {{"--opponent", "white", "--high-contrast", "--level=2", "--speech"}, true, true},
  };
  for (const auto& c : games) {
    SCOPED_TRACE(Joined(c.args));
    const CommandLine got = Read(c.args);
    ASSERT_TRUE(got.play.has_value());
    EXPECT_EQ(got.speech, c.speech);
    EXPECT_EQ(got.highContrast, c.highContrast);
  }
  // A switch must not swallow the argument after it: "--level" following "--speech" still gets its
  // 2.
  EXPECT_EQ(Read({"--opponent", "white", "--speech", "--level", "2"}).play->level, 2);
  for (const char* arg : {"--speech=yes", "--high-contrast=1"}) {
    const CommandLine got = Read({arg});
    EXPECT_FALSE(got.play.has_value());
    EXPECT_EQ(got.exitStatus, kUsageError);
    // Keeps the characters before '=': in "--speech=yes" it is at index 8, which leaves
    // "--speech", the name the message quotes.
    const std::string name(arg, std::string_view(arg).find('='));
    EXPECT_EQ(got.err, "kandrix: option '" + name +
                           "' takes no value\nTry 'kandrix --help' for more information.\n");
  }
  const std::string usage = UsageText();
  for (const char* option : {"--speech", "--high-contrast"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

// --mute and --no-preferences are switches of their own; --opponent and --level say that they
// were given, so that they win over the preferences and leave the other alone.
TEST(CommandLine, MuteNoPreferencesAndWhatTheOpponentOptionsName) {
  const struct {
    std::vector<const char*> args;
    // The level and opponent in play are filled in with defaults when not named, so their values
    // alone can't tell a choice from a default; the two Given flags do, each for its own option.
    bool mute, noPreferences, opponentGiven, levelGiven;
  } cases[] = {
      {{}, false, false, false, false},
      {{"--mute"}, true, false, false, false},
      {{"--no-preferences", "--level", "2"}, false, true, false, true},
      {{"--opponent=black", "--mute", "--no-preferences"}, true, true, true, false},
      {{"--level", "3", "--opponent", "white"}, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Joined(c.args));
    const CommandLine got = Read(c.args);
    ASSERT_TRUE(got.play.has_value());
    EXPECT_EQ(got.mute, c.mute);
    EXPECT_EQ(got.noPreferences, c.noPreferences);
    EXPECT_EQ(got.opponentGiven, c.opponentGiven);
    EXPECT_EQ(got.levelGiven, c.levelGiven);
  }
  EXPECT_EQ(Read({"--mute=yes"}).exitStatus, kUsageError);
  const std::string usage = UsageText();
  // F9 is no option, but the usage text has to mention it as well.
  for (const char* option : {"--mute", "--no-preferences", "F9"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
