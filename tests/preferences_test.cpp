// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences.h"
#include "tests/preferences_away.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder of the test's own, with the preferences file's place in it.
class PreferencesTest : public testing::Test {
 protected:
  // Each test gets a folder of its own, so tests run side by side cannot meet in one file. The
  // kandrix folder inside is made but the file is not, so a test begins with a place to write and
  // nothing to read.
  PreferencesTest() {
    std::string pattern = (fs::temp_directory_path() / "kandrix-preferences-XXXXXX").string();
    // mkdtemp puts the made name over the X's in place, so the pattern has to be a writable
    // string, and the path is copied out of it here.
    folder_ = mkdtemp(pattern.data());
    file_ = folder_ / "kandrix" / "preferences.ini";
    fs::create_directories(file_.parent_path());
  }
  // The read-only test leaves the folder without its write right, and nothing inside could then be
  // deleted, so the owner's rights come back before the removal. Both calls take an error code
  // because an exception leaving a destructor would end the whole run.
  ~PreferencesTest() override {
    std::error_code error;
    fs::permissions(file_.parent_path(), fs::perms::owner_all, error);
    fs::remove_all(folder_, error);
  }
  // Replaces whatever the file held. The stream is a temporary and closes at the end of the
  // statement, so the text can be read back at once; binary mode keeps its bytes as given.
  void Put(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }
  std::string Text() const {
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened reads as an empty text here, not as an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A store whose reports are collected.
  PreferencesStore Store() {
    // The callback holds this fixture, so a store must not outlive the test. Stores made in one
    // test all add to the same reports.
    return PreferencesStore(file_, [this](const std::string& line) { reports_.push_back(line); });
  }

  fs::path folder_;
  fs::path file_;
  std::vector<std::string> reports_;
};

// The defaults leave the window as it starts without preferences: Black first, no handicap,
// a person as the opponent at level 3, English, the usual look, speech off and sound on.
TEST(Preferences, DefaultsAreTheWindowsOwnStart) {
  const Preferences defaults;
  EXPECT_EQ(defaults.firstMover, 0);
  EXPECT_EQ(defaults.handicapColour, 0);
  EXPECT_EQ(defaults.handicapCount, 0);
  EXPECT_EQ(defaults.opponent, 0);
  // Levels count from 1, unlike the choices above, which count from 0.
  EXPECT_EQ(defaults.level, 3);
  EXPECT_EQ(defaults.language, 0);
  EXPECT_FALSE(defaults.highContrast || defaults.coordinates || defaults.lastMoveMark);
  EXPECT_FALSE(defaults.speech);
  EXPECT_TRUE(defaults.sound);
}

TEST_F(PreferencesTest, WhatIsWrittenIsReadBackAsAKeyFileOfNamedValues) {
  std::string reason;
  Preferences spoken = AwayFromDefaults();
  // With speech on as well, no preference is at its default, so one dropped in writing or reading
  // would come back as its default and break the comparison below.
  spoken.speech = true;
  ASSERT_TRUE(WritePreferences(file_, spoken, reason)) << reason;
  const PreferencesRead read = ReadPreferences(file_);
  EXPECT_EQ(read.preferences, spoken);
  EXPECT_EQ(read.problem, std::nullopt);
  // The line break on both sides makes each a match of a whole line: level=5 is not found in a
  // line level=50.
  for (const char* line :
       {"[Game]", "first-mover=white", "opponent=computer-black", "level=5", "[Interface]",
        "language=japanese", "sound=false", "[Looks]", "high-contrast=true"})
    EXPECT_NE(Text().find(std::string("\n") + line + "\n"), std::string::npos) << line << Text();
  // A missing folder is made.
  fs::remove_all(file_.parent_path());
  // The result of the write has to be checked itself, since a file that was never written would
  // read back as the defaults too.
  ASSERT_TRUE(WritePreferences(file_, Preferences(), reason)) << reason;
  EXPECT_EQ(ReadPreferences(file_).preferences, Preferences());
}

// Every level the panel offers is kept, the sixth too; one past it is refused.
TEST_F(PreferencesTest, EveryLevelIsReadBackAndOnePastTheStrongestIsRefused) {
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(level);
    Preferences chosen = AwayFromDefaults();
    chosen.level = level;
    std::string reason;
    ASSERT_TRUE(WritePreferences(file_, chosen, reason)) << reason;
    EXPECT_EQ(ReadPreferences(file_).preferences, chosen);
  }
  // The loop ends on level 6, so the file now holds the strongest level.
  const std::string six = Text();
  // Keeps the text before level=6, puts level=7, and goes on 7 characters later, just past the old
  // entry.
  Put(six.substr(0, six.find("level=6")) + "level=7" + six.substr(six.find("level=6") + 7));
  const PreferencesRead read = ReadPreferences(file_);
  // A refused level falls back to the default 3; it is not brought down to the nearest allowed
  // one, 6.
  EXPECT_EQ(read.preferences.level, Preferences().level);
  ASSERT_TRUE(read.problem.has_value());
  EXPECT_NE(read.problem->find("level '7' is not a whole number from 1 to 6"), std::string::npos)
      << *read.problem;
}

