// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/replay.h"

#include "game/rules.h"
#include "game/text.h"

namespace {

// Replays a game turn by turn under the rules. A Replay holds the board, the side to move and
// whether the game is over, and Play is what changes them. The end is found in two places: after a
// disc, when a colour or the empty squares have run out, and after a pass, when the other side has
// no move either.
bool AColourOrTheEmptiesRanOut(const Grid& board) {
  const DiscCounts counts = CountDiscs(board);
  // The product is 0 just when one of the counts is.
  return counts.black * counts.white * counts.empty == 0;
}

}  // namespace

bool HasMove(const Grid& board, Disc side) {
  bool found = false;
  // Every square is visited, but once a move is found the rules are not asked again.
  ForEachSquare([&](int x, int y) { found = found || IsPlayable(board, x, y, side); });
  return found;
}

std::string SideName(Disc side) { return side == cvWhite ? "White" : "Black"; }

std::string SideWord(Disc side) { return side == cvWhite ? GameText("White") : GameText("Black"); }

std::string MoveName(const PlayedMove& move) {
  if (move.IsPass()) return "pass";
  return SquareName(*move.square);
}

// A start where neither side can move, but both colours and empty squares remain, is not over yet:
// it still takes a pass.
Replay::Replay(const StartPosition& start)
    : board_(start.board),
      sideToMove_(start.firstMover),
      over_(AColourOrTheEmptiesRanOut(start.board)) {}

bool Replay::PassDue() const { return !over_ && !HasMove(board_, sideToMove_); }

bool Replay::StuckBeforeFinalPass() const {
  return PassDue() && !HasMove(board_, Opponent(sideToMove_));
}

// Every refusal returns before anything is changed; TurnCollector::Add relies on this to try a
// move twice.
std::optional<Failure> Replay::Play(const PlayedMove& move) {
  const std::string who = SideWord(sideToMove_);
  if (over_) return Failure{GameText("the game is already over")};
  if (move.IsPass()) {
    if (!PassDue()) {
      return Failure{Filled(GameText("{1} may not pass with a move to play"), {who})};
    }
    sideToMove_ = Opponent(sideToMove_);
    // One pass ends a game in which both sides are stuck; a second would be refused.
    over_ = !HasMove(board_, sideToMove_);
    ++played_;
    lastTurned_ = 0;
    return std::nullopt;
  }
  const Square square = *move.square;
  if (!IsPlayable(board_, square.x, square.y, sideToMove_)) {
    return Failure{Filled(GameText("{1} is not a legal move for {2}"), {MoveName(move), who})};
  }
  // FlipFrom leaves the played square alone, so the disc is set here.
  board_(square.x, square.y) = sideToMove_;
  lastTurned_ = 0;
  // The paint callback runs once for each disc turned, which makes it the counter.
  FlipFrom(board_, square.x, square.y, sideToMove_, [this](int, int, Disc) { ++lastTurned_; });
  sideToMove_ = Opponent(sideToMove_);
  over_ = AColourOrTheEmptiesRanOut(board_);
  ++played_;
  return std::nullopt;
}

Replay ReplayMoves(const StartPosition& start, const std::vector<PlayedMove>& moves,
                   std::size_t plies) {
  Replay replay(start);
  for (std::size_t i = 0; i < plies && i < moves.size(); ++i) {
    // A failure ends the replay, as later turns would meet the wrong position; Played() tells how
    // far it came.
    if (replay.Play(moves[i])) break;
  }
  return replay;
}
