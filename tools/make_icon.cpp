// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon as a PNG of SIZE × SIZE pixels for the desktop's icon theme:
//   kandrix-make-icon SIZE FILE
// 16 and 32 are the program's own pictures. Larger sizes draw the same design on the canvas,
// scaled: a board corner in its starting position, four green squares framed in black, white
// discs with a grey rim top-left and bottom-right, black discs top-right and bottom-left.
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "toolkit/canvas.h"
#include "ui/main_icon.h"

using toolkit::Bitmap;
using toolkit::TCanvas;
using toolkit::TColor;

namespace {

constexpr int kSmallestDrawn = 48;
constexpr int kLargest = 1024;

void Disc(TCanvas& canvas, int left, int top, int right, int bottom, TColor colour) {
  canvas.Pen.Color = colour;
  canvas.Brush.SetColor(colour);
  canvas.Ellipse(left, top, right, bottom);
}

// The design at a side that is a multiple of 16: the 32-pixel picture's proportions, with the
// frame and the rim one 32nd of the side and the discs one 16th in from their square's edge.
Bitmap Draw(int side) {
  Bitmap picture(side, side, toolkit::clBlack);
  TCanvas canvas(&picture);
  const int cell = side / 2;
  const int frame = side / 32;
  const int inset = side / 16;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      const int left = column * cell;
      const int top = row * cell;
      canvas.Brush.SetColor(toolkit::clGreen);
      canvas.FillRect({left + frame, top + frame, left + cell - frame, top + cell - frame});
      const int discLeft = left + inset;
      const int discTop = top + inset;
      const int discRight = left + cell - inset;
      const int discBottom = top + cell - inset;
      if (row == column) {
        Disc(canvas, discLeft, discTop, discRight, discBottom, toolkit::clGray);
        Disc(canvas, discLeft, discTop, discRight - frame, discBottom - frame, toolkit::clWhite);
      } else {
        Disc(canvas, discLeft, discTop, discRight, discBottom, toolkit::clBlack);
      }
    }
  }
  return picture;
}

std::optional<Bitmap> Icon(int side) {
  if (side == 16) return MainIconSmall();
  if (side == 32) return MainIconLarge();
  if (side < kSmallestDrawn || side > kLargest || side % 16 != 0) return std::nullopt;
  return Draw(side);
}

}  // namespace

int main(int argc, char** argv) {
  int side = 0;
  if (argc == 3) {
    const std::string_view text = argv[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (error != std::errc{} || end != text.data() + text.size()) side = 0;
  }
  const std::optional<Bitmap> icon = Icon(side);
  if (!icon) {
    std::fprintf(stderr,
                 "usage: kandrix-make-icon SIZE FILE\n"
                 "  SIZE is 16, 32, or a multiple of 16 from %d to %d\n",
                 kSmallestDrawn, kLargest);
    return 2;
  }
  std::string reason;
  if (!icon->WritePng(argv[2], &reason)) {
    std::fprintf(stderr, "kandrix-make-icon: cannot write %s: %s\n", argv[2], reason.c_str());
    return 1;
  }
  return 0;
}
