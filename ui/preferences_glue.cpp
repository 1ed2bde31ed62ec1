// SPDX-License-Identifier: GPL-3.0-or-later
// The player's preferences and the window: read at start and applied as the player would choose
// them, then kept whenever what the window shows of them changes.
#include "ui/form1.h"

namespace {

// Selects an item as a click on it does: the group's OnClick follows a change.
void Choose(toolkit::TRadioGroup& group, int item) {
  if (group.ItemIndex == item) return;
  group.ItemIndex = item;
  if (group.OnClick) group.OnClick();
}

}  // namespace

void TForm1::UsePreferences(std::unique_ptr<PreferencesStore> store) {
  preferencesKept_ = std::move(store);
  preferencesKept_->Settle(ChosenPreferences());
  ApplyPreferences(preferencesKept_->Read());
}

void TForm1::KeepPreferencesFromNow() {
  if (preferencesKept_) preferencesKept_->Settle(ChosenPreferences());
}

// As if chosen on the settings panel and with the keys, and in silence: no cue sounds for
// choices made before the window is seen.
void TForm1::ApplyPreferences(const Preferences& preferences) {
  SwitchSound(false);
  Choose(*RadioGroup1, preferences.firstMover);
  Choose(*RadioGroup2, preferences.handicapColour);
  Choose(*RadioGroup3, preferences.handicapCount);
  Choose(*OpponentGroup, preferences.opponent);
  Choose(*LevelGroup, preferences.level - 1);
  if (preferences.language == int(Language::Japanese)) StartInJapanese();
  SwitchHighContrast(preferences.highContrast);
  SwitchCoordinates(preferences.coordinates);
  SwitchLastMoveMark(preferences.lastMoveMark);
  SwitchSpeech(preferences.speech);
  SwitchSound(preferences.sound);
}

void TForm1::StartInJapanese() {
  if (!Button4->Visible()) return;
  const bool sound = soundOn_;
  SwitchSound(false);
  Button4Click();
  SwitchSound(sound);
}

Preferences TForm1::ChosenPreferences() const {
  Preferences chosen;
  chosen.firstMover = RadioGroup1->ItemIndex;
  chosen.handicapColour = RadioGroup2->ItemIndex;
  chosen.handicapCount = RadioGroup3->ItemIndex;
  chosen.opponent = OpponentGroup->ItemIndex;
  chosen.level = LevelGroup->ItemIndex + 1;
  chosen.language = int(interfaceLanguage_);
  chosen.highContrast = look_.highContrast;
  chosen.coordinates = look_.coordinates;
  chosen.lastMoveMark = look_.lastMove;
  chosen.speech = speechOn_;
  chosen.sound = soundOn_;
  return chosen;
}
