// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

// A share of a parallel search that may turn out to be unneeded (cancelled), within the share
// it was split from (outer), and so on out to the whole search.
struct CancelLink {
  std::atomic<bool> cancelled{false};
  const CancelLink* outer = nullptr;
};

// Counts the nodes of one search (or of one thread's part of it) and tells it when to give up:
// when another thread sets the stop flag, when the node budget is spent, or when the share of
// work it is doing, or one around it, is cancelled. These are looked at every kPollInterval
// nodes.
class SearchControl {
 public:
  static constexpr std::uint64_t kPollInterval = 1024;
  static constexpr std::uint64_t kUnlimited = ~std::uint64_t{0};

  SearchControl(const std::atomic<bool>& stop, std::uint64_t nodeBudget)
      : stop_(stop), nodeBudget_(nodeBudget) {}

  // Counts one node; true once the search must end.
  bool Visit() {
    ++nodes_;
    if (nodes_ % kPollInterval == 0) aborted_ = aborted_ || MustEnd();
    return aborted_;
  }
  bool Aborted() const { return aborted_; }
  const std::atomic<bool>& Stop() const { return stop_; }
  std::uint64_t Nodes() const { return nodes_; }

  // The share of work now being done; giving up is decided afresh, so that leaving a cancelled
  // share lets the work around it go on.
  void SetLink(const CancelLink* link) {
    link_ = link;
    aborted_ = MustEnd();
  }
  const CancelLink* Link() const { return link_; }

  // The whole of a parallel search, which this control cancels once its own budget is spent or
  // the stop flag is set, so that the other threads end too.
  void SetWhole(CancelLink* whole) {
    whole_ = whole;
    SetLink(whole);
  }

 private:
  bool MustEnd() const {
    if (nodes_ >= nodeBudget_ || stop_.load(std::memory_order_relaxed)) {
      if (whole_) whole_->cancelled.store(true, std::memory_order_relaxed);
      return true;
    }
    for (const CancelLink* link = link_; link; link = link->outer) {
      if (link->cancelled.load(std::memory_order_relaxed)) return true;
    }
    return false;
  }

  const std::atomic<bool>& stop_;
  std::uint64_t nodeBudget_;
  std::uint64_t nodes_ = 0;
  const CancelLink* link_ = nullptr;
  CancelLink* whole_ = nullptr;
  bool aborted_ = false;
};

}  // namespace engine
