// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver_threads.h"

#include "engine/endgame.h"

namespace engine {

// Runs the threads of one parallel solve and hands work between them. Offer gives a split point to
// idle workers, each of which leaves its wait in ServeUntil to run solver.Help on it; TakeMove,
// ClaimResearch and WaitAt wait through the same loop. One mutex guards the workers and the
// changing fields of the split points. State changes that can end a wait are followed by a notify
// on changed_, and each woken thread tests its own condition again.
struct SolverThreads::Helper {
  Helper(TranspositionTable& table, const std::atomic<bool>& stop, SolverThreads& threads, int self)
      : control(stop, SearchControl::kUnlimited), solver(table, control, &threads, self) {}

  SearchControl control;
  EndgameSolver solver;
  std::jthread thread;
};

namespace {

// Whether a split point lies within (or is) the share of work `under`.
bool Within(const CancelLink* split, const CancelLink* under) {
  if (!under) return true;
  for (; split; split = split->outer) {
    if (split == under) return true;
  }
  return false;
}

}  // namespace

SolverThreads::SolverThreads(int threads, TranspositionTable& table, const std::atomic<bool>& stop)
    : workers_(std::size_t(threads)) {
  // Worker 0 is the caller and has no Helper, so worker n sits at index n - 1. The vector is
  // filled before the first thread starts, so no running thread sees it grow.
  for (int self = 1; self < threads; ++self) {
    helpers_.push_back(std::make_unique<Helper>(table, stop, *this, self));
  }
  for (int self = 1; self < threads; ++self) {
    Helper& helper = *helpers_[std::size_t(self - 1)];
    helper.thread = std::jthread([this, self, &helper] {
      std::unique_lock lock(mutex_);
      ServeUntil(self, nullptr, helper.solver, lock, [this] { return ending_; });
    });
  }
}

SolverThreads::~SolverThreads() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  // Joining here ends the threads while idle_, declared after helpers_ and so destroyed before it,
  // still exists.
  for (auto& helper : helpers_) helper->thread.join();
}

void SolverThreads::SetIdle(Worker& worker, bool idle) {
  // Call with the mutex held. Skipping a repeated value keeps idle_ equal to the number of workers
  // marked idle.
  if (worker.idle == idle) return;
  worker.idle = idle;
  idle_.fetch_add(idle ? 1 : -1, std::memory_order_relaxed);
}

void SolverThreads::Offer(SplitPoint& split) {
  bool offered = false;
  {
    const std::lock_guard lock(mutex_);
    for (Worker& worker : workers_) {
      // A worker waiting at a split takes only work below it; unrelated work could hold it long
      // after its own wait was over.
      if (!worker.idle || !Within(&split, worker.under)) continue;
      worker.task = &split;
      SetIdle(worker, false);
      // Counted at the offer, not at the pick-up, so WaitAt cannot see zero helpers while a task
      // is still on its way.
      ++split.helpers;
      offered = true;
    }
  }
  if (offered) changed_.notify_all();
}

bool SolverThreads::TakeMove(int self, SplitPoint& split, const EndgameMove*& move, int& alpha,
                             int& beta, EndgameSolver& solver) {
  std::unique_lock lock(mutex_);
  const auto closed = [&split] {
    return split.next == split.end || split.cancelled.load(std::memory_order_relaxed);
  };
  ServeUntil(self, &split, solver, lock, [&] { return closed() || !split.researching; });
  // The wait ends for either reason, so this tells them apart with the lock still held.
  if (closed()) return false;
  move = split.next++;
  alpha = split.alpha;
  beta = split.beta;
  return true;
}

ResearchTurn SolverThreads::ClaimResearch(int self, SplitPoint& split, int& alpha,
                                          EndgameSolver& solver) {
  std::unique_lock lock(mutex_);
  const auto cancelled = [&split] { return split.cancelled.load(std::memory_order_relaxed); };
  ServeUntil(self, &split, solver, lock, [&] { return cancelled() || !split.researching; });
  if (cancelled()) return ResearchTurn::kCancelled;
  // With alpha 4 here and 6 at the split, the caller gets 6 and no claim, so it owes no
  // EndResearch.
  if (split.alpha > alpha) {
    alpha = split.alpha;
    return ResearchTurn::kAlphaRose;
  }
  split.researching = true;
  return ResearchTurn::kTaken;
}

void SolverThreads::EndResearch(SplitPoint& split) {
  {
    const std::lock_guard lock(mutex_);
    split.researching = false;
  }
  changed_.notify_all();
}

void SolverThreads::Report(SplitPoint& split, int square, int score) {
  {
    const std::lock_guard lock(mutex_);
    if (score <= split.best) return;
    split.best = score;
    split.bestMove = square;
    // With alpha 4 and beta 8, a score of 2 may raise best but not alpha, while 9 raises both and
    // cancels the split.
    if (score > split.alpha) split.alpha = score;
    if (split.alpha < split.beta) return;
    split.cancelled.store(true, std::memory_order_relaxed);
  }
  changed_.notify_all();  // threads waiting at the split give up
}

void SolverThreads::WaitAt(int self, SplitPoint& split, EndgameSolver& solver) {
  std::unique_lock lock(mutex_);
  ServeUntil(self, &split, solver, lock, [&split] { return split.helpers == 0; });
}

template <typename Done>
void SolverThreads::ServeUntil(int self, const SplitPoint* under, EndgameSolver& solver,
                               std::unique_lock<std::mutex>& lock, Done done) {
  Worker& worker = workers_[std::size_t(self)];
  // Calls nest when a task run by Help has to wait in turn, so the outer limit is put back on
  // leaving.
  const CancelLink* const outerUnder = worker.under;
  worker.under = under;
  SetIdle(worker, true);
  for (;;) {
    // A task offered is taken even when done() already holds: its split counts on this worker.
    if (worker.task) {
      SplitPoint& task = *worker.task;
      worker.task = nullptr;
      lock.unlock();
      solver.Help(task);
      lock.lock();
      // The last touch of the split: once the count is zero and the lock is free, its owner may
      // leave WaitAt.
      --task.helpers;
      SetIdle(worker, true);
      changed_.notify_all();
    } else if (done()) {
      break;
    } else {
      changed_.wait(lock);
    }
  }
  // The lock has been held since done() was asked, so no offer can slip in before the worker stops
  // being idle.
  SetIdle(worker, false);
  worker.under = outerUnder;
}

std::uint64_t SolverThreads::HelperNodes() const {
  std::uint64_t nodes = 0;
  for (const auto& helper : helpers_) nodes += helper->control.Nodes();
  return nodes;
}

}  // namespace engine
