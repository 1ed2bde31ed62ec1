// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transposition.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <type_traits>

namespace engine {

static_assert(std::is_trivially_copyable_v<TableEntry>);

TranspositionTable::TranspositionTable(std::size_t bytes)
    : size_(std::bit_floor(std::max<std::size_t>(bytes / sizeof(TableEntry), 1))),
      // Zeroed memory from calloc is mapped lazily by the system: an unused table costs nothing.
      entries_(static_cast<TableEntry*>(std::calloc(size_, sizeof(TableEntry)))) {
  if (!entries_) throw std::bad_alloc();
}

void TranspositionTable::NewSearch() {
  if (++generation_ != 0) return;
  // The counter went round: clear the table so that no old entry looks new.
  std::memset(static_cast<void*>(entries_.get()), 0, size_ * sizeof(TableEntry));
  generation_ = 1;
}

std::size_t TranspositionTable::Slot(const Position& position) const {
  // Mixes both boards with odd multipliers; the high bits of the product are well spread.
  std::uint64_t hash = position.own * 0x9E3779B97F4A7C15ULL;
  hash ^= std::rotl(position.other * 0xC2B2AE3D27D4EB4FULL, 31);
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 32;
  return std::size_t(hash) & (size_ - 1);
}

const TableEntry* TranspositionTable::Find(const Position& position) const {
  const TableEntry& entry = entries_[Slot(position)];
  if (entry.generation != generation_ || entry.own != position.own ||
      entry.other != position.other) {
    return nullptr;
  }
  return &entry;
}

void TranspositionTable::Store(TableEntry entry) {
  entry.generation = generation_;
  TableEntry& slot = entries_[Slot({entry.own, entry.other})];
  const bool keep = slot.generation == generation_ && slot.depth > entry.depth + 2 &&
                    (slot.own != entry.own || slot.other != entry.other);
  if (!keep) slot = entry;
}

void TranspositionTable::StoreResult(const Position& position, int best, int alpha, int beta,
                                     int limit, int depth, int move, bool exact) {
  Store({.own = position.own,
         .other = position.other,
         .lower = best > alpha ? best : -limit,
         .upper = best < beta ? best : limit,
         .depth = std::int8_t(depth),
         .move = std::int8_t(move),
         .exact = exact,
         .generation = 0});
}

}  // namespace engine
