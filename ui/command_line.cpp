// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ranges>
#include <utility>

#include "toolkit/utf8.h"
#include "ui/catalogue.h"
#include "ui/key_list.h"

namespace {

// The command line speaks the desktop's language.
constexpr SpeechLanguage kDesktop = SpeechLanguage::English;

// N_ leaves the text as it is here, and UsageText passes it to Tr. The last line is a heading
// because KeysText's list is appended straight after it. The ranges and option names are typed
// out, so a change to either option table or to the level limits must be repeated here.
constexpr const char* kUsage =
    N_("Usage: kandrix [OPTION]...\n"
       "Play Reversi on an 8 x 8 board: two people at one mouse, or one against the\n"
       "computer at five levels.\n"
       "\n"
       "  --opponent COLOUR  preselect the computer as the opponent playing COLOUR\n"
       "                     (white or black)\n"
       "  --level N          preselect the computer's strength, 1 (weakest) to\n"
       "                     5 (strongest); the one chosen last unless given, at\n"
       "                     first 3\n"
       "  --seed N           make the computer's play repeatable (a whole number\n"
       "                     from 0)\n"
       "  --speech           speak the game through the desktop's speech service\n"
       "                     (speech-dispatcher)\n"
       "  --high-contrast    draw the board in high contrast, with its coordinates and\n"
       "                     the last move marked\n"
       "  --mute             start with the sound off: no cue is played and the sound\n"
       "                     device is left alone (F9 switches it back on)\n"
       "  --no-preferences   start with the defaults and keep none of this run's\n"
       "                     choices (kept in ~/.config/kandrix otherwise)\n"
       "  --resume           continue the last unfinished game where it stopped\n"
       "  --open FILE        open a game record: a move list, GGF or a board; a FILE\n"
       "                     given without the option is opened the same way\n"
       "  -h, --help         print this help and exit\n"
       "  --version          print the version and exit\n"
       "\n"
       "Keys in the game:\n");

// The width --help's lines keep within.
constexpr std::size_t kHelpWidth = 79;

// The code points a terminal draws two columns wide: Hangul, CJK, kana and the fullwidth forms.
struct WideRange {
  // Both ends belong to the range, as the test in Columns has it.
  char32_t first, last;
};
constexpr WideRange kWideRanges[] = {{0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3},
                                     {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
                                     {0xFFE0, 0xFFE6}};

// How many columns word takes on a terminal.
std::size_t Columns(std::string_view word) {
  std::size_t columns = 0;
  // Counting goes by code point, not by byte: two kana are six bytes of UTF-8 but four columns.
  for (const char32_t c : toolkit::DecodeUtf8(word)) {
    const bool wide = std::ranges::any_of(
        kWideRanges, [c](const WideRange& range) { return c >= range.first && c <= range.last; });
    columns += wide ? 2 : 1;
  }
  return columns;
}

// Words in lines of at most kHelpWidth columns: the first goes on from column indent, and each
// further one is indented as far. A word longer than a line stands alone on its line.
std::string Wrapped(std::string_view words, std::size_t indent) {
  std::string text;
  std::size_t column = indent;
  // Only spaces separate words, so a run of text without any stays in one piece.
  for (const auto part : std::views::split(words, ' ')) {
    const std::string_view word(part.begin(), part.end());
    // The 1 is the space before the word. At column 70 a word of 8 columns ends at 79 and stays;
    // one of 9 would reach 80 and moves down. While column equals indent the line is still bare,
    // so an overlong word is not preceded by an empty line.
    if (column > indent && column + 1 + Columns(word) > kHelpWidth) {
      text += '\n' + std::string(indent, ' ');
      column = indent;
    }
    if (column > indent) {
      text += ' ';
      ++column;
    }
    text += word;
    column += Columns(word);
  }
  return text + '\n';
}

// The keys in two columns: the keys, and what they do.
std::string KeysText() {
  const std::vector<KeyListEntry> keys = KeyList();
  std::size_t keysWidth = 0;
  for (const KeyListEntry& entry : keys) keysWidth = std::max(keysWidth, entry.keys.size());
  // Two spaces stand before the keys and at least two after. If the longest entry has 10 bytes,
  // indent is 14 and an entry of 4 gets 8 spaces of padding. Widths are in bytes here, which match
  // columns only while the keys are ASCII.
  const std::size_t indent = 2 + keysWidth + 2;
  std::string text;
  for (const KeyListEntry& entry : keys) {
    text += "  " + entry.keys + std::string(indent - 2 - entry.keys.size(), ' ') +
            Wrapped(Tr(kDesktop, entry.does.data()), indent);
  }
  return text;
}

// The whole text must be the number: from_chars skips no leading space and takes no plus sign,
// stop short of end rejects "3x", and a value too large for Number comes back as an error. An
// unsigned Number also refuses "-1".
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

// Relies on command.play being set, as ReadCommandLine does before its loop. The match is exact,
// so "White" is refused, and a refused value leaves command untouched.
bool StoreOpponent(std::string_view value, CommandLine& command) {
  OpponentChoice& choice = *command.play;
  if (value == "white") {
    choice.opponent = OpponentKind::ComputerWhite;
  } else if (value == "black") {
    choice.opponent = OpponentKind::ComputerBlack;
  } else {
    return false;
  }
  command.opponentGiven = true;
  return true;
}

// The range is tested before anything is stored. levelGiven lets a caller tell a level that was
// asked for from one merely left at its initial value.
bool StoreLevel(std::string_view value, CommandLine& command) {
  OpponentChoice& choice = *command.play;
  const auto level = ParseNumber<int>(value);
  if (!level || *level < kMinLevel || *level > kMaxLevel) return false;
  choice.level = *level;
  command.levelGiven = true;
  return true;
}

bool StoreSeed(std::string_view value, CommandLine& command) {
  const auto seed = ParseNumber<std::uint64_t>(value);
  if (!seed) return false;
  command.play->seed = *seed;
  return true;
}

// An empty name is refused, so "--open=" is a fault; whether the file exists is not looked at
// here.
bool StoreRecordFile(std::string_view value, CommandLine& command) {
  if (value.empty()) return false;
  command.open = std::string(value);
  return true;
}

// The options that take a value, what that value may be, and where it goes.
struct ValueOption {
  std::string_view name;
  const char* expected;
  // Returns false for a value it does not accept; ReadCommandLine then builds the message from
  // expected.
  bool (*store)(std::string_view value, CommandLine& command);
};

constexpr ValueOption kValueOptions[] = {
    {.name = "--opponent", .expected = N_("white or black"), .store = StoreOpponent},
    {.name = "--level", .expected = N_("a whole number from 1 to 5"), .store = StoreLevel},
    {.name = "--seed", .expected = N_("a whole number from 0"), .store = StoreSeed},
    {.name = "--open", .expected = N_("a file name"), .store = StoreRecordFile},
};

// The options that take no value, and the switch each sets.
struct FlagOption {
  std::string_view name;
  // A pointer to member names the field without an object; ReadCommandLine applies it to the
  // command it is filling.
  bool CommandLine::*flag;
};

constexpr FlagOption kFlagOptions[] = {
    {.name = "--speech", .flag = &CommandLine::speech},
    {.name = "--high-contrast", .flag = &CommandLine::highContrast},
    {.name = "--mute", .flag = &CommandLine::mute},
    {.name = "--no-preferences", .flag = &CommandLine::noPreferences},
    {.name = "--resume", .flag = &CommandLine::resume},
};

// Names must match in full, so a shortened option is not found. The result points into the
// constant table and stays valid; null means no such option.
const FlagOption* FindFlagOption(std::string_view name) {
  for (const FlagOption& option : kFlagOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

const ValueOption* FindValueOption(std::string_view name) {
  for (const ValueOption& option : kValueOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Starts from a fresh CommandLine, so options read earlier are dropped, play stays empty and the
// exit status is 0.
CommandLine Print(std::string text) {
  CommandLine command;
  command.out = std::move(text);
  return command;
}

// The fault, its pattern filled with the values.
CommandLine Failure(const char* fault, std::initializer_list<std::string_view> values = {}) {
  CommandLine command;
  command.exitStatus = kUsageError;
  // The inner call fills the fault's own pattern, and the outer one puts the result at {1}. Each
  // pattern is translated before it is filled, since the catalogue can only know the unfilled
  // text.
  command.err = Filled(Tr(kDesktop, "kandrix: {1}\nTry 'kandrix --help' for more information.\n"),
                       {Filled(Tr(kDesktop, fault), values)});
  return command;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The command line read whole, or the fault of options that exclude each other.
CommandLine Checked(CommandLine command) {
  // Tested once all arguments are read, so their order does not matter. A bare file sets open too
  // and clashes with --resume just the same.
  if (command.resume && command.open)
    return Failure(N_("options '--resume' and '--open' exclude each other"));
  return command;
}

}  // namespace

std::string UsageText() { return Tr(kDesktop, kUsage) + KeysText(); }

CommandLine ReadCommandLine(std::span<const char* const> args, std::string_view version) {
  CommandLine command;
  // The store functions write through play, so it must exist before the first option. Print and
  // Failure return another object, in which it is empty.
  command.play.emplace();
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "-h" || arg == "--help") return Print(UsageText());
    if (arg == "--version") return Print("kandrix " + std::string(version) + "\n");
    // A file to open, as the desktop names one, is an argument of its own; after "--" every
    // argument is one.
    if (optionsEnded || !arg.starts_with("-")) {
      // An empty argument does not start with '-', so it arrives here and not among the options.
      if (arg.empty()) return Failure(N_("unexpected argument ''"));
      // A file named by an earlier --open counts here as well.
      if (command.open) {
        return Failure(N_("unexpected argument {1} after the file {2}"),
                       {Quoted(arg), Quoted(*command.open)});
      }
      command.open = std::string(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // A value follows its option either after '=' or as the next argument.
    const std::size_t equals = arg.find('=');
    // Without '=' equals is npos and substr yields the whole argument. Only the first '=' splits,
    // so "--open=a=b" names the file "a=b".
    const std::string_view name = arg.substr(0, equals);
    const ValueOption* option = FindValueOption(name);
    const FlagOption* flag = FindFlagOption(name);
    if (flag && equals == std::string_view::npos) {
      command.*flag->flag = true;
      continue;
    }
    // The plain forms have been dealt with above, so whatever matches here carries an '='.
    if (name == "--help" || name == "--version" || flag)
      return Failure(N_("option {1} takes no value"), {Quoted(name)});
    if (!option) return Failure(N_("unknown option {1}"), {Quoted(name)});
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, so "--level --mute" fails on the value
      // '--mute'. Advancing i keeps the loop from reading it again as an option.
      value = args[++i];
    } else {
      return Failure(N_("option {1} needs a value"), {Quoted(option->name)});
    }
    if (!option->store(value, command))
      return Failure(N_("invalid value {1} for {2} ({3})"),
                     {Quoted(value), option->name, Tr(kDesktop, option->expected)});
  }
  return Checked(std::move(command));
}
