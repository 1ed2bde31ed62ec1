// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/cues.h"

#include "sound/clip_table.h"
#include "toolkit/sound.h"

namespace sound {

// Hands the clip's bytes to the player where they lie; a name that matches no clip goes with
// an empty wave, which plays nothing.
void PlayCue(toolkit::AudioOut& audio, const char* name, unsigned mode) {
  audio.Play(name, FindClip(name), mode | toolkit::SND_MEMORY);
}

void PlayDiscCue(toolkit::AudioOut& audio, Disc side) {
  if (side == cvBlack) PlayCue(audio, "Blackwave", toolkit::SND_ASYNC);
  if (side == cvWhite) PlayCue(audio, "Whitewave", toolkit::SND_ASYNC);
}

}  // namespace sound
