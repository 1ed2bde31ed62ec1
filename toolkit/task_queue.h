// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace toolkit {

using TaskClock = std::chrono::steady_clock;

// A piece of work for the window's thread and the moment from which it may run.
struct PostedTask {
  std::function<void()> task;
  TaskClock::time_point runAt;
};

// Work handed to the window's thread from any thread. The window's thread takes the tasks out;
// every other member may be called from anywhere.
class TaskQueue {
 public:
  void Push(std::function<void()> task, TaskClock::time_point runAt);
  // Takes out the tasks whose moment has come by now, in the order they were pushed.
  std::vector<PostedTask> TakeDue(TaskClock::time_point now);
  // The earliest moment a queued task may run, or nothing while the queue is empty.
  std::optional<TaskClock::time_point> NextDue() const;
  // Waits until a task is queued or the timeout has passed; whether a task is queued.
  bool WaitForAny(TaskClock::duration timeout);

 private:
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::vector<PostedTask> entries_;
};

}  // namespace toolkit
