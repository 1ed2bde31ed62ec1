// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace training {

// Calls work(i) for every i below count, shared out among `threads` threads. When `what` names
// the tasks, a run that lasts more than a second tells how many are done on standard error, once
// a second.
template <class Work>
void ForEach(std::size_t count, int threads, const char* what, Work work) {
  std::atomic<std::size_t> next{0};
  std::size_t done = 0;
  std::mutex mutex;
  std::condition_variable allDone;
  std::vector<std::jthread> workers;
  for (int i = 0; i < std::max(threads, 1); ++i) {
    workers.emplace_back([&] {
      for (std::size_t task = next++; task < count; task = next++) {
        work(task);
        const std::lock_guard lock(mutex);
        if (++done == count) allDone.notify_one();
      }
    });
  }
  std::unique_lock lock(mutex);
  bool told = false;
  while (!allDone.wait_for(lock, std::chrono::seconds(1), [&] { return done == count; })) {
    if (!what) continue;
    std::fprintf(stderr, "\r  %zu of %zu %s", done, count, what);
    told = true;
  }
  if (told) std::fprintf(stderr, "\r  %zu of %zu %s\n", done, count, what);
}

}  // namespace training
