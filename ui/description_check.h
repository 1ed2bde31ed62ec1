// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>

#include "ui/window_description.h"

// A control that the window's code holds in a member: a row of this name must make it, and of
// the kind the member holds.
struct RequiredControl {
  const char* name;
  ControlKind kind;
};

// What is wrong with the first broken row, naming it, or an empty text when the rows are sound:
// every row has a name of its own and one of the known kinds, its parent (if any) is a row above
// it, and every required control is made by a row of its kind.
std::string DescriptionFault(std::span<const ControlDescription> rows,
                             std::span<const RequiredControl> required);

// Writes the fault to standard error and aborts the program if the rows are broken. This runs in
// every build, release builds included: a broken description never gets as far as a window.
void AbortOnBrokenDescription(std::span<const ControlDescription> rows,
                              std::span<const RequiredControl> required);
