// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/analysis.h"
#include "game/computer_player.h"
#include "game/game.h"
#include "game/moves.h"

namespace game {

// How the played move fares against the best one of an analysed position: nothing when the
// analysis did not score the move played.
std::optional<MoveAnalysis> JudgeMove(const engine::Analysis& analysis, const PlayedMove& played);

// One move of a game to analyse: the position it was played in, and the move.
struct PlayedTurn {
  GamePosition before;
  PlayedMove played;
};
// Every move of the game with the position it was played in.
std::vector<PlayedTurn> TurnsOf(const Game& game);

// Scores every move of a game on threads of its own, the last moves first, and hands each
// finding to the window's thread through the poster as it comes.
class GameAnalyst {
 public:
  using Found = std::function<void(std::size_t ply, const MoveAnalysis& analysis)>;
  using Finished = std::function<void()>;

  // Deep enough to tell good moves from bad, quick enough that a whole game is scored in a few
  // seconds; the last moves are solved exactly.
  static constexpr engine::AnalysisLimits kLimits{
      .depth = 6, .exactEmpties = 14, .tableBytes = std::size_t{4} << 20};

  // The analysis scores `threads` moves at once.
  explicit GameAnalyst(ComputerPlayer::Poster post, engine::AnalysisLimits limits = kLimits,
                       int threads = SearchThreads());
  ~GameAnalyst();
  GameAnalyst(const GameAnalyst&) = delete;
  GameAnalyst& operator=(const GameAnalyst&) = delete;

  // Begins scoring the turns; found runs on the window's thread for each, then finished once,
  // unless Cancel comes first. An analysis still running is cancelled.
  void Analyse(std::vector<PlayedTurn> turns, Found found, Finished finished);
  // Stops a running analysis and waits for its thread; findings not yet handed over are dropped.
  void Cancel();
  // From Analyse until finished has run or the analysis was cancelled.
  bool Busy() const { return busy_; }

 private:
  struct Work;
  void Run(Work& work);

  ComputerPlayer::Poster post_;
  engine::AnalysisLimits limits_;
  int threadCount_;
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
  std::uint64_t round_ = 0;  // counts analyses; findings of an earlier one arrive stale
  bool busy_ = false;
  // Findings in the window's queue reach the analyst through this, or not at all once it is gone.
  std::shared_ptr<GameAnalyst*> self_;
};

}  // namespace game
