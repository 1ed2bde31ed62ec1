// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "game/computer_player.h"

// Tasks posted by the model's threads, run on the test's thread as a window's thread would run
// them.
class PostedTasks {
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
      if (!ready_.wait_for(lock, std::chrono::seconds(60), [this] { return !tasks_.empty(); }))
        return false;
      const std::function<void()> task = std::move(tasks_.front());
      tasks_.erase(tasks_.begin());
      lock.unlock();
      task();
    }
    return true;
  }
  // Runs the tasks already posted.
  void RunPosted() {
    std::unique_lock lock(mutex_);
    std::vector<std::function<void()>> tasks = std::move(tasks_);
    tasks_.clear();
    lock.unlock();
    for (const auto& task : tasks) task();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<std::function<void()>> tasks_;
};
