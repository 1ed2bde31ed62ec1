// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

// Counts the nodes of one search and tells it when to give up: when another thread sets the
// stop flag, or when the node budget is spent. The flag is looked at every kPollInterval nodes.
class SearchControl {
 public:
  static constexpr std::uint64_t kPollInterval = 1024;
  static constexpr std::uint64_t kUnlimited = ~std::uint64_t{0};

  SearchControl(const std::atomic<bool>& stop, std::uint64_t nodeBudget)
      : stop_(stop), nodeBudget_(nodeBudget) {}

  // Counts one node; true once the search must end.
  bool Visit() {
    ++nodes_;
    if (nodes_ % kPollInterval == 0) {
      aborted_ = aborted_ || nodes_ >= nodeBudget_ || stop_.load(std::memory_order_relaxed);
    }
    return aborted_;
  }
  bool Aborted() const { return aborted_; }
  std::uint64_t Nodes() const { return nodes_; }

 private:
  const std::atomic<bool>& stop_;
  std::uint64_t nodeBudget_;
  std::uint64_t nodes_ = 0;
  bool aborted_ = false;
};

}  // namespace engine
