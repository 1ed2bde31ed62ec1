// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>

#include "toolkit/canvas.h"
#include "toolkit/geometry.h"

namespace view {

// One line of the help: what to press or what is seen, and what it does or means. A line with
// no key is a heading.
struct HelpLine {
  std::string key;
  std::string meaning;
};

// The help over the board: a black panel filling area, with the lines in two columns, keys in
// yellow and their meanings in white, in the largest font that fits them all.
void DrawHelp(toolkit::TCanvas& canvas, const toolkit::TRect& area,
              std::span<const HelpLine> lines);

}  // namespace view
