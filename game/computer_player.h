// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "engine/engine.h"

// The threads a search of the computer's uses: both cores of a two-core machine, and no more.
// The exact solves of the strong levels share one position among them; the analysis of a game
// scores one move on each.
int SearchThreads();

// The computer across the board. It searches on a thread of its own, so the window goes on
// painting and taking Start and End, and hands the move found to the window's thread through
// the poster it is given, not before a short pause counted from the moment it was asked, so that
// the player sees the reply come.
class ComputerPlayer {
 public:
  using MoveFound = std::function<void(int square)>;
  using Clock = std::chrono::steady_clock;
  // Runs a task on the window's thread, not before the given time; callable from any thread.
  using Poster = std::function<void(std::function<void()> task, Clock::time_point runAt)>;

  static constexpr std::chrono::milliseconds kReplyPause{300};
  static constexpr std::size_t kTableBytes = std::size_t{16} << 20;

  explicit ComputerPlayer(Poster post);
  ~ComputerPlayer();
  ComputerPlayer(const ComputerPlayer&) = delete;
  ComputerPlayer& operator=(const ComputerPlayer&) = delete;

  // Begins a search; onMove later runs on the window's thread with the square chosen, or
  // engine::kPass, unless Cancel comes first. A search still running is cancelled.
  void Think(const engine::Position& position, int level, std::uint64_t seed, MoveFound onMove);
  // Stops a running search and waits for its thread; a move already found is dropped.
  void Cancel();
  // From Think until the move has been handed over or the search cancelled.
  bool Busy() const { return busy_; }

 private:
  void Deliver(std::uint64_t round, int square, const MoveFound& onMove);

  Poster post_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::uint64_t round_ = 0;  // counts searches; a move from an earlier one arrives stale
  bool busy_ = false;
  // Moves in the window's queue reach the player through this, or not at all once it is gone.
  std::shared_ptr<ComputerPlayer*> self_;
};
