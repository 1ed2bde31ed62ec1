// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace training {

// A position met in a self-play game and the score it is fitted to, in hundredths of a disc for
// the side to move.
struct Sample {
  engine::Position position;
  int empties;
  int game;  // the number of its game in the set it was played in
  int label = 0;
  bool labelled = false;
  bool exact = false;  // the label is the solved final margin
};

// Self-play games with the evaluation in use: each opens with 2 to 16 random moves, then plays
// the best move of a `depth`-ply search, or a random one once in ten. Appends every position
// where the side to move can move, game by game, with the game's number. Each game draws from its
// own random sequence, seeded by `seed` and the game's number, and searches from an empty table, so
// the games are the same on any number of threads; a progress line on standard error counts the
// games played.
void PlayGames(int games, int depth, std::uint64_t seed, int threads, std::vector<Sample>& samples);

// The labels below come out the same on any number of threads: each position is searched from an
// empty table of its thread's own. A progress line on standard error counts the positions done.

// Labels the samples with at most `empties` empty squares by solving them exactly.
void LabelExactly(std::vector<Sample>& samples, int empties, int threads);

// Labels the samples with `fewest` to `most` empty squares that are not solved by a `depth`-ply
// search with the evaluation in use; a proven result counts as its disc margin.
void LabelBySearch(std::vector<Sample>& samples, int fewest, int most, int depth, int threads);

}  // namespace training
