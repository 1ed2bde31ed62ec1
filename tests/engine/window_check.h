// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

// A fail-soft search of the window (alpha, beta) returns the exact score when it lies inside the
// window, and otherwise a bound on the same side of the window as the exact score and no further
// out than it.
inline void ExpectWindowedScore(int score, int exact, int alpha, int beta) {
  if (exact <= alpha) {
    EXPECT_LE(score, alpha);
    EXPECT_GE(score, exact);
  } else if (exact >= beta) {
    EXPECT_GE(score, beta);
    EXPECT_LE(score, exact);
  } else {
    EXPECT_EQ(score, exact);
  }
}
