// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/endgame_order.h"
#include "engine/search_control.h"

namespace engine {

class EndgameSolver;
class TranspositionTable;

// A node of the exact search whose first moves have been searched and whose other moves are
// shared out among the threads (young brothers wait): each thread takes the next move, and a
// move that proves a cut-off cancels the rest.
struct SplitPoint : CancelLink {
  const EndgameMove* next;  // the next move to take
  const EndgameMove* end;
  int alpha;
  int beta;
  int best;
  int bestMove;
  int helpers = 0;  // threads other than the one that split, still at work here
};

// The threads of one parallel exact search: the calling thread (worker 0) and helpers, sharing
// a transposition table. A helper waits until a split point is offered, works at it until its
// moves are taken, then waits again. A thread that split and ran out of moves waits for its
// helpers meanwhile helping with split points below its own, so no thread idles while work it
// waits for can be shared.
class SolverThreads {
 public:
  SolverThreads(int threads, TranspositionTable& table, const std::atomic<bool>& stop);
  ~SolverThreads();
  SolverThreads(const SolverThreads&) = delete;
  SolverThreads& operator=(const SolverThreads&) = delete;

  // Makes control the calling thread's: its budget and stop flag end every thread's work.
  void Enlist(SearchControl& control) { control.SetWhole(&whole_); }

  bool AnyIdle() const { return idle_.load(std::memory_order_relaxed) > 0; }
  // Hands split to the idle threads that may take it.
  void Offer(SplitPoint& split);
  // Takes split's next move into move, with the window to search it in; false when none is left
  // or the split is cancelled.
  bool TakeMove(SplitPoint& split, const EndgameMove*& move, int& alpha, int& beta);
  // Records the score of a move searched at split; cancels the split on a cut-off.
  void Report(SplitPoint& split, int square, int score);
  // Worker self waits at its split until its helpers are done, helping below it meanwhile.
  void WaitAt(int self, SplitPoint& split, EndgameSolver& solver);
  // The nodes the helpers have searched.
  std::uint64_t HelperNodes() const;

 private:
  struct Worker {
    SplitPoint* task = nullptr;         // offered and not yet taken
    const CancelLink* under = nullptr;  // when idle: takes only split points within this one
    bool idle = false;
  };
  struct Helper;

  // Waits at split (nullptr: until the threads end) taking the tasks offered to worker self.
  void Serve(int self, const SplitPoint* split, EndgameSolver& solver);
  void SetIdle(Worker& worker, bool idle);

  CancelLink whole_;  // every split point lies within it
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Worker> workers_;
  std::vector<std::unique_ptr<Helper>> helpers_;
  std::atomic<int> idle_{0};
  bool ending_ = false;
};

}  // namespace engine
