// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/sdl_icon.h"

namespace toolkit {

void SetSdlWindowIcon(SDL_Window* window, const Bitmap& picture) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 32,
                                                     SDL_PIXELFORMAT_XBGR8888);
  if (!icon) return;
  // Bitmap pixels are $00BBGGRR words, which is SDL's XBGR8888.
  SDL_ConvertPixels(picture.Width(), picture.Height(), SDL_PIXELFORMAT_XBGR8888,
                    picture.Pixels().data(), picture.Width() * 4, SDL_PIXELFORMAT_XBGR8888,
                    icon->pixels, icon->pitch);
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace toolkit
