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
                      .exact = best.exact && found->exact};
}

std::vector<PlayedTurn> TurnsOf(const Game& game) {
  std::vector<PlayedTurn> turns;
  const std::vector<PlayedMove>& moves = game.Moves();
  for (std::size_t ply = 0; ply < moves.size(); ++ply) {
    turns.push_back({.before = game.PositionAfter(ply), .played = moves[ply]});
  }
  return turns;
}

GameAnalyst::GameAnalyst(ComputerPlayer::Poster post, engine::AnalysisLimits limits)
    : post_(std::move(post)), limits_(limits), self_(std::make_shared<GameAnalyst*>(this)) {}

GameAnalyst::~GameAnalyst() { Cancel(); }

void GameAnalyst::Analyse(std::vector<PlayedTurn> turns, Found found, Finished finished) {
  Cancel();
  busy_ = true;
  const std::uint64_t round = ++round_;
  thread_ = std::thread([this, turns = std::move(turns), round, found = std::move(found),
                         finished = std::move(finished)]() mutable {
    Run(std::move(turns), round, std::move(found), std::move(finished));
  });
}

void GameAnalyst::Cancel() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  stop_ = false;
  ++round_;
  busy_ = false;
}

// Runs on the analyst's thread. Each finding is posted at once, so a long analysis shows its
// progress; the posted tasks check that the analysis is still the current one.
void GameAnalyst::Run(std::vector<PlayedTurn> turns, std::uint64_t round, Found found,
                      Finished finished) {
  const std::weak_ptr<GameAnalyst*> analyst = self_;
  const auto current = [analyst, round] {
    const auto alive = analyst.lock();
    return alive && (*alive)->round_ == round && (*alive)->busy_ ? *alive : nullptr;
  };
  for (std::size_t ply = turns.size(); ply-- > 0;) {
    const PlayedTurn& turn = turns[ply];
    const engine::Analysis analysis =
        engine::AnalyseMoves(PositionOf(turn.before.board, turn.before.side), limits_, stop_);
    if (stop_) return;
    if (const std::optional<MoveAnalysis> judged = JudgeMove(analysis, turn.played)) {
      post_(
          [current, ply, judged = *judged, found] {
            if (current()) found(ply, judged);
          },
          ComputerPlayer::Clock::now());
    }
  }
  post_(
      [current, finished] {
        if (GameAnalyst* analyst = current()) {
          analyst->busy_ = false;
          finished();
        }
      },
      ComputerPlayer::Clock::now());
}

}  // namespace game
