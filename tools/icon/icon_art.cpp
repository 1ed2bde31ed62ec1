// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/icon/icon_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "toolkit/canvas.h"
#include "ui/main_icon.h"

using toolkit::Bitmap;
using toolkit::TCanvas;
using toolkit::TColor;

namespace {

// The design's measures as parts of the side: each square is half of it, the black frame and the
// white disc's rim one 32nd, a disc's inset from its square one 16th, the rounding of the
// board's outer corners one 16th.
constexpr int kFrameParts = 32;
constexpr int kInsetParts = 16;
constexpr int kRoundingParts = 16;
// Less than two pixels would not show as round.
constexpr double kLeastRounding = 2;
// Each pixel's coverage by the rounded board is sampled on a grid of this many points a side.
constexpr int kSamples = 4;
// The one colour of the symbolic icon, which the desktop replaces by its text colour.
constexpr const char* kSymbolicColour = "#2e3436";

void Disc(TCanvas& canvas, int left, int top, int right, int bottom, TColor colour) {
  canvas.Pen.Color = colour;
  canvas.Brush.SetColor(colour);
  canvas.Ellipse(left, top, right, bottom);
}

// The design at a side that is a multiple of 16, opaque.
Bitmap Draw(int side) {
  Bitmap picture(side, side, toolkit::clBlack);
  TCanvas canvas(&picture);
  const int cell = side / 2;
  const int frame = side / kFrameParts;
  const int inset = side / kInsetParts;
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

// Whether the point (x, y) lies on a square of the given side whose corners are rounded off.
bool OnRoundedSquare(double x, double y, int side, double radius) {
  const double dx = std::max({radius - x, x - (side - radius), 0.0});
  const double dy = std::max({radius - y, y - (side - radius), 0.0});
  return dx * dx + dy * dy <= radius * radius;
}

// How much of each pixel the rounded board covers, as alpha values.
std::vector<std::uint8_t> RoundedCorners(int side) {
  const double radius = std::max(kLeastRounding, double(side) / kRoundingParts);
  std::vector<std::uint8_t> alpha(std::size_t(side) * std::size_t(side));
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          covered +=
              OnRoundedSquare(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, side, radius);
        }
      }
      alpha[std::size_t(y) * std::size_t(side) + std::size_t(x)] =
          std::uint8_t((covered * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
    }
  }
  return alpha;
}

std::optional<Bitmap> Picture(int side) {
  if (side == 16) return MainIconSmall();
  if (side == 32) return MainIconLarge();
  if (side < kSmallestDrawnIcon || side > kLargestIcon || side % 16 != 0) return std::nullopt;
  return Draw(side);
}

// An SVG element with its attributes, each written name="value".
std::string Element(const std::string& name,
                    std::initializer_list<std::pair<const char*, std::string>> attributes) {
  std::string text = "  <" + name;
  for (const auto& [attribute, value] : attributes)
    text += " " + std::string(attribute) + "=\"" + value + "\"";
  return text + "/>\n";
}

std::string SvgStart(int side) {
  const std::string n = std::to_string(side);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         n + "\" height=\"" + n + "\" viewBox=\"0 0 " + n + " " + n + "\">\n";
}

}  // namespace

std::optional<ThemeIcon> DrawThemeIcon(int side) {
  std::optional<Bitmap> picture = Picture(side);
  if (!picture) return std::nullopt;
  return ThemeIcon{std::move(*picture), RoundedCorners(side)};
}

// The shapes Draw paints at side 32, where a square is 16, the frame 1 and the inset 2.
std::string ScalableIconSvg() {
  std::string svg =
      SvgStart(32) +
      Element("rect", {{"width", "32"}, {"height", "32"}, {"rx", "2"}, {"fill", "#000000"}});
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      const int left = column * 16;
      const int top = row * 16;
      svg += Element("rect", {{"x", std::to_string(left + 1)},
                              {"y", std::to_string(top + 1)},
                              {"width", "14"},
                              {"height", "14"},
                              {"fill", "#008000"}});
      const std::string cx = std::to_string(left + 8), cy = std::to_string(top + 8);
      if (row == column) {
        svg += Element("circle", {{"cx", cx}, {"cy", cy}, {"r", "6"}, {"fill", "#808080"}});
        svg += Element("circle", {{"cx", std::to_string(left + 7) + ".5"},
                                  {"cy", std::to_string(top + 7) + ".5"},
                                  {"r", "5.5"},
                                  {"fill", "#ffffff"}});
      } else {
        svg += Element("circle", {{"cx", cx}, {"cy", cy}, {"r", "6"}, {"fill", "#000000"}});
      }
    }
  }
  return svg + "</svg>\n";
}

std::string SymbolicIconSvg() {
  std::string svg = SvgStart(16);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 2; ++column) {
      const std::string cx = std::to_string(4 + column * 8), cy = std::to_string(4 + row * 8);
      svg += row == column
                 ? Element("circle", {{"cx", cx},
                                      {"cy", cy},
                                      {"r", "2.75"},
                                      {"fill", "none"},
                                      {"stroke", kSymbolicColour},
                                      {"stroke-width", "1.5"}})
                 : Element("circle",
                           {{"cx", cx}, {"cy", cy}, {"r", "3.5"}, {"fill", kSymbolicColour}});
    }
  }
  return svg + "</svg>\n";
}
