// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/bitmap.h"

// The application icon MAINICON, 32 × 32 and 16 × 16 pixels in the 16 colours of the classic
// icon palette.
toolkit::Bitmap MainIconLarge();
toolkit::Bitmap MainIconSmall();
