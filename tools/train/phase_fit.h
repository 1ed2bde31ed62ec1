// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "engine/weights.h"
#include "tools/train/training_games.h"

namespace training {

// How well a phase's weights fit its labels: root mean square errors in discs, on the samples
// fitted and on those of one game in ten, held out of the fit.
struct FitError {
  double trained = 0;
  double heldOut = 0;
  int samples = 0;
};

// Fits one phase's weights (starting from those in `weights`) to the labelled samples within
// two empty squares of the phase, by gradient descent on the squared error with each weight's
// step scaled by how often it occurs; stops once the held-out error no longer falls, or after
// maxEpochs passes over the samples. The passes run on `threads` threads; the weights are the
// same on any number.
FitError FitPhase(const std::vector<Sample>& samples, int phase, int maxEpochs, int threads,
                  engine::EvaluationWeights& weights);

}  // namespace training
