// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transposition.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <new>

namespace engine {
namespace {

// The data word: lower and upper bound (16 bits each), depth, move, kind (exact, then
// selective) and generation (8 bits each), from the low bits up.
std::uint64_t Pack(const TableEntry& entry, std::uint8_t generation) {
  return std::uint64_t(std::uint16_t(entry.lower)) |
         std::uint64_t(std::uint16_t(entry.upper)) << 16 |
         std::uint64_t(std::uint8_t(entry.depth)) << 32 |
         std::uint64_t(std::uint8_t(entry.move)) << 40 | std::uint64_t(entry.exact) << 48 |
         std::uint64_t(entry.selective) << 49 | std::uint64_t(generation) << 56;
}

std::uint8_t GenerationOf(std::uint64_t data) { return std::uint8_t(data >> 56); }
int DepthOf(std::uint64_t data) { return std::int8_t(data >> 32); }
bool IsExact(std::uint64_t data) { return ((data >> 48) & 1) != 0; }
bool IsSelective(std::uint64_t data) { return ((data >> 49) & 1) != 0; }
// Above every depth.
constexpr int kExactRank = 1 << 8;

TableEntry Unpack(const Position& position, std::uint64_t data) {
  return {.own = position.own,
          .other = position.other,
          .lower = std::int16_t(data),
          .upper = std::int16_t(data >> 16),
          .depth = std::int8_t(data >> 32),
          .move = std::int8_t(data >> 40),
          .exact = IsExact(data),
          .selective = IsSelective(data)};
}

// Relaxed atomic access: each word is read and written whole; the keys catch a mixed slot.
std::uint64_t Load(std::uint64_t& word) {
  return std::atomic_ref<std::uint64_t>(word).load(std::memory_order_relaxed);
}
void Save(std::uint64_t& word, std::uint64_t value) {
  std::atomic_ref<std::uint64_t>(word).store(value, std::memory_order_relaxed);
}

}  // namespace

TranspositionTable::TranspositionTable(std::size_t bytes)
    : size_(std::bit_floor(std::max<std::size_t>(bytes / sizeof(Slot), kBucketSlots))),
      // Zeroed memory from calloc is mapped lazily by the system: an unused table costs nothing.
      slots_(static_cast<Slot*>(std::calloc(size_, sizeof(Slot)))) {
  if (!slots_) throw std::bad_alloc();
}

void TranspositionTable::NewSearch() {
  if (++generation_ != 0) return;
  // The counter went round: clear the table so that no old entry looks new.
  std::memset(static_cast<void*>(slots_.get()), 0, size_ * sizeof(Slot));
  generation_ = 1;
}

TranspositionTable::Slot* TranspositionTable::BucketOf(const Position& position) const {
  // Mixes both boards with odd multipliers; the high bits of the product are well spread.
  std::uint64_t hash = position.own * 0x9E3779B97F4A7C15ULL;
  hash ^= std::rotl(position.other * 0xC2B2AE3D27D4EB4FULL, 31);
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 32;
  return &slots_[std::size_t(hash) & (size_ - kBucketSlots)];
}

bool TranspositionTable::Holds(Slot& slot, const Position& position, std::uint64_t data) {
  return (Load(slot.ownKey) ^ data) == position.own &&
         (Load(slot.otherKey) ^ data) == position.other;
}

std::optional<TableEntry> TranspositionTable::Find(const Position& position) const {
  Slot* bucket = BucketOf(position);
  for (std::size_t i = 0; i < kBucketSlots; ++i) {
    const std::uint64_t data = Load(bucket[i].data);
    if (GenerationOf(data) == generation_ && Holds(bucket[i], position, data)) {
      return Unpack(position, data);
    }
  }
  return std::nullopt;
}

// The slot holding the same position, else one of an earlier search, else the shallowest, an
// exact result counting as deeper than any heuristic one.
void TranspositionTable::Store(const TableEntry& entry) {
  const Position position{entry.own, entry.other};
  Slot* bucket = BucketOf(position);
  Slot* victim = nullptr;
  int victimRank = 0;
  for (std::size_t i = 0; i < kBucketSlots; ++i) {
    const std::uint64_t old = Load(bucket[i].data);
    const bool current = GenerationOf(old) == generation_;
    if (Holds(bucket[i], position, old)) {
      // An exact result outlasts the heuristic searches that order the exact search's moves.
      if (current && IsExact(old) && !entry.exact) return;
      // Nor does a likely result outlast a proven one.
      if (current && IsExact(old) && !IsSelective(old) && entry.selective) return;
      victim = &bucket[i];
      victimRank = -1;
      break;
    }
    if (!current) {
      victim = &bucket[i];
      victimRank = -1;
      break;
    }
    // Exact results outrank heuristic ones of any depth.
    const int rank = DepthOf(old) + (IsExact(old) ? kExactRank : 0);
    if (!victim || rank < victimRank) {
      victim = &bucket[i];
      victimRank = rank;
    }
  }
  // The heuristic searches that order the exact one are cheap to repeat; its results are not.
  if (!entry.exact && victimRank >= kExactRank) return;
  const std::uint64_t data = Pack(entry, generation_);
  Save(victim->ownKey, entry.own ^ data);
  Save(victim->otherKey, entry.other ^ data);
  Save(victim->data, data);
}

void TranspositionTable::StoreResult(const Position& position, int best, int alpha, int beta,
                                     int limit, int depth, int move, bool exact, bool selective) {
  Store({.own = position.own,
         .other = position.other,
         .lower = std::int16_t(best > alpha ? best : -limit),
         .upper = std::int16_t(best < beta ? best : limit),
         .depth = std::int8_t(depth),
         .move = std::int8_t(move),
         .exact = exact,
         .selective = selective});
}

}  // namespace engine
