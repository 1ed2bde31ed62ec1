// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "toolkit/geometry.h"

namespace toolkit {

// The size taken when the display tells neither its usable part nor its whole.
inline constexpr TRect kFallbackWorkArea{0, 0, 640, 480};

// The work area from what the display answered: its usable part (the desktop less its bars),
// else its whole bounds, else kFallbackWorkArea. An empty answer counts as no answer.
TRect ChooseWorkArea(const std::optional<TRect>& usable, const std::optional<TRect>& whole);

}  // namespace toolkit
