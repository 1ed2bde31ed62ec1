// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the desktop's locale for messages is Japanese: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty starts with "ja". Any argument may be null.
bool DesktopSpeaksJapanese(const char* lcAll, const char* lcMessages, const char* lang);
// The same, from this process's environment.
bool DesktopSpeaksJapanese();
