// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include <SDL.h>

namespace toolkit {

// Ends the startup notification of an X11 launch: the launcher's busy cursor and task-bar
// placeholder, which wait for the window that DESKTOP_STARTUP_ID names. The window is tagged with
// the ID and the launcher told that the launch is complete. Nothing for an empty ID or a window
// not on X11 (on Wayland, SDL hands its activation token to the compositor itself).
void CompleteX11Startup(SDL_Window* window, const std::string& startupId);

}  // namespace toolkit
