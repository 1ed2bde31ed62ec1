// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/review_facts.h"

namespace game {

// Works out what review shows from a game's moves and the engine's findings. Passes are turns too,
// so the side follows from whether the ply is even. Here and in ScoreCurve plies count from 0,
// while ReviewedMoveAt takes the number of moves already played.
Disc MoverOf(const StartPosition& start, std::size_t ply) {
  return ply % 2 == 0 ? start.firstMover : Opponent(start.firstMover);
}

std::optional<ReviewedMove> ReviewedMoveAt(const Game& game, std::size_t ply) {
  const std::vector<PlayedMove>& moves = game.Moves();
  if (ply == 0 || ply > moves.size()) return std::nullopt;
  // Ply 3 shows moves[2], played by the first mover, as 2 is even.
  const std::size_t index = ply - 1;
  const auto& analysis = game.Analysis();
  return ReviewedMove{.number = ply,
                      .total = moves.size(),
                      .side = MoverOf(game.Start(), index),
                      .played = moves[index],
                      .analysis = index < analysis.size() ? analysis[index] : std::nullopt};
}

std::vector<std::optional<CurvePoint>> ScoreCurve(const Game& game) {
  std::vector<std::optional<CurvePoint>> curve(game.Moves().size());
  const auto& analysis = game.Analysis();
  // The analysis may be shorter than the game; the points past its end stay empty.
  for (std::size_t ply = 0; ply < curve.size() && ply < analysis.size(); ++ply) {
    if (!analysis[ply]) continue;
    const int forMover = analysis[ply]->score;
    const bool black = MoverOf(game.Start(), ply) == cvBlack;
    // The score is the mover's, so White's turns change sign: 4 for White is a blackMargin of -4.
    curve[ply] =
        CurvePoint{.blackMargin = black ? forMover : -forMover, .exact = analysis[ply]->exact};
  }
  return curve;
}

}  // namespace game
