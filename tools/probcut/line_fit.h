// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

namespace probcut {

// A shallow and a deep search's score of one position.
struct ScorePair {
  double shallow;
  double deep;
};

// deep ≈ slope · shallow + offset by least squares; sigma is the spread of the deep scores around
// the line (the residuals' standard deviation, with the two fitted figures' degrees of freedom
// taken off). Fewer than three pairs, or shallow scores all alike, give no line: sigma 0.
struct LineFit {
  double slope = 1;
  double offset = 0;
  double sigma = 0;
};
LineFit FitLine(const std::vector<ScorePair>& pairs);

}  // namespace probcut
