// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/preferences.h"

// Every preference away from its default but speech, which a window without a speech service
// cannot switch on.
inline Preferences AwayFromDefaults() {
  Preferences p;
  p.firstMover = 1;
  p.handicapColour = 1;
  p.handicapCount = 3;
  p.opponent = 2;
  p.level = 5;
  p.language = 1;
  p.highContrast = true;
  p.coordinates = true;
  p.lastMoveMark = true;
  p.sound = false;
  return p;
}
