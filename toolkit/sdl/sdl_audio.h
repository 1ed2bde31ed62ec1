// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "toolkit/backend.h"

namespace toolkit {

// The sound output of a real desktop, through SDL's audio; silent when no device opens.
// It opens SDL's audio subsystem itself and needs no window.
std::unique_ptr<AudioOut> OpenSdlAudio();

// Whether an output closed while its device had stopped taking sound. The device's thread then
// stays stuck in a write, and so would the normal end of the process, which flushes every open
// stream, the device's file included: such a program ends with std::_Exit once its own output
// is flushed.
bool SoundDeviceLeftStalled();

}  // namespace toolkit
