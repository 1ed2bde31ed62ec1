// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/wreath_geometry.h"

#include <cmath>
#include <numbers>

#include "gameover/rounding.h"

using std::numbers::pi;

namespace {
constexpr double kStemSwing = 12.0;  // pixels each way about the ring, at any board size
}  // namespace

WreathMeasures MeasureWreath(int boardSide) {
  const int centre = boardSide / 2;
  // A side of 740 gives centre 370, radius 326 (from 325.6) and scale 2 (from 1.85); at 200 the
  // scale rounds to 0 and each leaf shrinks to its base point.
  return {centre, RoundHalfEven(centre * 8.8 / 10), RoundHalfEven(boardSide / 400.0)};
}

LeafShape LeafPoints(const WreathMeasures& wreath, const LeafShape& shape, int i, double turn,
                     int side) {
  // Leaves stand 10° apart: leaf 1 at −100°, leaf 10 at −10°.
  const double theta = 20 * i * pi / 360 + kWreathBaseAngle;
  const double baseX = wreath.centre + wreath.radius * std::cos(theta);
  const double baseY = wreath.centre - wreath.radius * std::sin(theta);
  const double cosine = std::cos(theta + turn), sine = std::sin(theta + turn);
  LeafShape points{};
  for (std::size_t p = 0; p < points.size(); ++p) {
    const double u = shape[p].X * wreath.scale;
    const double v = side * shape[p].Y * wreath.scale;
    // Screen y grows downward, so the turned offsets are subtracted from baseY.
    points[p] = {RoundHalfEven((u * cosine + baseX) - v * sine),
                 RoundHalfEven((baseY - u * sine) - v * cosine)};
  }
  return points;
}

toolkit::TPoint StemPoint(const WreathMeasures& wreath, int i, double phase) {
  const double t = i * pi / 180;
  // The offset runs from 0 to 24 pixels, so the stem meets the ring every 72 steps and never goes
  // inside it.
  const double r = (1 - std::cos(5 * t)) * kStemSwing + wreath.radius;
  return {RoundHalfEven(wreath.centre + r * std::cos(t - phase)),
          RoundHalfEven(wreath.centre - r * std::sin(t - phase))};
}
