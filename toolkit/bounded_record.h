// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace toolkit {

// What was asked of an output, in order: every entry, or the most recent ones when a limit is
// set, so that a long run keeps a record of bounded size.
template <typename Entry>
class BoundedRecord {
 public:
  void Add(Entry entry) {
    entries_.push_back(std::move(entry));
    ++total_;
    // The oldest are dropped in one go once twice the limit has piled up, so each entry costs
    // the same however long the run.
    if (limit_ != 0 && entries_.size() >= 2 * limit_) {
      entries_.erase(entries_.begin(), entries_.end() - std::ptrdiff_t(limit_));
    }
  }
  // The entries kept, oldest first.
  std::span<const Entry> Kept() const {
    const std::span<const Entry> all(entries_);
    return limit_ != 0 && all.size() > limit_ ? all.last(limit_) : all;
  }
  // How many entries came since the last Clear, kept or not.
  std::size_t Total() const { return total_; }
  // From now on keeps only the most recent limit entries; 0 keeps every one.
  void KeepAtMost(std::size_t limit) { limit_ = limit; }
  void Clear() {
    entries_.clear();
    total_ = 0;
  }

 private:
  std::vector<Entry> entries_;  // the kept ones, and at most limit_ older ones
  std::size_t limit_ = 0;
  std::size_t total_ = 0;
};

}  // namespace toolkit
