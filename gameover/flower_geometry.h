// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/geometry.h"

// The flower: one line from the board's centre winding three times clockwise outward, with
// petals rising on its third turn. Angles are radians, clockwise on screen from the x axis.

inline constexpr double kFlowerStartAngle = 1.832595714594046;  // 105°, below and a little left
inline constexpr int kFlowerSteps = 1080;                       // degrees: three turns
inline constexpr int kPetalTurnStart = 720;                     // petals after two turns

// The width of the flower's line on a board of this side.
int FlowerPenWidth(int boardSide);
// 5, 6 or 7, from the program's random generator.
int PetalCount();
// Step i (degrees) of the line about (half, half).
toolkit::TPoint FlowerPoint(int i, int petals, int half);
