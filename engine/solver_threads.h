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
  int margin;       // the selective solve's margin the moves are searched with (EndgameSolver)
  int helpers = 0;  // threads other than the one that split, still at work here
  // A move that beat alpha under a null window is being searched again in full. Meanwhile no
  // move is taken and no other such move searched again: both would use an alpha that the move
  // may be about to raise.
  bool researching = false;
};

// What a thread whose move beat alpha at a split point may do next.
enum class ResearchTurn {
  kTaken,      // search the move again in full, then call EndResearch
  kAlphaRose,  // a better move raised alpha meanwhile: try the move against the new alpha first
  kCancelled,  // a move cut the split off: give up the move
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
  // Worker self takes split's next move into move, with the window to search it in; false when
  // none is left or the split is cancelled. While a move is searched again, it waits, helping.
  bool TakeMove(int self, SplitPoint& split, const EndgameMove*& move, int& alpha, int& beta,
                EndgameSolver& solver);
  // Worker self, whose move beat alpha, waits its turn to search it again in full, helping
  // meanwhile; alpha becomes the split's newest.
  ResearchTurn ClaimResearch(int self, SplitPoint& split, int& alpha, EndgameSolver& solver);
  void EndResearch(SplitPoint& split);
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

  // Worker self takes the tasks offered to it within `under` (nullptr: anywhere) until done()
  // holds; the lock is held whenever done() is asked.
  template <typename Done>
  void ServeUntil(int self, const SplitPoint* under, EndgameSolver& solver,
                  std::unique_lock<std::mutex>& lock, Done done);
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
