// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "toolkit/bitmap.h"

// Reads a screenshot that `xwd` wrote of a true-colour (or direct-colour) screen, 24 or 32 bits
// a pixel. Returns nothing, and says why in error, for anything else.
std::optional<toolkit::Bitmap> ReadXwd(const std::string& path, std::string& error);
