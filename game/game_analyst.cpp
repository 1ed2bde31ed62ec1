// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_analyst.h"

#include <algorithm>
#include <utility>

#include "game/engine_position.h"

namespace game {

namespace {

int EngineMove(const PlayedMove& move) {
  return move.square ? SquareIndex(*move.square) : engine::kPass;
}

PlayedMove PlayedMoveOf(int engineMove) {
  if (engineMove == engine::kPass) return PlayedMove::Pass();
  const Square square = SquareOf(engineMove);
  return PlayedMove::At(square.x, square.y);
}

}  // namespace

std::optional<MoveAnalysis> JudgeMove(const engine::Analysis& analysis, const PlayedMove& played) {
  if (analysis.moves.empty()) return std::nullopt;
  const engine::MoveScore& best = analysis.moves.front();
  const auto found =
      std::ranges::find(analysis.moves, EngineMove(played), &engine::MoveScore::move);
  if (found == analysis.moves.end()) return std::nullopt;
  return MoveAnalysis{.best = PlayedMoveOf(best.move),
                      .loss = best.score - found->score,
                      .exact = best.exact && found->exact,
                      .score = found->score};
}

std::vector<PlayedTurn> TurnsOf(const Game& game) {
  std::vector<PlayedTurn> turns;
  const std::vector<PlayedMove>& moves = game.Moves();
  for (std::size_t ply = 0; ply < moves.size(); ++ply) {
    turns.push_back({.before = game.PositionAfter(ply), .played = moves[ply]});
  }
  return turns;
}

// One analysis, shared by its threads: each takes the next turn not yet taken, the last first;
// the thread that ends last hands over the end of the analysis.
struct GameAnalyst::Work {
  Work(std::vector<PlayedTurn> turns, std::uint64_t round, Found found, Finished finished,
       int threads)
      : turns(std::move(turns)),
        round(round),
        found(std::move(found)),
        finished(std::move(finished)),
        running(threads),
        untaken(std::ptrdiff_t(this->turns.size())) {}

  // The ply of the next turn to score, or nothing once every turn is taken.
  std::optional<std::size_t> Take() {
    const std::ptrdiff_t ply = untaken.fetch_sub(1) - 1;
    return ply >= 0 ? std::optional(std::size_t(ply)) : std::nullopt;
  }

  const std::vector<PlayedTurn> turns;
  const std::uint64_t round;
  const Found found;
  const Finished finished;
  std::atomic<int> running;
  std::atomic<std::ptrdiff_t> untaken;
};

GameAnalyst::GameAnalyst(ComputerPlayer::Poster post, engine::AnalysisLimits limits, int threads)
    : post_(std::move(post)),
      limits_(limits),
      threadCount_(std::max(threads, 1)),
      self_(std::make_shared<GameAnalyst*>(this)) {}

GameAnalyst::~GameAnalyst() { Cancel(); }

void GameAnalyst::Analyse(std::vector<PlayedTurn> turns, Found found, Finished finished) {
  Cancel();
  busy_ = true;
  const auto work = std::make_shared<Work>(std::move(turns), ++round_, std::move(found),
                                           std::move(finished), threadCount_);
  for (int i = 0; i < threadCount_; ++i) {
    threads_.emplace_back([this, work] { Run(*work); });
  }
}

void GameAnalyst::Cancel() {
  stop_ = true;
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  stop_ = false;
  ++round_;
  busy_ = false;
}

// Runs on each of the analyst's threads. Each finding is posted at once, so a long analysis
// shows its progress; the posted tasks check that the analysis is still the current one.
void GameAnalyst::Run(Work& work) {
  const std::weak_ptr<GameAnalyst*> analyst = self_;
  const auto current = [analyst, round = work.round] {
    const auto alive = analyst.lock();
    return alive && (*alive)->round_ == round && (*alive)->busy_ ? *alive : nullptr;
  };
  while (const std::optional<std::size_t> ply = work.Take()) {
    const PlayedTurn& turn = work.turns[*ply];
    const engine::Analysis analysis =
        engine::AnalyseMoves(PositionOf(turn.before.board, turn.before.side), limits_, stop_);
    if (stop_) return;
    if (const std::optional<MoveAnalysis> judged = JudgeMove(analysis, turn.played)) {
      post_(
          [current, ply = *ply, judged = *judged, found = work.found] {
            if (current()) found(ply, judged);
          },
          ComputerPlayer::Clock::now());
    }
  }
  if (work.running.fetch_sub(1) != 1) return;
  post_(
      [current, finished = work.finished] {
        if (GameAnalyst* analyst = current()) {
          analyst->busy_ = false;
          finished();
        }
      },
      ComputerPlayer::Clock::now());
}

}  // namespace game
