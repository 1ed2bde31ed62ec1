// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/analysis.h"
#include "engine/engine.h"
#include "game/computer_player.h"
#include "game/moves.h"

namespace game {

// A legal move of the position coached, with the final disc margin it leads to for the side to
// move: exact, or the search's estimate.
struct CoachedMove {
  PlayedMove move;
  int score = 0;
  bool exact = false;
};

// What the coach has found so far: every legal move scored, best first, and the line of best
// play from the position (the best move, the best reply, and so on).
struct Advice {
  std::vector<CoachedMove> moves;
  std::vector<PlayedMove> line;
  bool final = false;  // the deepest pass: nothing better will follow
};

// Scores every legal move of one position on a thread of its own, in passes: a quick one whose
// scores show at once, then a deeper one, exact where the solver can finish, that follows the
// best line a few moves on. Each pass is handed to the window's thread as it ends.
class Coach {
 public:
  using Advised = std::function<void(const Advice& advice)>;

  static constexpr engine::AnalysisLimits kQuick{
      .depth = 4, .exactEmpties = 12, .tableBytes = std::size_t{1} << 20};
  static constexpr engine::AnalysisLimits kDeep{
      .depth = 10, .exactEmpties = 20, .tableBytes = std::size_t{8} << 20};
  // The lightest search that still scores every move, in a small table.
  static constexpr engine::AnalysisLimits kLightest{
      .depth = 1, .exactEmpties = 4, .tableBytes = std::size_t{64} << 10};
  static constexpr int kLineLength = 6;

  explicit Coach(ComputerPlayer::Poster post);
  // Both passes search as lightly as can be, for programs that drive many windows and need
  // not wait for the coach's searches.
  void SearchOnlyQuickly() { quick_ = deep_ = kLightest; }
  ~Coach();
  Coach(const Coach&) = delete;
  Coach& operator=(const Coach&) = delete;

  // Begins coaching the position; advised runs on the window's thread after each pass, unless
  // Cancel or another Advise comes first.
  void Advise(const engine::Position& position, Advised advised);
  // Stops the coaching and waits for its thread; advice not yet handed over is dropped.
  void Cancel();
  bool Busy() const { return busy_; }

 private:
  void Run(const engine::Position& position, std::uint64_t round, const Advised& advised);
  void Post(std::uint64_t round, const Advice& advice, const Advised& advised);

  ComputerPlayer::Poster post_;
  engine::AnalysisLimits quick_ = kQuick;
  engine::AnalysisLimits deep_ = kDeep;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::uint64_t round_ = 0;  // counts coachings; advice of an earlier one arrives stale
  bool busy_ = false;
  std::shared_ptr<Coach*> self_;
};

// The moves of an analysis as the coach gives them.
std::vector<CoachedMove> CoachedMoves(const engine::Analysis& analysis);

}  // namespace game
