// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/cues.h"
#include "ui/form1.h"

// Forwards the window's cue requests to the sound namespace, supplying Audio() each time.
void TForm1::PlayCue(const char* name, unsigned mode) { sound::PlayCue(Audio(), name, mode); }

void TForm1::PlayDiscCue(Disc side) { sound::PlayDiscCue(Audio(), side); }
