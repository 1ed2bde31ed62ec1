// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-script: plays the game on a headless window from a script of user events. The seed
// feeds the random generator and the computer opponent's play; --speech and --high-contrast
// start the window as the game's options of those names do. Like the game, it continues the
// last unfinished game of the games folder with --resume, or opens a record with --open; it keeps
// its games there only with --keep-games or --resume, and reads and keeps the player's preferences
// only with --keep-preferences, so that scripts leave no files behind. On a Japanese desktop it
// starts in Japanese, as the game does.
//   kandrix-script --work-area WxH [--seed N] [--speech] [--high-contrast] [--keep-games]
//                  [--keep-preferences] [--resume | --open FILE] < events
// One event a line; '#' starts a comment. Events:
//   click NAME         press and release the left button on the centre of control NAME
//   select NAME I      click item I (from 0) of radio group NAME
//   press NAME         press the left button on control NAME; release NAME lets it go
//   hover X Y          move the pointer to (X, Y) on the board image
//   square X Y         click the centre of square (X, Y), both 1..8
//   key KEY            press and let go a key; keydown KEY and keyup KEY do each half. KEY is
//                      SDL's name of the key (Return, Escape, Space, Tab, Left, F2, H, Keypad
//                      Enter …, any case) after modifiers written Ctrl+, Shift+ or Alt+:
//                      key Ctrl+Z, key Shift+Tab
//   focuslost          the window loses the keyboard focus
//   close              the desktop asks the window to close (Alt+F4, a task bar's Close)
//   copy               copy the game, as Ctrl+C does
//   paste TEXT         put TEXT (the rest of the line) on the clipboard and paste it, as Ctrl+V
//   open PATH          open the record file PATH
//   png FILE           write the window's picture
//   speech on|off      switch speech on or off, as its key does
//   state FILE         write the state as JSON: controls, variables, board, moveMap, cursor
//                      ([x, y] of the keyboard's square cursor, or null while hidden), focus
//                      (the focused control's name, or null), the cues asked for so far,
//                      speech (whether it is on), sound (whether cues are played), spoken
//                      (the texts handed to the speech service so far, oldest first), look
//                      (the board's looks asked for),
//                      record (the move list so far, or null before a game), message (the
//                      message line's text, or null) and clipboard (its text, or null)
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/message_text.h"
#include "toolkit/random.h"
#include "tools/script_runner.h"
#include "ui/catalogue.h"
#include "ui/desktop_language.h"
#include "ui/game_store.h"
#include "ui/preferences.h"

namespace {

constexpr const char* kUsage =
    "usage: kandrix-script --work-area WxH [--seed N] [--speech] [--high-contrast]"
    " [--keep-games] [--keep-preferences] [--resume | --open FILE] < events\n";

struct Options {
  std::optional<script::WorkArea> workArea;
  std::optional<std::uint64_t> seed;
  bool speech = false;
  bool highContrast = false;
  bool keepGames = false;
  bool keepPreferences = false;
  bool resume = false;
  std::optional<std::string> open;
};

// Reads an option that takes no value; false when option is not one.
bool ReadFlag(std::string_view option, Options& options) {
  if (option == "--speech") {
    options.speech = true;
  } else if (option == "--high-contrast") {
    options.highContrast = true;
  } else if (option == "--keep-games") {
    options.keepGames = true;
  } else if (option == "--keep-preferences") {
    options.keepPreferences = true;
  } else if (option == "--resume") {
    options.resume = true;
  } else {
    return false;
  }
  return true;
}

// Reads one option and its value (nullptr when the command line ends first) into options;
// false after saying what is wrong.
bool ReadOption(std::string_view option, const char* value, Options& options) {
  if (option == "--open" && value) {
    options.open = value;
    return true;
  }
  const bool known = option == "--work-area" || option == "--seed" || option == "--open";
  if (!known || !value) {
    std::fprintf(
        stderr,
        known ? "kandrix-script: %s needs a value\n" : "kandrix-script: unknown option %s\n",
        std::string(option).c_str());
    return false;
  }
  if (option == "--work-area") {
    options.workArea = script::ParseWorkArea(value);
    if (!options.workArea) {
      std::fprintf(stderr, "kandrix-script: bad work area \"%s\", expected WxH, each 1..%d\n",
                   value, script::MaxWorkAreaSide);
    }
    return options.workArea.has_value();
  }
  options.seed = script::ParseSeed(value);
  if (!options.seed) {
    std::fprintf(stderr, "kandrix-script: bad seed \"%s\", expected a whole number\n", value);
  }
  return options.seed.has_value();
}

// The options, or nothing after saying what is wrong with them.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (ReadFlag(argv[i], options)) continue;
    if (!ReadOption(argv[i], i + 1 < argc ? argv[i + 1] : nullptr, options)) return std::nullopt;
    ++i;
  }
  if (options.resume && options.open) {
    std::fprintf(stderr, "kandrix-script: --resume and --open exclude each other\n");
    return std::nullopt;
  }
  if (!options.workArea) {
    std::fprintf(stderr, "kandrix-script: --work-area is required\n");
    return std::nullopt;
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  OpenCatalogues();
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // A bad record to open ends the run before it starts, as it does the game's.
  std::optional<GameRecord> opened;
  if (options->open) {
    Result<GameRecord> record = ReadRecordFile(*options->open);
    if (!record) {
      std::fprintf(stderr, "kandrix-script: %s\n", toolkit::OneLineMessage(record.Error()).c_str());
      return 1;
    }
    opened = std::move(*record);
  }
  try {
    script::ScriptRunner runner(*options->workArea);
    if (options->seed) {
      toolkit::RandSeed(*options->seed);
      runner.Form().Session().SeedComputer(*options->seed);
    }
    if (options->keepPreferences)
      runner.Form().UsePreferences(std::make_unique<PreferencesStore>(PreferencesFile()));
    if (DesktopSpeaksJapanese()) runner.Form().StartInJapanese();
    if (options->speech) runner.Form().SwitchSpeech(true);
    if (options->highContrast) runner.Form().SwitchHighContrast(true);
    runner.Form().KeepPreferencesFromNow();
    if (options->keepGames) runner.KeepGames();
    if (options->resume) runner.Resume();
    if (opened) runner.Open(*opened);
    runner.Run(std::cin);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kandrix-script: %s\n", error.what());
    return 1;
  }
  return 0;
}
