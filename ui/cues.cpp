// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/cues.h"
#include "ui/form1.h"

// With sound off no cue reaches the audio output, so the sound device is never opened for one.
void TForm1::PlayCue(const char* name, unsigned mode) {
  if (soundOn_) sound::PlayCue(Audio(), name, mode);
}

void TForm1::PlayDiscCue(Disc side) {
  if (soundOn_) sound::PlayDiscCue(Audio(), side);
}

void TForm1::SwitchSound(bool on) { soundOn_ = on; }
