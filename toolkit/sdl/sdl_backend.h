// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/bitmap.h"

namespace toolkit {

// Tells the desktop the program's name, which SDL reads when its video starts (X11's WM_CLASS,
// Wayland's app id). It sets environment variables, so it comes before any other thread runs:
// a thread reading the environment meanwhile could find it half changed.
void NameSdlProgram(const std::string& title);

// Opens the desktop through SDL: one borderless window, presented through its window surface,
// and SDL's sound, named by NameSdlProgram beforehand; the icon is the window's.
// Returns nullptr, and a one-line reason in error, when there is no desktop to show it on.
std::unique_ptr<Backend> OpenSdlBackend(const Bitmap& icon, std::string& error);

}  // namespace toolkit
