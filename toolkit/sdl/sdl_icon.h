// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include "toolkit/bitmap.h"

namespace toolkit {

// Gives the window this picture as its icon.
void SetSdlWindowIcon(SDL_Window* window, const Bitmap& picture);

}  // namespace toolkit
