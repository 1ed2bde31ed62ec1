// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/flower_geometry.h"

#include <cmath>
#include <numbers>

#include "gameover/rounding.h"
#include "toolkit/random.h"

// Works out the flower's line width, petal count and points.
int FlowerPenWidth(int boardSide) { return boardSide / 150 + 2; }

int PetalCount() { return 5 + toolkit::Random(3); }

toolkit::TPoint FlowerPoint(int i, int petals, int half) {
  const double t = i * std::numbers::pi / 180;
  // At step 1080 the sine's angle is a quarter turn, so the radius grows from 0 to 0.8 of half;
  // petals add at most 0.2.
  double r = std::sin(t / 4 / 3) * half * 0.8;
  if (i > kPetalTurnStart) r = std::abs(std::sin(petals * t / 2)) * half * 0.2 + r;
  return {RoundHalfEven(r * std::cos(kFlowerStartAngle + t)) + half,
          RoundHalfEven(r * std::sin(kFlowerStartAngle + t)) + half};
}
