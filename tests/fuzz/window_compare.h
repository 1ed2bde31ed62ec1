// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "tests/fuzz/event.h"

namespace fuzz {

// The first thing found to differ between two windows: the game's state, every control's
// properties and look, the window's pixels, focus and grab, and what each backend was told and
// heard. Nothing when they are alike in all of it.
std::optional<std::string> Difference(Window& a, Window& b);

}  // namespace fuzz
