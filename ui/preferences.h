// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// The player's choices that outlast a run: the settings panel's, the language, the board's
// looks, speech and sound. Every key, its default and the values it may take are one table
// (PreferenceKeys); a value-initialised Preferences holds the defaults, which leave the window
// exactly as it starts without any.
struct Preferences {
  Preferences();

  int firstMover;      // item of the first-mover group: 0 Black, 1 White
  int handicapColour;  // item of the handicap colour group: 0 Black, 1 White
  int handicapCount;   // 0 … 4
  int opponent;        // item of the opponent group, in OpponentKind's order
  int level;           // the computer's level, 1 … 6
  int language;        // 0 English, 1 Japanese
  bool highContrast;
  bool coordinates;
  bool lastMoveMark;
  bool speech;
  bool sound;

  bool operator==(const Preferences&) const = default;
};

// A value that is one of a few names, stored as its index.
struct NamedPreference {
  int Preferences::*member;
  std::span<const std::string_view> names;
  int byDefault;
};
// A whole number in a range.
struct NumberPreference {
  int Preferences::*member;
  int least;
  int most;
  int byDefault;
};
// On or off.
struct SwitchPreference {
  bool Preferences::*member;
  bool byDefault;
};
struct PreferenceKey {
  std::string_view group;
  std::string_view key;
  std::variant<NamedPreference, NumberPreference, SwitchPreference> value;
};
std::span<const PreferenceKey> PreferenceKeys();

// The file the preferences are kept in: $XDG_CONFIG_HOME/kandrix/preferences.ini, or
// ~/.config/kandrix/preferences.ini when XDG_CONFIG_HOME is unset, empty or relative; an empty
// home counts as unset too. Either argument may be null.
std::filesystem::path PreferencesFile(const char* xdgConfigHome, const char* home);
// The same, from this process's environment, or the user's home folder as the system knows it.
std::filesystem::path PreferencesFile();

// The preferences a file holds. Each key missing, unknown or with a value it may not take, and
// a file that is not a key file or cannot be read, gives the defaults for what it lacks, and
// problem says in one short line what was wrong (the first fault, and how many more). A file
// that does not exist gives the defaults and no problem.
struct PreferencesRead {
  Preferences preferences;
  std::optional<std::string> problem;
};
PreferencesRead ReadPreferences(const std::filesystem::path& file);

// Writes every key, making the folder when it is missing, whole or not at all; false with the
// reason when that fails.
bool WritePreferences(const std::filesystem::path& file, const Preferences& preferences,
                      std::string& reason);

// Keeps the preferences in their file, written each time they change; a problem with the file
// is reported in one line, a failure to write once for the run, and neither stops anything.
class PreferencesStore {
 public:
  using Report = std::function<void(const std::string& line)>;
  // By default the report goes to standard error, after "kandrix: ".
  explicit PreferencesStore(std::filesystem::path file, Report report = {});

  // Reads the file, reporting its problem if it has one.
  Preferences Read();
  // Takes these as kept already: what the window shows once its start-up is done.
  void Settle(const Preferences& preferences) { kept_ = preferences; }
  // Writes the preferences when they differ from those kept.
  void Keep(const Preferences& preferences);

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  Report report_;
  std::optional<Preferences> kept_;
  bool failed_ = false;  // a failure to write has been reported
};
