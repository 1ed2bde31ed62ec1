// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/font.h"

// Replaces the font by one made from the same logical-font record with its base line turned
// by angle degrees (counter-clockwise positive); nothing else of the font changes.
void SetFontAngle(toolkit::TFont& font, float angle);
