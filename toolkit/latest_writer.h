// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace toolkit {

// Runs writes one at a time on a thread of its own, so that whoever asks for one never waits for
// a disk. Each write belongs to a series (the states of one file): a write asked for while an
// earlier one of its series still waits takes that one's place, so the newest state wins and no
// stale state is written after it. Series are written in the order they were first asked for.
class LatestWriter {
 public:
  using Write = std::function<void()>;

  LatestWriter();
  // Drops the waiting writes; a write under way is left to end on its thread, so it may use only
  // what it captured. Finish first waits for them.
  ~LatestWriter();
  LatestWriter(const LatestWriter&) = delete;
  LatestWriter& operator=(const LatestWriter&) = delete;

  void Put(std::uint64_t series, Write write);
  // Waits until every write asked for so far has ended, for at most timeout; false when time
  // ran out first.
  bool Finish(std::chrono::milliseconds timeout);

 private:
  struct Waiting {
    std::uint64_t series;
    Write write;
  };
  // What the thread shares with the writer: it outlives the writer when a write hangs.
  struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Waiting> waiting;
    bool writing = false;
    bool stopping = false;
  };
  static void Run(const std::shared_ptr<Queue>& queue);

  std::shared_ptr<Queue> queue_;
  std::thread thread_;
};

}  // namespace toolkit
