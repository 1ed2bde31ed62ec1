// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "game/computer_player.h"

namespace model_tests {

// Tasks posted by the computer player or the analyst, run on the test's thread as a window's
// thread would run them. The time a task asks to wait for is not waited.
class TaskQueue {
 public:
  ComputerPlayer::Poster Poster() {
    return [this](std::function<void()> task, ComputerPlayer::Clock::time_point) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      ready_.notify_one();
    };
  }
  // Runs tasks as they come until done() holds; false when none comes for a long time.
  bool RunUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!ready_.wait_for(lock, std::chrono::minutes(10), [this] { return !tasks_.empty(); }))
        return false;
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.erase(tasks_.begin());
      lock.unlock();
      task();
    }
    return true;
  }
  // Waits until a task has been posted, and runs none; false when none comes for a long time.
  bool AwaitTask() {
    std::unique_lock lock(mutex_);
    return ready_.wait_for(lock, std::chrono::minutes(10), [this] { return !tasks_.empty(); });
  }
  // Runs the tasks posted so far.
  void RunPosted() {
    std::vector<std::function<void()>> tasks;
    {
      const std::lock_guard lock(mutex_);
      tasks.swap(tasks_);
    }
    for (const auto& task : tasks) task();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace model_tests
