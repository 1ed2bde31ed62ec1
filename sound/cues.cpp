// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/clip_table.h"
#include "toolkit/sound.h"
#include "ui/form1.h"

// Hands the clip's bytes to the player where they lie; a name that matches no clip goes with
// an empty wave, which plays nothing.
void TForm1::PlayCue(const char* name, unsigned mode) {
  Audio().Play(name, FindClip(name), mode | toolkit::SND_MEMORY);
}

// The placement sound of the side that has just laid a disc.
void TForm1::PlayDiscCue(Disc side) {
  if (side == cvBlack) PlayCue("Blackwave", toolkit::SND_ASYNC);
  if (side == cvWhite) PlayCue("Whitewave", toolkit::SND_ASYNC);
}
