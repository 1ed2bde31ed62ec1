// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game.h"

#include "game/replay.h"

namespace game {

void Game::Begin(const StartPosition& start) {
  start_ = start;
  moves_.clear();
  analysis_.clear();
  reviewed_.reset();
  board_ = start.board;
  side_ = start.firstMover;
  over_ = false;
}

// The pass flag stays up after a pass, as the pass left it, until the turn check.
void Game::Begin(const StartPosition& start, const std::vector<PlayedMove>& moves) {
  Begin(start);
  const Replay replay = ReplayMoves(start, moves);
  moves_.assign(moves.begin(), moves.begin() + std::ptrdiff_t(replay.Played()));
  analysis_.resize(moves_.size());
  board_ = replay.Board();
  side_ = replay.SideToMove();
  passFlag_ = !moves_.empty() && moves_.back().IsPass() ? 1 : 0;
}

void Game::BeginAt(const Grid& board, Disc side) { Begin({.board = board, .firstMover = side}); }

// The end test comes before the legal-move test, so a move that fills the last square or takes
// the last disc of a colour ends the game without a pass being offered.
Turn Game::CheckTurn() {
  moveMap_ = LegalMoves(board_, side_);
  const bool anyMove = moveMap_ != MoveGrid{};
  if (anyMove) passFlag_ = 0;
  const DiscCounts counts = Counts();
  if (counts.black == 0 || counts.white == 0 || counts.empty == 0) {
    over_ = true;
    return Turn::Over;
  }
  if (anyMove) return Turn::Play;
  if (passFlag_ == 0) return Turn::PassDue;
  over_ = true;
  return Turn::Over;
}

bool Game::IsLegal(Square square) const { return IsPlayable(board_, square.x, square.y, side_); }

MoveChanges Game::Play(Square square) {
  MoveChanges changes{.placed = square, .side = side_, .turned = {}};
  board_(square.x, square.y) = side_;
  ::FlipFrom(board_, square.x, square.y, side_, [&changes](int x, int y, Disc) {
    changes.turned.push_back({x, y});
  });
  moves_.push_back(PlayedMove::At(square.x, square.y));
  analysis_.emplace_back();
  side_ = Opponent(side_);
  return changes;
}

void Game::Pass() {
  moves_.push_back(PlayedMove::Pass());
  analysis_.emplace_back();
  side_ = Opponent(side_);
  passFlag_ = 1;
}

void Game::TakeUndoPoint(bool passOffered) {
  undo_ = {.board = board_, .side = side_, .passOffered = passOffered, .plies = moves_.size()};
}

UndoChanges Game::Undo() {
  UndoChanges changes{.restored = {}, .passOffered = undo_.passOffered};
  ForEachSquare([&](int x, int y) {
    const Disc before = undo_.board(x, y);
    if (before != board_(x, y)) changes.restored.push_back({{x, y}, before});
  });
  board_ = undo_.board;
  side_ = undo_.side;
  Truncate(undo_.plies);
  return changes;
}

GamePosition Game::PositionAfter(std::size_t ply) const {
  const Replay replay = ReplayMoves(start_, moves_, ply);
  return {.board = replay.Board(), .side = replay.SideToMove()};
}

// A take-back to just after a pass keeps the pass flag up, as the pass left it.
void Game::TakeBackTo(std::size_t ply) {
  if (ply >= moves_.size()) return;
  const GamePosition position = PositionAfter(ply);
  board_ = position.board;
  side_ = position.side;
  passFlag_ = ply > 0 && moves_[ply - 1].IsPass() ? 1 : 0;
  over_ = false;
  Truncate(ply);
}

void Game::SetAnalysis(std::size_t ply, const MoveAnalysis& analysis) {
  if (ply < analysis_.size()) analysis_[ply] = analysis;
}

// Drops the moves after the first plies, with what was found for them; a review that looked at
// one of them ends.
void Game::Truncate(std::size_t plies) {
  if (plies >= moves_.size()) return;
  moves_.resize(plies);
  analysis_.resize(plies);
  if (reviewed_ && *reviewed_ > plies) reviewed_.reset();
}

}  // namespace game
