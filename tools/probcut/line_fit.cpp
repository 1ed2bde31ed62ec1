// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/probcut/line_fit.h"

#include <cmath>

namespace probcut {

LineFit FitLine(const std::vector<ScorePair>& pairs) {
  const double n = double(pairs.size());
  // With three pairs or more, the divisor n - 2 below is at least 1. The early return also keeps
  // an empty list from reaching the divisions by n.
  if (pairs.size() < 3) return {};
  double meanShallow = 0, meanDeep = 0;
  for (const ScorePair& pair : pairs) {
    meanShallow += pair.shallow / n;
    meanDeep += pair.deep / n;
  }
  double covariance = 0, variance = 0;
  for (const ScorePair& pair : pairs) {
    covariance += (pair.shallow - meanShallow) * (pair.deep - meanDeep);
    variance += (pair.shallow - meanShallow) * (pair.shallow - meanShallow);
  }
  // The pairs (0,1), (2,3), (4,8) have means 2 and 4, covariance 14 and variance 8: slope 1.75,
  // offset 0.5, sigma √1.5.
  if (variance == 0) return {};
  LineFit fit{.slope = covariance / variance};
  fit.offset = meanDeep - fit.slope * meanShallow;
  double squares = 0;
  for (const ScorePair& pair : pairs) {
    const double residual = pair.deep - (fit.slope * pair.shallow + fit.offset);
    squares += residual * residual;
  }
  fit.sigma = std::sqrt(squares / (n - 2));
  return fit;
}

}  // namespace probcut