// A missing file is the ordinary first start and gives no problem, while a file that is there but
// empty is reported, as the damaged cases show.
TEST_F(PreferencesTest, NoFileGivesTheDefaultsWithoutAWord) {
  const PreferencesRead read = ReadPreferences(file_);
  EXPECT_EQ(read.preferences, Preferences());
  EXPECT_EQ(read.problem, std::nullopt);
}

// A damaged file gives the defaults for what it lacks and one line naming the file and the
// fault; what it holds well is kept.
TEST_F(PreferencesTest, ADamagedFileGivesItsDefaultsAndOneLine) {
  std::string whole;
  // The string takes the reason of the write first and is then reused for the undamaged text that
  // the cases below cut and edit.
  WritePreferences(file_, AwayFromDefaults(), whole);
  whole = Text();
  Preferences keptButLevel = AwayFromDefaults();
  keptButLevel.level = Preferences().level;
  // Each case damages the file, then names the preferences expected from it and a piece of the one
  // report it must cause.
  const struct Case {
    const char* name;
    std::function<void()> damage;
    Preferences want;
    const char* says;
  } cases[] = {
      {"empty", [&] { Put(""); }, Preferences(), "empty"},
      {"binary", [&] { Put(std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12)); }, Preferences(),
       "not a key file"},
      {"truncated in a line", [&] { Put(whole.substr(0, whole.find("first-mover") + 5)); },
       Preferences(), "not a key file"},
      {"truncated between lines", [&] { Put(whole.substr(0, whole.find("[Interface]"))); },
       [] {
         Preferences p = AwayFromDefaults();
         // The cut leaves only what stands before [Interface], so these six go back to their
         // defaults. The report names the first, language, and counts the other 5.
         p.language = 0, p.speech = false, p.sound = true;
         p.highContrast = p.coordinates = p.lastMoveMark = false;
         return p;
       }(),
       "language is missing (and 5 more)"},
      {"unknown key", [&] { Put(whole + "\n[Extra]\ncolour=blue\n"); }, AwayFromDefaults(),
       "unknown key colour in [Extra]"},
      {"level out of range",
       [&] {
         // Edits a copy, because later cases need the whole text unharmed. The 7 is the length of
         // level=5.
         std::string text = whole;
         Put(text.replace(text.find("level=5"), 7, "level=9"));
       },
       keptButLevel, "level '9' is not a whole number from 1 to 6"},
      {"level not a number",
       [&] {
         std::string text = whole;
         // Begins with a good number, so a reader that stopped at the first odd character would
         // wrongly take it as 5.
         Put(text.replace(text.find("level=5"), 7, "level=5x"));
       },
       keptButLevel, "level '5x' is not a whole number from 1 to 6"},
      {"named value unknown",
       [&] {
         std::string text = whole;
         Put(text.replace(text.find("computer-black"), 14, "robot"));
       },
       [] {
         Preferences p = AwayFromDefaults();
         p.opponent = 0;
         return p;
       }(),
       "opponent 'robot' is not one of person, computer-white, computer-black"},
      {"switch neither true nor false",
       [&] {
         std::string text = whole;
         Put(text.replace(text.find("sound=false"), 11, "sound=maybe"));
       },
       [] {
         Preferences p = AwayFromDefaults();
         // The file had sound off, so getting it on shows that the default is used and a bad word
         // is not simply taken as false.
         p.sound = true;
         return p;
       }(),
       "sound 'maybe' is neither true nor false"},
      {"a folder in its place",
       [&] {
         fs::remove(file_);
         fs::create_directory(file_);
       },
       Preferences(), "a folder, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears a file or a folder alike, so no case starts from what the one before left.
    fs::remove_all(file_);
    c.damage();
    reports_.clear();
    PreferencesStore store = Store();
    EXPECT_EQ(store.Read(), c.want);
    ASSERT_EQ(reports_.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // report begins with the path.
    EXPECT_EQ(reports_[0].rfind(file_.string() + ": ", 0), 0u) << reports_[0];
    EXPECT_NE(reports_[0].find(c.says), std::string::npos) << reports_[0];
    EXPECT_EQ(reports_[0].find('\n'), std::string::npos) << reports_[0];
  }
}

// Written only when something changed; a file that cannot be written is told once, the run
// going on, and a later write that works keeps the preferences again.
TEST_F(PreferencesTest, AChangeIsWrittenAndAFailureToldOnce) {
  PreferencesStore store = Store();
  store.Settle(Preferences());
  // Equal to what was settled, so no file may appear.
  store.Keep(Preferences());
  EXPECT_FALSE(fs::exists(file_)) << "written without a change";
  store.Keep(AwayFromDefaults());
  EXPECT_EQ(ReadPreferences(file_).preferences, AwayFromDefaults());

  // The folder for the file is a file: nothing can be written there, not even by the superuser.
  fs::remove_all(file_.parent_path());
  // A plain file now has the folder's name, so the folder cannot be made.
  std::ofstream(file_.parent_path()) << "in the way";
  Preferences other = AwayFromDefaults();
  other.level = 1;
  store.Keep(other);
  // The level changes again so that this Keep has something new to write and really fails a second
  // time; the single report then shows that the repeat was silent.
  other.level = 2;
  store.Keep(other);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("preferences are not kept: cannot make"), std::string::npos)
      << reports_[0];
  fs::remove(file_.parent_path());
  other.level = 4;
  store.Keep(other);
  EXPECT_EQ(ReadPreferences(file_).preferences, other);
  // The write that works again adds no report of its own.
  EXPECT_EQ(reports_.size(), 1u);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsToldOnceAndReadingGoesOn) {
  // Permission bits do not hold the superuser back, so the write would succeed and there would be
  // no report to count.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
  std::string reason;
  WritePreferences(file_, AwayFromDefaults(), reason);
  // Files inside can still be opened and read, but no entry can be made, renamed or removed in the
  // folder.
  fs::permissions(file_.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  PreferencesStore store = Store();
  EXPECT_EQ(store.Read(), AwayFromDefaults());
  store.Keep(Preferences());
  Preferences other;
  other.level = 1;
  store.Keep(other);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("preferences are not kept"), std::string::npos) << reports_[0];
}

// Only an absolute XDG folder counts; unset, empty and relative ones all fall back to .config in
// the home folder.
TEST(PreferencesFile, FollowsXdgConfigHomeOrTheHomeFolder) {
  const struct {
    const char* xdg;
    const char* home;
    const char* want;
  } cases[] = {
      {"/cfg", "/home/me", "/cfg/kandrix/preferences.ini"},
      {nullptr, "/home/me", "/home/me/.config/kandrix/preferences.ini"},
      {"", "/home/me", "/home/me/.config/kandrix/preferences.ini"},
      {"relative/cfg", "/home/me", "/home/me/.config/kandrix/preferences.ini"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreferencesFile(c.xdg, c.home), c.want) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
