// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "toolkit/backend.h"

namespace toolkit {

// The sound output of a real desktop, through SDL's audio; silent when no device opens.
// It opens SDL's audio subsystem itself and needs no window.
std::unique_ptr<AudioOut> OpenSdlAudio();

}  // namespace toolkit
