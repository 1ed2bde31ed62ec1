// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer_player.h"

#include <algorithm>
#include <utility>

// Runs one search at a time on its own thread and passes the chosen square back through the
// poster. Think starts the search, and the task it posts calls Deliver, which checks the round
// before handing the move over.
int SearchThreads() {
  constexpr unsigned kMostThreads = 2;
  // hardware_concurrency may give 0 when the count is unknown, which becomes 1; eight cores give
  // 2.
  return int(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
}

ComputerPlayer::ComputerPlayer(Poster post)
    : post_(std::move(post)), self_(std::make_shared<ComputerPlayer*>(this)) {}

ComputerPlayer::~ComputerPlayer() { Cancel(); }

void ComputerPlayer::Think(const engine::Position& position, int level, std::uint64_t seed,
                           MoveFound onMove) {
  Cancel();
  // Taken before the search starts, so search time counts towards the pause: after 100 ms of
  // searching, 200 ms remain.
  const Clock::time_point replyAt = Clock::now() + kReplyPause;
  busy_ = true;
  const std::uint64_t round = ++round_;
  const std::weak_ptr<ComputerPlayer*> player = self_;
  thread_ = std::thread(
      [this, position, level, seed, replyAt, round, player, onMove = std::move(onMove)]() mutable {
        // Made for each search and let go at its end, with its table, which would otherwise
        // keep the pages the search wrote for the rest of the window's life.
        const int square = [&] {
          engine::Searcher searcher(kTableBytes, SearchThreads());
          return searcher.ChooseMove(position, level, seed, stop_);
        }();
        if (stop_) return;
        post_(
            [player, round, square, onMove = std::move(onMove)] {
              if (const auto alive = player.lock()) (*alive)->Deliver(round, square, onMove);
            },
            replyAt);
      });
}

void ComputerPlayer::Cancel() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  stop_ = false;
  ++round_;
  busy_ = false;
}

void ComputerPlayer::Deliver(std::uint64_t round, int square, const MoveFound& onMove) {
  // A task queued before a Cancel still runs, but finds round_ raised and does nothing.
  if (round != round_ || !busy_) return;
  busy_ = false;
  onMove(square);
}
