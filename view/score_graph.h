// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "game/review_facts.h"
#include "toolkit/canvas.h"
#include "toolkit/geometry.h"

namespace view {

// The score over the whole game: the margin the engine expects after every move, and the
// position looked at.
struct ScoreGraph {
  std::vector<std::optional<game::CurvePoint>> points;  // after each move, by ply from 0
  std::optional<std::size_t> reviewed = {};             // plies played up to the position looked at
};

// Draws the graph over area: a black field with the even line across its middle, Black's lead
// above it and White's below, up to the whole board's 64 discs; each analysed move a dot,
// filled where its score is exact and hollow where it is an estimate, the dots joined by a line;
// the position looked at an upright yellow bar.
void DrawScoreGraph(toolkit::TCanvas& canvas, const toolkit::TRect& area, const ScoreGraph& graph);

// Where the position after ply moves lies across the graph.
int GraphX(const toolkit::TRect& area, std::size_t moves, std::size_t ply);
// The position a click at x on the graph looks at: the nearest ply, 0 the start.
std::optional<std::size_t> PlyAtGraph(const toolkit::TRect& area, std::size_t moves, int x);

}  // namespace view
