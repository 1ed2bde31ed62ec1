// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/game_fixture.h"
#include "tests/preferences_away.h"
#include "ui/desktop_language.h"
#include "ui/preferences.h"

namespace {

namespace fs = std::filesystem;

bool SamePicture(const toolkit::Bitmap& a, const toolkit::Bitmap& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::ranges::equal(a.Pixels(), b.Pixels());
}

// The defaults change nothing of the window as it starts, and sound nothing.
TEST(PreferencesWindow, TheDefaultsLeaveTheWindowAsItStarts) {
  GameFixture plain, applied;
  applied.form->ApplyPreferences(Preferences());
  applied.form->Present();
  plain.form->Present();
  EXPECT_TRUE(SamePicture(applied.form->Framebuffer(), plain.form->Framebuffer()));
  EXPECT_EQ(applied.backend.Audio().Total(), 0u);
  EXPECT_EQ(applied.form->ChosenPreferences(), Preferences());
  EXPECT_TRUE(applied.form->Button4->Visible());
  EXPECT_EQ(applied.form->Button2->Caption(), "Start");
}

// Applied, the preferences leave the window as the player's own clicks and keys would, only
// without the cues: the same picture, the same choices, and the game started with them.
TEST(PreferencesWindow, ApplyingThemIsChoosingThemInTheWindowInSilence) {
  GameFixture clicked, applied;
  const Preferences chosen = AwayFromDefaults();
  clicked.user.SelectItem(*clicked.form->RadioGroup1, chosen.firstMover);
  clicked.user.SelectItem(*clicked.form->RadioGroup2, chosen.handicapColour);
  clicked.user.SelectItem(*clicked.form->RadioGroup3, chosen.handicapCount);
  clicked.user.SelectItem(*clicked.form->OpponentGroup, chosen.opponent);
  clicked.user.SelectItem(*clicked.form->LevelGroup, chosen.level - 1);
  clicked.Click(clicked.form->Button4);
  for (const char* key : {"F6", "F7", "F8", "F9"}) clicked.Key(key);
  clicked.form->SetActiveControl(nullptr);
  applied.form->ApplyPreferences(chosen);
  EXPECT_EQ(applied.backend.Audio().Total(), 0u);
  EXPECT_EQ(applied.form->ChosenPreferences(), chosen);
  EXPECT_EQ(clicked.form->ChosenPreferences(), chosen);
  clicked.form->Present();
  applied.form->Present();
  EXPECT_TRUE(SamePicture(applied.form->Framebuffer(), clicked.form->Framebuffer()));
  EXPECT_EQ(applied.form->Button2->Caption(), "スタート");
  applied.Start();
  clicked.Start();
  EXPECT_EQ(applied.form->Session().Game().SideToMove(), cvWhite);
  EXPECT_TRUE(SamePicture(applied.form->Framebuffer(), clicked.form->Framebuffer()));
}

// Kept from the window: each change the player makes is in the file once the event is over,
// and what start-up settled is not written again.
TEST(PreferencesWindow, EveryChangeIsKeptOnceTheEventIsOver) {
  std::string pattern = (fs::temp_directory_path() / "kandrix-preferences-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data());
  const fs::path file = folder / "preferences.ini";
  std::vector<std::string> reports;
  {
    GameFixture game;
    game.form->UsePreferences(std::make_unique<PreferencesStore>(
        file, [&reports](const std::string& line) { reports.push_back(line); }));
    game.form->KeepPreferencesFromNow();
    game.Hover(1, 1);
    EXPECT_FALSE(fs::exists(file)) << "written with nothing changed";
    game.user.SelectItem(*game.form->LevelGroup, 0);
    EXPECT_EQ(ReadPreferences(file).preferences.level, 1);
    game.Key("F9");
    EXPECT_FALSE(ReadPreferences(file).preferences.sound);
    game.Click(game.form->Button4);
    EXPECT_EQ(ReadPreferences(file).preferences.language, 1);
  }
  GameFixture again;
  again.form->UsePreferences(std::make_unique<PreferencesStore>(file));
  EXPECT_EQ(again.form->LevelGroup->ItemIndex, 0);
  EXPECT_FALSE(again.form->SoundOn());
  EXPECT_FALSE(again.form->Button4->Visible());
  EXPECT_EQ(again.form->RadioGroup1->Items[0], "黒(くろ)");
  EXPECT_TRUE(reports.empty());
  fs::remove_all(folder);
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides.
TEST(DesktopLanguage, IsJapaneseWhenTheLocaleForMessagesIs) {
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool japanese;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "ja_JP.UTF-8", true},
      {nullptr, nullptr, "ja", true},
      {nullptr, nullptr, "en_US.UTF-8", false},
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", true},
      {nullptr, "C", "ja_JP.UTF-8", false},
      {"ja_JP.eucJP", "C", "en_GB.UTF-8", true},
      {"en_GB.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", false},
      {"", "", "ja_JP.UTF-8", true},
      {"", "jam", nullptr, true},
      {"C.UTF-8", nullptr, "ja_JP.UTF-8", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopSpeaksJapanese(c.lcAll, c.lcMessages, c.lang), c.japanese)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

// A Japanese desktop's start is the press on Japanese, without its cue: the same window.
TEST(DesktopLanguage, AJapaneseStartIsThePressOnJapaneseInSilence) {
  GameFixture pressed, started;
  pressed.Click(pressed.form->Button4);
  pressed.form->SetActiveControl(nullptr);
  started.form->StartInJapanese();
  EXPECT_EQ(started.backend.Audio().Total(), 0u);
  EXPECT_TRUE(started.form->SoundOn());
  pressed.form->Present();
  started.form->Present();
  EXPECT_TRUE(SamePicture(started.form->Framebuffer(), pressed.form->Framebuffer()));
  EXPECT_EQ(started.form->ChosenPreferences().language, 1);
}

}  // namespace
