// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/help_overlay.h"

#include <algorithm>

#include "view/board_painter.h"

namespace view {

namespace {

// Lays the help lines out on a filled panel. DrawHelp fills the area, insets it, asks
// FittingHeight for a font height, then measures the columns again at that height and writes the
// lines from top to bottom. Measure reads widths in the canvas's current font, so the height has
// to be set before each call.
constexpr toolkit::TColor kPanel = toolkit::clBlack;
constexpr toolkit::TColor kKey = toolkit::clYellow;
constexpr toolkit::TColor kMeaning = toolkit::clWhite;

struct Columns {
  int keyWidth = 0;
  int lineWidth = 0;
};

// Takes two passes, since a line's width depends on the widest key of them all. A heading counts
// only its own text, from the left edge, so a long one doesn't push the meanings to the right.
Columns Measure(toolkit::TCanvas& canvas, std::span<const HelpLine> lines, int gap) {
  Columns columns;
  for (const HelpLine& line : lines)
    columns.keyWidth = std::max(columns.keyWidth, canvas.TextWidth(line.key));
  for (const HelpLine& line : lines) {
    const int width = line.key.empty() ? canvas.TextWidth(line.meaning)
                                       : columns.keyWidth + gap + canvas.TextWidth(line.meaning);
    columns.lineWidth = std::max(columns.lineWidth, width);
  }
  return columns;
}

// The largest character height at which every line fits inside the area's inner width and all
// of them fit its height.
int FittingHeight(toolkit::TCanvas& canvas, const toolkit::TRect& inner,
                  std::span<const HelpLine> lines) {
  const int rows = std::max(int(lines.size()), 1);
  // Starts from an equal share of the height: 300 pixels for 20 lines gives 15, then 14 and so on.
  // The height also serves as the gap between the columns.
  for (int height = std::max(inner.Height() / rows, 6); height > 6; --height) {
    canvas.Font.SetHeight(-height);
    const int pitch = canvas.TextHeight("Ag");
    if (pitch * rows > inner.Height()) continue;
    if (Measure(canvas, lines, height).lineWidth <= inner.Width()) return height;
  }
  // Nothing larger fitted: 6 is the floor, returned without measuring.
  return 6;
}

}  // namespace

void DrawHelp(toolkit::TCanvas& canvas, const toolkit::TRect& area,
              std::span<const HelpLine> lines) {
  SetCanvasColours(canvas, kPanel, kPanel);
  canvas.FillRect(area);
  const int inset = std::max(area.Width() / 40, 4);
  const toolkit::TRect inner{area.Left + inset, area.Top + inset, area.Right - inset,
                             area.Bottom - inset};
  const int height = FittingHeight(canvas, inner, lines);
  canvas.Font.SetHeight(-height);
  const Columns columns = Measure(canvas, lines, height);
  const int pitch = canvas.TextHeight("Ag");
  canvas.Brush.SetStyle(toolkit::bsClear);
  int y = inner.Top;
  for (const HelpLine& line : lines) {
    canvas.Font.SetColor(kKey);
    canvas.TextOut(inner.Left, y, line.key);
    canvas.Font.SetColor(line.key.empty() ? kKey : kMeaning);
    canvas.TextOut(line.key.empty() ? inner.Left : inner.Left + columns.keyWidth + height, y,
                   line.meaning);
    y += pitch;
  }
  canvas.Brush.SetColor(kPanel);
}

}  // namespace view
