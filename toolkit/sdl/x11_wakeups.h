// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// SDL wakes its event loop with a message it sends the window over a second connection to the
// X server. A wake-up sent as the window closes can reach a window the server has destroyed
// already, and Xlib's default answer to that error is to end the program with status 1. Called
// before SDL opens the display, whose handlers pass on to this one, it lets that error alone
// pass; every other goes on to Xlib's default.
void LetLateWakeupsPass();

}  // namespace toolkit
