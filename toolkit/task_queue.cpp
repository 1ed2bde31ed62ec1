// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/task_queue.h"

#include <algorithm>
#include <iterator>

namespace toolkit {

void TaskQueue::Push(std::function<void()> task, TaskClock::time_point runAt) {
  {
    const std::lock_guard lock(mutex_);
    entries_.push_back({std::move(task), runAt});
  }
  // Notified after the block has released the mutex, so a woken waiter need not block on it again.
  queued_.notify_all();
}

std::vector<PostedTask> TaskQueue::TakeDue(TaskClock::time_point now) {
  const std::lock_guard lock(mutex_);
  // Stable, so both halves keep push order: at now = 10, moments 5, 20, 10 become 5, 10 and then
  // 20.
  const auto later = std::stable_partition(entries_.begin(), entries_.end(),
                                           [now](const PostedTask& e) { return e.runAt <= now; });
  std::vector<PostedTask> due(std::make_move_iterator(entries_.begin()),
                              std::make_move_iterator(later));
  entries_.erase(entries_.begin(), later);
  return due;
}

std::optional<TaskClock::time_point> TaskQueue::NextDue() const {
  const std::lock_guard lock(mutex_);
  if (entries_.empty()) return std::nullopt;
  // Entries stand in push order, not by time, so the earliest takes a full scan.
  return std::min_element(
             entries_.begin(), entries_.end(),
             [](const PostedTask& a, const PostedTask& b) { return a.runAt < b.runAt; })
      ->runAt;
}

bool TaskQueue::WaitForAny(TaskClock::duration timeout) {
  std::unique_lock lock(mutex_);
  // The predicate is tested before sleeping, so a queued task ends the wait at once, even one not
  // yet due.
  return queued_.wait_for(lock, timeout, [this] { return !entries_.empty(); });
}

}  // namespace toolkit
