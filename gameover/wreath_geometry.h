// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

#include "toolkit/geometry.h"

// The laurel wreath: two branches of leaves on a ring about the board's centre and two wavy
// stems crossing below. Angles are radians, counter-clockwise on screen from the x axis.

inline constexpr double kWreathBaseAngle = -1.9198621771937625;  // −110°, where leaf 0 would sit
inline constexpr double kLeafTurn = 1.7453292519943295;          // 100°, leaf axis ahead of ring
inline constexpr double kFirstStemPhase = 2.2689280275926285;    // 130°
inline constexpr double kSecondStemPhase = 1.5707963267948966;   // 90°

// A leaf as eight points of two two-digit numbers each, x along its axis from the base and y
// across it: the base, five more outline points, back to the base, and a seed inside.
inline constexpr std::string_view LeafOutline = "00001500300540202520101500002010";
inline constexpr int kLeafPoints = 8;
inline constexpr int kLeafSeed = 7;
using LeafShape = std::array<toolkit::TPoint, kLeafPoints>;

constexpr LeafShape ParseLeafOutline(std::string_view text) {
  const auto twoDigits = [text](std::size_t at) {
    return (text[at] - '0') * 10 + text[at + 1] - '0';
  };
  LeafShape points{};
  for (std::size_t p = 0; p < points.size(); ++p)
    points[p] = {twoDigits(4 * p), twoDigits(4 * p + 2)};
  return points;
}

struct WreathMeasures {
  int centre = 0;  // both coordinates of the ring's centre
  int radius = 0;  // of the ring the leaves sit on
  int scale = 0;   // leaf size factor; a leaf is up to 40 × 20 times it
};

WreathMeasures MeasureWreath(int boardSide);

// Leaf i's eight points on screen. turn is +kLeafTurn on the right branch and −kLeafTurn on
// the left; side +1 or −1 chooses which way across its axis the leaf bulges.
LeafShape LeafPoints(const WreathMeasures& wreath, const LeafShape& shape, int i, double turn,
                     int side);

// Step i (degrees) of a stem starting at angle −phase on the ring and swinging outward.
toolkit::TPoint StemPoint(const WreathMeasures& wreath, int i, double phase);
