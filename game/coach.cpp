// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/coach.h"

#include <utility>

#include "engine/bitboard.h"
#include "game/engine_position.h"

namespace game {

namespace {

// Analyses a position on a thread that Advise starts and Cancel stops and joins. Run makes the
// passes there, and Post wraps each result in a task for the window's thread, which drops it if
// the coach is gone or has moved on. The worker gets its round number by value and learns through
// stop_ that it should end.
PlayedMove PlayedMoveOf(int engineMove) {
  if (engineMove == engine::kPass) return PlayedMove::Pass();
  const Square square = SquareOf(engineMove);
  return PlayedMove::At(square.x, square.y);
}

engine::Position After(const engine::Position& position, int move) {
  return move == engine::kPass ? engine::AfterPass(position) : engine::AfterMove(position, move);
}

}  // namespace

std::vector<CoachedMove> CoachedMoves(const engine::Analysis& analysis) {
  std::vector<CoachedMove> moves;
  for (const engine::MoveScore& scored : analysis.moves) {
    moves.push_back({PlayedMoveOf(scored.move), scored.score, scored.exact});
  }
  return moves;
}

Coach::Coach(ComputerPlayer::Poster post)
    : post_(std::move(post)), self_(std::make_shared<Coach*>(this)) {}

Coach::~Coach() { Cancel(); }

// Cancel comes first because assigning to a thread that is still joinable ends the program; it
// also raises round_, which the new thread then captures.
void Coach::Advise(const engine::Position& position, Advised advised) {
  Cancel();
  busy_ = true;
  thread_ = std::thread([this, position, round = round_, advised = std::move(advised)] {
    Run(position, round, advised);
  });
}

void Coach::Cancel() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  // Cleared only after the join; any earlier, the old thread could miss the request and search on.
  stop_ = false;
  ++round_;
  busy_ = false;
}

void Coach::Post(std::uint64_t round, const Advice& advice, const Advised& advised) {
  const std::weak_ptr<Coach*> coach = self_;
  post_(
      [coach, round, advice, advised] {
        const auto alive = coach.lock();
        if (!alive || (*alive)->round_ != round || !(*alive)->busy_) return;
        // Cleared before advised runs, so that a callback which calls Advise again keeps the busy_
        // set there.
        if (advice.final) (*alive)->busy_ = false;
        advised(advice);
      },
      ComputerPlayer::Clock::now());
}

// The quick pass, then the deep one; the line follows the deep pass's best move with quick
// analyses of the positions it leads to.
void Coach::Run(const engine::Position& position, std::uint64_t round, const Advised& advised) {
  const engine::Analysis quick = engine::AnalyseMoves(position, quick_, stop_);
  if (stop_) return;
  Post(round, {.moves = CoachedMoves(quick), .line = {}, .final = false}, advised);
  const engine::Analysis deep = engine::AnalyseMoves(position, deep_, stop_);
  if (stop_) return;
  Advice advice{.moves = CoachedMoves(deep), .line = {}, .final = true};
  engine::Position at = position;
  engine::Analysis step = deep;
  // Each step plays the front move, the best one, and analyses the position after it; the line
  // ends at kLineLength moves or where no moves are left.
  while (!step.moves.empty() && int(advice.line.size()) < kLineLength) {
    const int best = step.moves.front().move;
    advice.line.push_back(PlayedMoveOf(best));
    at = After(at, best);
    step = engine::AnalyseMoves(at, quick_, stop_);
    if (stop_) return;
  }
  Post(round, advice, advised);
}

}  // namespace game
