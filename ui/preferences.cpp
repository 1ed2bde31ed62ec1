// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences.h"

#include <glib.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <type_traits>

#include "engine/engine.h"
#include "game/opponent.h"
#include "toolkit/whole_file.h"

namespace fs = std::filesystem;

namespace {

using P = Preferences;

// A name's position is the number Preferences holds, while the file holds the name itself.
// Reordering a list therefore changes what a stored name selects: "computer-white" is 1 only
// because it stands second.
constexpr std::string_view kColours[] = {"black", "white"};
constexpr std::string_view kOpponents[] = {"person", "computer-white", "computer-black"};
constexpr std::string_view kLanguages[] = {"english", "japanese"};

// clang-format off
const PreferenceKey kKeys[] = {
    {"Game",      "first-mover",     NamedPreference{&P::firstMover, kColours, 0}},
    {"Game",      "handicap-colour", NamedPreference{&P::handicapColour, kColours, 0}},
    {"Game",      "handicap-count",  NumberPreference{&P::handicapCount, 0, 4, 0}},
    {"Game",      "opponent",        NamedPreference{&P::opponent, kOpponents, int(OpponentKind::Person)}},
    {"Game",      "level",           NumberPreference{&P::level, engine::kMinLevel, engine::kMaxLevel, kDefaultLevel}},
    {"Interface", "language",        NamedPreference{&P::language, kLanguages, 0}},
    {"Interface", "speech",          SwitchPreference{&P::speech, false}},
    {"Interface", "sound",           SwitchPreference{&P::sound, true}},
    {"Looks",     "high-contrast",   SwitchPreference{&P::highContrast, false}},
    {"Looks",     "coordinates",     SwitchPreference{&P::coordinates, false}},
    {"Looks",     "last-move-mark",  SwitchPreference{&P::lastMoveMark, false}},
};
// clang-format on

// The largest file read: a key file of these keys takes a few hundred bytes.
constexpr std::size_t kMostBytes = 64 * 1024;

constexpr const char* kFileName = "preferences.ini";

struct KeyFileFree {
  void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

// Text that GLib allocates has to go back through g_free, not delete.
struct GFreeString {
  void operator()(gchar* text) const { g_free(text); }
};
using GString_ = std::unique_ptr<gchar, GFreeString>;

std::string Str(std::string_view text) { return std::string(text); }

// The faults found in a file, of which the first is told: the whole file's, or its keys'.
class Faults {
 public:
  // Only the first fault's text is kept, so the order in which faults are added decides which one
  // the player reads.
  void Add(std::string fault) {
    if (first_.empty()) first_ = std::move(fault);
    ++count_;
  }
  std::string FileProblem(const fs::path& file) const {
    return file.string() + ": " + first_ + "; the defaults are used";
  }
  // With three faults the line gives the first "(and 2 more)"; with none there is no problem to
  // tell.
  std::optional<std::string> KeysProblem(const fs::path& file) const {
    if (count_ == 0) return std::nullopt;
    if (count_ == 1) return file.string() + ": " + first_ + "; its default is used";
    return file.string() + ": " + first_ + " (and " + std::to_string(count_ - 1) +
           " more); their defaults are used";
  }

