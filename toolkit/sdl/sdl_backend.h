// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/bitmap.h"

namespace toolkit {

// Tells the desktop who the program is, which SDL reads when its video starts: the desktop
// entry's ID as X11's WM_CLASS and Wayland's app id, by which docks match the window to its
// entry, and the program's name for its sound streams; it takes the launch's DESKTOP_STARTUP_ID
// for the window to complete once it shows. It changes environment variables, so it
// comes before any other thread runs: a thread reading the environment meanwhile could find it
// half changed.
void NameSdlProgram(const std::string& appId, const std::string& name);

// Opens the desktop through SDL: one borderless window, presented through its window surface,
// and SDL's sound, named by NameSdlProgram beforehand; the icon is the window's.
// Returns nullptr, and a one-line reason in error, when there is no desktop to show it on.
std::unique_ptr<Backend> OpenSdlBackend(const Bitmap& icon, std::string& error);

}  // namespace toolkit
