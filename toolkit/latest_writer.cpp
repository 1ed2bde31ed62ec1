// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/latest_writer.h"

#include <algorithm>
#include <utility>

namespace toolkit {

// Writes pass from Put to one background thread through a queue whose state its mutex guards. Run
// takes the front write, and Finish waits on the same condition. The thread holds its own
// reference to the queue, which can therefore outlive the writer.
LatestWriter::LatestWriter()
    : queue_(std::make_shared<Queue>()), thread_([queue = queue_] { Run(queue); }) {}

LatestWriter::~LatestWriter() {
  bool writing = false;
  {
    std::lock_guard lock(queue_->mutex);
    queue_->stopping = true;
    queue_->waiting.clear();
    queue_->changed.notify_all();
    writing = queue_->writing;
  }
  // Joining during a write would block for as long as that write takes.
  if (writing) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

void LatestWriter::Put(std::uint64_t series, Write write) {
  std::lock_guard lock(queue_->mutex);
  std::vector<Waiting>& waiting = queue_->waiting;
  const auto same = std::ranges::find(waiting, series, &Waiting::series);
  if (same != waiting.end()) {
    // The series keeps its turn: with 1 and 2 waiting, a new 1 still runs before 2.
    same->write = std::move(write);
  } else {
    waiting.push_back({series, std::move(write)});
  }
  queue_->changed.notify_all();
}

bool LatestWriter::Finish(std::chrono::milliseconds timeout) {
  std::unique_lock lock(queue_->mutex);
  return queue_->changed.wait_for(lock, timeout,
                                  [this] { return queue_->waiting.empty() && !queue_->writing; });
}

void LatestWriter::Run(const std::shared_ptr<Queue>& queue) {
  std::unique_lock lock(queue->mutex);
  while (true) {
    queue->changed.wait(lock, [&queue] { return queue->stopping || !queue->waiting.empty(); });
    if (queue->stopping) return;
    Write write = std::move(queue->waiting.front().write);
    queue->waiting.erase(queue->waiting.begin());
    queue->writing = true;
    lock.unlock();
    write();
    // Frees what the write captured while unlocked, and before Finish can see it as ended.
    write = nullptr;
    lock.lock();
    queue->writing = false;
    queue->changed.notify_all();
  }
}

}  // namespace toolkit
