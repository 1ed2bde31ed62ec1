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

// Whether every move of the game is scored, exactly wherever the solver reaches, as a finished
// analysis leaves it: a game kept while its analysis still ran is not.
bool FullyAnalysed(const Game& game);

// The analysis of a game runs in passes, each scoring some of its turns better than the passes
// before: the turns whose positions have from fewestEmpties to mostEmpties empty squares, with
// these limits. Each thread has one table for the whole analysis, of the passes' largest
// tableBytes, smaller where many threads would together take more than 8 MB.
struct AnalysisPass {
  engine::AnalysisLimits limits;
  int fewestEmpties = 0;
  int mostEmpties = 60;
  bool lastFirst = true;  // the pass takes the game's last turn first, else its first
};

// How far an analysis has got: the turns scored by all its passes so far, of all they score.
struct AnalysisProgress {
  std::size_t done = 0;
  std::size_t total = 0;
};

// The threads an analysis runs on: every core the program may run on.
int AnalysisThreads();

// Scores every move of a game on threads of its own and hands each finding to the window's
// thread through the poster as it comes: a quick pass over every move first, then the passes
// that score the same moves better, each finding handed over again as it improves.
class GameAnalyst {
 public:
  using Found = std::function<void(std::size_t ply, const MoveAnalysis& analysis)>;
  using Finished = std::function<void()>;
  using PassDone = std::function<void(std::size_t pass)>;

  // Positions with this many empty squares or fewer are solved exactly.
  static constexpr int kExactReach = 22;

  // A quick pass that scores a whole game in a fraction of a second (the last 14 moves solved
  // exactly); then every position with 22 or fewer empty squares solved exactly, the largest
  // first; then the positions before that searched as the strongest level searches.
  static const std::vector<AnalysisPass>& StandardPasses();

  // The analysis scores `threads` moves at once.
  explicit GameAnalyst(ComputerPlayer::Poster post,
                       std::vector<AnalysisPass> passes = StandardPasses(),
                       int threads = AnalysisThreads());
  ~GameAnalyst();
  GameAnalyst(const GameAnalyst&) = delete;
  GameAnalyst& operator=(const GameAnalyst&) = delete;

  // Begins scoring the turns; found runs on the window's thread for each finding, again for a
  // turn whenever a later pass scores it better, then finished once after the last pass, unless
  // Cancel comes first. An analysis still running is cancelled.
  // passDone, when given, runs after the last finding of each pass that had moves to score,
  // so that what is found so far can be kept while the later passes go on.
  void Analyse(std::vector<PlayedTurn> turns, Found found, Finished finished,
               PassDone passDone = {});
  // Stops a running analysis and waits for its threads, which end within a few thousand nodes
  // of search; findings not yet handed over are dropped.
  void Cancel();
  // From Analyse until finished has run or the analysis was cancelled.
  bool Busy() const { return busy_; }
  // The analysis under way or last run, as far as its findings have reached the window's thread.
  AnalysisProgress Progress() const { return progress_; }

 private:
  struct Work;
  void Run(const std::shared_ptr<Work>& work);

  ComputerPlayer::Poster post_;
  std::vector<AnalysisPass> passes_;
  int threadCount_;
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
  std::uint64_t round_ = 0;  // counts analyses; findings of an earlier one arrive stale
  bool busy_ = false;
  AnalysisProgress progress_;
  // Findings in the window's queue reach the analyst through this, or not at all once it is gone.
  std::shared_ptr<GameAnalyst*> self_;
};

}  // namespace game
