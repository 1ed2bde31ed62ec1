// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/board.h"
#include "toolkit/backend.h"

namespace sound {

// Hands the named clip to the audio output; mode is toolkit::SND_SYNC or toolkit::SND_ASYNC.
void PlayCue(toolkit::AudioOut& audio, const char* name, unsigned mode);

// The placement sound of the side that has just laid a disc; none for any other value.
void PlayDiscCue(toolkit::AudioOut& audio, Disc side);

}  // namespace sound
