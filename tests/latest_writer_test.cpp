// SPDX-License-Identifier: GPL-3.0-or-later
// The writer thread of the games kept: the asker never waits, the newest state wins, writes
// never overlap, and a wait for them is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "toolkit/latest_writer.h"

namespace {

using namespace std::chrono_literals;
using toolkit::LatestWriter;

// Writes that wait at a gate until the test opens it, and a log of what was written, in order,
// with the most writes ever under way at once. A write holds the gate, which may outlast the test
// on a writer's thread left behind.
class Gate : public std::enable_shared_from_this<Gate> {
 public:
  LatestWriter::Write Writing(std::string what) {
    return [self = shared_from_this(), what] { self->Write(what); };
  }
  void Write(const std::string& what) {
    std::unique_lock lock(mutex_);
    ++underWay_;
    mostAtOnce_ = std::max(mostAtOnce_, underWay_);
    entered_.push_back(what);
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    written_.push_back(what);
    --underWay_;
    changed_.notify_all();
  }
  void AwaitWritten(const std::string& what) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, &what] { return std::ranges::count(written_, what) > 0; });
  }
  void AwaitEntered(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, count] { return entered_.size() >= count; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> Written() {
    std::lock_guard lock(mutex_);
    return written_;
  }
  int MostAtOnce() {
    std::lock_guard lock(mutex_);
    return mostAtOnce_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int underWay_ = 0;
  int mostAtOnce_ = 0;
  std::vector<std::string> entered_;
  std::vector<std::string> written_;
};

TEST(LatestWriter, TheNewestStateOfEachFileWinsAndWritesNeverOverlap) {
  const auto gate = std::make_shared<Gate>();
  LatestWriter writer;
  writer.Put(1, gate->Writing("game 1, move 1"));
  gate->AwaitEntered(1);  // the writer is stuck on it, and the asker goes on
  writer.Put(1, gate->Writing("game 1, move 2"));
  writer.Put(2, gate->Writing("game 2, move 1"));
  writer.Put(1, gate->Writing("game 1, move 3"));
  writer.Put(2, gate->Writing("game 2, move 2"));
  EXPECT_FALSE(writer.Finish(10ms)) << "a write is still stuck";
  gate->Open();
  ASSERT_TRUE(writer.Finish(60s));
  EXPECT_EQ(gate->Written(),
            (std::vector<std::string>{"game 1, move 1", "game 1, move 3", "game 2, move 2"}));
  EXPECT_EQ(gate->MostAtOnce(), 1);
}

TEST(LatestWriter, AWriterGoesWithoutWaitingForAWriteThatHangs) {
  const auto gate = std::make_shared<Gate>();
  {
    LatestWriter writer;
    writer.Put(1, gate->Writing("hangs"));
    gate->AwaitEntered(1);
    writer.Put(1, gate->Writing("dropped"));
    EXPECT_FALSE(writer.Finish(10ms));
  }  // gone while its write still hangs
  gate->Open();
  LatestWriter next;
  next.Put(1, gate->Writing("after"));
  ASSERT_TRUE(next.Finish(60s));
  gate->AwaitWritten("hangs");  // the old writer's thread, in its own time
  const std::vector<std::string> written = gate->Written();
  EXPECT_EQ(std::ranges::count(written, "after"), 1);
  EXPECT_EQ(std::ranges::count(written, "dropped"), 0);
}

}  // namespace
