// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace engine {

// Multi-ProbCut: before a search of `depth` plies, a much shallower search of the same position
// predicts its score through a line fitted on self-play positions,
//   deep ≈ slope · shallow + offset,  with the deep score's spread sigma around the line,
// per phase of the game (a range of empty squares) and depth. When the shallow score says the
// deep one lies beyond the window by more than kProbCutConfidence spreads, the node is cut.
// Scores are in the evaluation's units (hundredths of a disc).
struct ProbCutFit {
  double slope;
  double offset;
  double sigma;
};

// One row of the fitted table: the phase it holds for (fewest empty squares), the deep depth,
// and its fit.
struct ProbCutRow {
  int minEmpties;
  int depth;
  ProbCutFit fit;
};

// Depths of the predicted searches, and how deep the predicting search for each looks: about
// half as deep, with the same parity (the evaluation leans towards the side that moved last).
inline constexpr int kProbCutMinDepth = 3;
inline constexpr int kProbCutMaxDepth = 10;
inline constexpr int kProbCutShallowDepth[kProbCutMaxDepth + 1] = {
    /* depth 0–2 are never cut */ -1,
    -1,
    -1,
    /* 3 */ 1,
    /* 4 */ 2,
    /* 5 */ 1,
    /* 6 */ 2,
    /* 7 */ 3,
    /* 8 */ 4,
    /* 9 */ 3,
    /* 10 */ 4};

// The phases of the table, by their fewest empty squares; positions with fewer than the last
// are never cut.
inline constexpr int kProbCutPhaseStarts[] = {51, 41, 31, 21, 11};
inline constexpr int kProbCutPhases = int(sizeof kProbCutPhaseStarts / sizeof(int));

// How many spreads beyond the window the prediction must lie.
inline constexpr double kProbCutConfidence = 1.5;

// The fit for a search of `depth` plies with `empties` empty squares, or nullptr where none
// applies.
const ProbCutFit* ProbCutFitFor(int empties, int depth);

}  // namespace engine