 private:
  std::string first_;
  int count_ = 0;
};

// A text from the file, fit to be shown on one line: valid UTF-8 without control characters.
std::string Printable(const char* text) {
  // GLib returns a new string here, with the bytes that are not UTF-8 replaced; the -1 means the
  // text ends at its null.
  GString_ valid(g_utf8_make_valid(text, -1));
  std::string line = valid.get();
  for (char& c : line) {
    // The cast matters where char is signed: the bytes of a multi-byte character would be negative
    // there, count as below 0x20 and turn into question marks.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return line;
}

std::string Listed(std::span<const std::string_view> names) {
  std::string text;
  for (const std::string_view name : names) text += (text.empty() ? "" : ", ") + Str(name);
  return text;
}

// Reads one key's value into preferences; the fault when it holds none it may take.
std::optional<std::string> ReadValue(GKeyFile* file, const PreferenceKey& key, Preferences& into) {
  const std::string group = Str(key.group), name = Str(key.key);
  // The raw value comes back null when the group or the key is absent, which is a fault of its own
  // and leaves the default standing.
  GString_ raw(g_key_file_get_value(file, group.c_str(), name.c_str(), nullptr));
  if (!raw) return name + " is missing";
  std::string value = Printable(raw.get());
  while (!value.empty() && value.back() == ' ') value.pop_back();
  const std::string said = name + " '" + value + "' ";
  if (const auto* named = std::get_if<NamedPreference>(&key.value)) {
    for (std::size_t i = 0; i < named->names.size(); ++i) {
      if (named->names[i] == value) {
        into.*named->member = int(i);
        return std::nullopt;
      }
    }
    return said + "is not one of " + Listed(named->names);
  }
  if (const auto* number = std::get_if<NumberPreference>(&key.value)) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(value.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "3x" leaves end on the x. An empty
    // value leaves end on the null and needs its own test, and errno catches a number too big for
    // long. The range is checked before the value is narrowed to int.
    if (value.empty() || *end != '\0' || errno != 0 || n < number->least || n > number->most)
      return said + "is not a whole number from " + std::to_string(number->least) + " to " +
             std::to_string(number->most);
    into.*number->member = int(n);
    return std::nullopt;
  }
  // Only a switch is left at this point. A new kind of preference needs its own branch above, or
  // std::get throws.
  const auto& flag = std::get<SwitchPreference>(key.value);
  if (value != "true" && value != "false") return said + "is neither true nor false";
  into.*flag.member = value == "true";
  return std::nullopt;
}

// Group and key must match together: "level" is known in [Game] but not in [Looks].
bool IsKnown(std::string_view group, std::string_view key) {
  for (const PreferenceKey& known : kKeys) {
    if (known.group == group && known.key == key) return true;
  }
  return false;
}

// Every group and key of the file that the table does not name.
void FindUnknownKeys(GKeyFile* file, Faults& faults) {
  gsize groupCount = 0;
  gchar** groups = g_key_file_get_groups(file, &groupCount);
  for (gsize g = 0; g < groupCount; ++g) {
    gsize keyCount = 0;
    gchar** keys = g_key_file_get_keys(file, groups[g], &keyCount, nullptr);
    for (gsize k = 0; k < keyCount; ++k) {
      if (!IsKnown(groups[g], keys[k]))
        faults.Add("unknown key " + Printable(keys[k]) + " in [" + Printable(groups[g]) + "]");
    }
    // Frees the array together with its strings, so a key's name must be copied into the fault
    // before this.
    g_strfreev(keys);
  }
  g_strfreev(groups);
}

// A file's text, or the fault that keeps it from being read.
struct FileText {
  std::string text = {};
  std::optional<std::string> fault = {};
};

FileText ReadText(const fs::path& path) {
  std::error_code error;
  // Tested first because a folder may open as a stream and fail only when read, which would give a
  // less helpful reason.
  if (fs::is_directory(path, error)) return {.fault = "a folder, not a file"};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {.fault = std::string("cannot be read (") + std::strerror(errno) + ")"};
  // One byte more than the limit is asked for: 65537 bytes received prove the file is over 65536
  // without reading the rest.
  FileText read{.text = std::string(kMostBytes + 1, '\0')};
  in.read(read.text.data(), std::streamsize(read.text.size()));
  // A file shorter than the buffer sets the end and fail flags, which is the normal case, so only
  // bad counts as a failure and gcount gives the true length.
  if (in.bad()) return {.fault = "cannot be read"};
  read.text.resize(std::size_t(in.gcount()));
  if (read.text.size() > kMostBytes) return {.fault = "too large for preferences"};
  if (read.text.empty()) return {.fault = "empty"};
  return read;
}

}  // namespace

// The members have no initialisers of their own; each gets its default from its row in the table.
// A new member without a row would be left with an indeterminate value.
Preferences::Preferences() {
  for (const PreferenceKey& key : kKeys) {
    std::visit([this](const auto& value) { this->*value.member = value.byDefault; }, key.value);
  }
}

std::span<const PreferenceKey> PreferenceKeys() { return kKeys; }

fs::path PreferencesFile(const char* xdgConfigHome, const char* home) {
  // An empty XDG_CONFIG_HOME makes an empty path, which is not absolute, so it falls through to
  // the home folder just as a relative one does.
  const fs::path config = xdgConfigHome && fs::path(xdgConfigHome).is_absolute()
                              ? fs::path(xdgConfigHome)
                              : fs::path(home ? home : "") / ".config";
  return config / "kandrix" / kFileName;
}

fs::path PreferencesFile() {
  const char* home = std::getenv("HOME");
  if (home && !*home) home = nullptr;
  // The user database is asked only when HOME gives nothing, and it may have no entry, hence the
  // null passed on below.
  const passwd* user = home ? nullptr : getpwuid(getuid());
  return PreferencesFile(std::getenv("XDG_CONFIG_HOME"), home   ? home
                                                         : user ? user->pw_dir
                                                                : nullptr);
}

// The result starts out holding the defaults, and only values that pass ReadValue overwrite them.
// A fault of the whole file returns before any key is read, so the defaults then stand untouched.
PreferencesRead ReadPreferences(const fs::path& file) {
  PreferencesRead read;
  std::error_code error;
  if (!fs::exists(file, error)) return read;
  Faults faults;
  const FileText text = ReadText(file);
  if (text.fault) {
    faults.Add(*text.fault);
    read.problem = faults.FileProblem(file);
    return read;
  }
  const std::string& data = text.text;
  KeyFile keys(g_key_file_new());
  GError* parseError = nullptr;
  if (!g_key_file_load_from_data(keys.get(), data.data(), data.size(), G_KEY_FILE_NONE,
                                 &parseError)) {
    // The message belongs to the GError, so it is copied into the fault before the error is freed.
    faults.Add("not a key file: " + Printable(parseError->message));
    g_error_free(parseError);
    read.problem = faults.FileProblem(file);
    return read;
  }
  // One bad key does not stop the others from being read. Known keys are checked before unknown
  // ones, so a bad value is told ahead of a stray key.
  for (const PreferenceKey& key : kKeys) {
    if (auto fault = ReadValue(keys.get(), key, read.preferences)) faults.Add(std::move(*fault));
  }
  FindUnknownKeys(keys.get(), faults);
  read.problem = faults.KeysProblem(file);
  return read;
}

// Builds the whole text in memory before touching the disk. It starts from an empty key file, so
// unknown keys and comments in the old file are not carried over.
bool WritePreferences(const fs::path& file, const Preferences& preferences, std::string& reason) {
  KeyFile keys(g_key_file_new());
  for (const PreferenceKey& key : kKeys) {
    const std::string group = Str(key.group), name = Str(key.key);
    std::visit(
        [&](const auto& value) {
          using Kind = std::decay_t<decltype(value)>;
          const auto held = preferences.*value.member;
          std::string text;
          if constexpr (std::is_same_v<Kind, NamedPreference>) {
            // An index outside the names, such as -1, is written as the default's name; the sign
            // is tested before the cast to an unsigned size.
            text = held >= 0 && std::size_t(held) < value.names.size()
                       ? Str(value.names[std::size_t(held)])
                       : Str(value.names[std::size_t(value.byDefault)]);
          } else if constexpr (std::is_same_v<Kind, NumberPreference>) {
            text = std::to_string(held);
          } else {
            text = held ? "true" : "false";
          }
          // Stored raw, to match the raw read in ReadValue.
          g_key_file_set_value(keys.get(), group.c_str(), name.c_str(), text.c_str());
        },
        key.value);
  }
  // With neither group nor key given, the comment goes at the top of the file.
  g_key_file_set_comment(keys.get(), nullptr, nullptr,
                         " Kandrix's preferences, written by the game whenever one changes",
                         nullptr);
  gsize length = 0;
  GString_ data(g_key_file_to_data(keys.get(), &length, nullptr));
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // The error is tested rather than the return value, which is also false when the folder already
  // exists.
  if (error) {
    reason = "cannot make " + file.parent_path().string() + " (" + error.message() + ")";
    return false;
  }
  if (toolkit::WriteWholeFile(file.string(), std::string_view(data.get(), length), reason))
    return true;
  // WriteWholeFile has left its own reason in the same string, which is wrapped here with the
  // file's name.
  reason = "cannot write " + file.string() + " (" + reason + ")";
  return false;
}

PreferencesStore::PreferencesStore(fs::path file, Report report)
    : file_(std::move(file)), report_(std::move(report)) {
  // After this report_ can be called without a test; calling an empty std::function would throw.
  if (!report_) {
    report_ = [](const std::string& line) { std::fprintf(stderr, "kandrix: %s\n", line.c_str()); };
  }
}

Preferences PreferencesStore::Read() {
  PreferencesRead read = ReadPreferences(file_);
  if (read.problem) report_(*read.problem);
  // Defaults standing in for faulty keys count as kept too, so reading a faulty file does not by
  // itself lead to rewriting it.
  kept_ = read.preferences;
  return read.preferences;
}

// A failure is not tried again until the preferences change once more.
void PreferencesStore::Keep(const Preferences& preferences) {
  // Before any Read or Settle, kept_ is empty and differs from every value, so the first Keep
  // writes.
  if (kept_ == preferences) return;
  kept_ = preferences;
  std::string reason;
  // The write comes first in the condition, so it is still tried for later changes after a
  // failure; failed_ only silences further reports.
  if (WritePreferences(file_, preferences, reason) || failed_) return;
  report_("preferences are not kept: " + reason);
  failed_ = true;
}
