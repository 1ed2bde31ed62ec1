// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// What the desktop's accessibility settings ask of programs.
struct AccessibilitySettings {
  bool screenReader = false;  // the desktop's screen reader is switched on
  bool highContrast = false;  // the desktop wants a high-contrast look
};

// Reads GNOME's settings (org.gnome.desktop.a11y.applications screen-reader-enabled,
// org.gnome.desktop.a11y.interface high-contrast). A schema or key that is not installed reads
// as off. It takes some milliseconds, so it belongs off the start-up path.
AccessibilitySettings ReadAccessibilitySettings();

}  // namespace toolkit
