// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/frame_check.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "tests/fuzz/describe.h"

namespace fuzz {

namespace {

using toolkit::Bitmap;
using toolkit::TControl;
using toolkit::TPoint;
using toolkit::TRect;

// Paints a control and its children as the window shows them: in creation order, each inside
// its parent, hidden ones with all their children left out.
void Paint(const TControl& control, TPoint origin, const TRect& clip, Bitmap& frame) {
  if (!control.Visible()) return;
  const TRect rect = toolkit::Bounds(origin.X + control.Left(), origin.Y + control.Top(),
                                     control.Width(), control.Height());
  const TRect area = toolkit::Intersect(rect, clip);
  if (area.IsEmpty()) return;
  if (const Bitmap* look = control.Appearance()) frame.Draw(rect.Left, rect.Top, *look, area);
  for (const auto& child : control.Children()) Paint(*child, {rect.Left, rect.Top}, area, frame);
}

// The name of the topmost visible control at a window point.
std::string ShownAt(const TControl& control, TPoint origin, const TRect& clip, int x, int y) {
  if (!control.Visible()) return "";
  const TRect rect = toolkit::Bounds(origin.X + control.Left(), origin.Y + control.Top(),
                                     control.Width(), control.Height());
  const TRect area = toolkit::Intersect(rect, clip);
  if (!area.Contains(x, y)) return "";
  std::string shown = control.Name();
  for (const auto& child : control.Children()) {
    const std::string above = ShownAt(*child, {rect.Left, rect.Top}, area, x, y);
    if (!above.empty()) shown = above;
  }
  return shown;
}

std::string TopmostAt(const TForm1& form, int x, int y) {
  std::string shown = form.Name();
  for (const auto& child : form.Children()) {
    const std::string above = ShownAt(*child, {0, 0}, {0, 0, form.Width(), form.Height()}, x, y);
    if (!above.empty()) shown = above;
  }
  return shown;
}

std::string Hex(toolkit::TColor colour) {
  char text[12];
  std::snprintf(text, sizeof text, "$%06X", unsigned(colour));
  return text;
}

}  // namespace

std::optional<Broken> CheckFrame(const TForm1& form, std::size_t phase) {
  if (form.Closed()) return std::nullopt;
  const Bitmap& shown = form.Framebuffer();
  const int width = form.Width(), height = form.Height();
  if (shown.Width() != width || shown.Height() != height)
    return Broken{"frame", "the frame is " + std::to_string(shown.Width()) + " x " +
                               std::to_string(shown.Height()) + ", the window " +
                               std::to_string(width) + " x " + std::to_string(height)};
  for (int y = int(phase % kRowStep); y < height; y += kRowStep) {
    // The row, painted afresh into a bitmap of its own.
    Bitmap row(width, 1, form.Color());
    for (const auto& child : form.Children()) Paint(*child, {0, -y}, {0, 0, width, 1}, row);
    const auto shownRow = shown.Pixels().subspan(std::size_t(y) * std::size_t(width), width);
    if (std::ranges::equal(row.Pixels(), shownRow)) continue;
    for (int x = 0; x < width; ++x) {
      if (row.Pixel(x, 0) == shown.Pixel(x, y)) continue;
      return Broken{"frame", "window pixel " + SquareText(x, y) + " shows " +
                                 Hex(shown.Pixel(x, y)) + " where " + TopmostAt(form, x, y) +
                                 " shows " + Hex(row.Pixel(x, 0))};
    }
  }
  return std::nullopt;
}

}  // namespace fuzz
