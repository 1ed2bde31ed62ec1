// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/frame_check.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "tests/fuzz/describe.h"

namespace fuzz {

namespace {

using toolkit::Bitmap;
using toolkit::TControl;
using toolkit::TPoint;
using toolkit::TRect;

// A stretch of one window row as it should look: from left to right, the pixels of a control's
// look from (lookX, lookY) on, or the form's colour where no look is given.
struct Stretch {
  int left;
  int right;
  const Bitmap* look;
  int lookX;
  int lookY;
};
// One window row as stretches, sorted and covering the whole width; its memory serves row
// after row.
class Row {
 public:
  void Clear(int width) { stretches_.assign(1, {0, width, nullptr, 0, 0}); }
  // Lays stretch over what the row shows there.
  void Cover(const Stretch& stretch) {
    covered_.clear();
    bool laid = false;
    for (const Stretch& part : stretches_) {
      if (part.left < stretch.left)
        covered_.push_back(
            {part.left, std::min(part.right, stretch.left), part.look, part.lookX, part.lookY});
      if (!laid && part.right > stretch.left) {
        covered_.push_back(stretch);
        laid = true;
      }
      if (part.right > stretch.right) {
        const int from = std::max(part.left, stretch.right);
        covered_.push_back(
            {from, part.right, part.look, part.lookX + (from - part.left), part.lookY});
      }
    }
    stretches_.swap(covered_);
  }
  const std::vector<Stretch>& Stretches() const { return stretches_; }

 private:
  std::vector<Stretch> stretches_;
  std::vector<Stretch> covered_;
};

// A control with a look, where the window shows it: the part of its rectangle inside every
// parent, and the rectangle its look starts at.
struct Placed {
  TRect area;
  TRect rect;
  const Bitmap* look;
};

// Lists the controls with a look as the window lays them out, in creation order, each inside its
// parent, hidden ones with all their children left out; the later lie over the earlier.
void Place(const TControl& control, TPoint origin, const TRect& clip, std::vector<Placed>& placed) {
  if (!control.Visible()) return;
  const TRect rect = toolkit::Bounds(origin.X + control.Left(), origin.Y + control.Top(),
                                     control.Width(), control.Height());
  const TRect area = toolkit::Intersect(rect, clip);
  if (area.IsEmpty()) return;
  if (const Bitmap* look = control.Appearance()) {
    const TRect shown = toolkit::Intersect(
        area, toolkit::Bounds(rect.Left, rect.Top, look->Width(), look->Height()));
    if (!shown.IsEmpty()) placed.push_back({shown, rect, look});
  }
  for (const auto& child : control.Children()) Place(*child, {rect.Left, rect.Top}, area, placed);
}

// Lays out row y of the window from the controls placed.
void Lay(const std::vector<Placed>& placed, int y, Row& row) {
  for (const Placed& part : placed) {
    if (y < part.area.Top || y >= part.area.Bottom) continue;
    row.Cover({part.area.Left, part.area.Right, part.look, part.area.Left - part.rect.Left,
               y - part.rect.Top});
  }
}

// The pixels of a look's row from (x, y) on.
std::span<const toolkit::TColor> LookRow(const Bitmap& look, int x, int y, int count) {
  return look.Pixels().subspan(std::size_t(y) * std::size_t(look.Width()) + std::size_t(x),
                               std::size_t(count));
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
  const toolkit::TColor background = form.Color();
  std::vector<Placed> placed;
  for (const auto& child : form.Children()) Place(*child, {0, 0}, {0, 0, width, height}, placed);
  Row row;
  for (int y = int(phase % kRowStep); y < height; y += kRowStep) {
    row.Clear(width);
    Lay(placed, y, row);
    const auto shownRow = shown.Pixels().subspan(std::size_t(y) * std::size_t(width), width);
    for (const Stretch& part : row.Stretches()) {
      const auto seen =
          shownRow.subspan(std::size_t(part.left), std::size_t(part.right - part.left));
      const auto expected = [&](int x) {
        return part.look ? part.look->Pixel(part.lookX + x - part.left, part.lookY) : background;
      };
      const bool alike =
          part.look ? std::ranges::equal(
                          seen, LookRow(*part.look, part.lookX, part.lookY, part.right - part.left))
                    : std::ranges::all_of(seen, [&](toolkit::TColor c) { return c == background; });
      if (alike) continue;
      for (int x = part.left; x < part.right; ++x) {
        if (shown.Pixel(x, y) == expected(x)) continue;
        return Broken{"frame", "window pixel " + SquareText(x, y) + " shows " +
                                   Hex(shown.Pixel(x, y)) + " where " + TopmostAt(form, x, y) +
                                   " shows " + Hex(expected(x))};
      }
    }
  }
  return std::nullopt;
}

}  // namespace fuzz
