// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transposition.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <new>

namespace engine {
namespace {

// The data word: lower and upper bound (16 bits each), depth, move, kind and generation (8 bits
// each), from the low bits up.
std::uint64_t Pack(const TableEntry& entry, std::uint8_t generation) {
  return std::uint64_t(std::uint16_t(entry.lower)) |
         std::uint64_t(std::uint16_t(entry.upper)) << 16 |
         std::uint64_t(std::uint8_t(entry.depth)) << 32 |
         std::uint64_t(std::uint8_t(entry.move)) << 40 | std::uint64_t(entry.exact) << 48 |
         std::uint64_t(generation) << 56;
}

std::uint8_t GenerationOf(std::uint64_t data) { return std::uint8_t(data >> 56); }
int DepthOf(std::uint64_t data) { return std::int8_t(data >> 32); }

TableEntry Unpack(const Position& position, std::uint64_t data) {
  return {.own = position.own,
          .other = position.other,
          .lower = std::int16_t(data),
          .upper = std::int16_t(data >> 16),
          .depth = std::int8_t(data >> 32),
          .move = std::int8_t(data >> 40),
          .exact = ((data >> 48) & 1) != 0};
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
    : size_(std::bit_floor(std::max<std::size_t>(bytes / sizeof(Slot), 1))),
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

TranspositionTable::Slot& TranspositionTable::SlotOf(const Position& position) const {
  // Mixes both boards with odd multipliers; the high bits of the product are well spread.
  std::uint64_t hash = position.own * 0x9E3779B97F4A7C15ULL;
  hash ^= std::rotl(position.other * 0xC2B2AE3D27D4EB4FULL, 31);
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 32;
  return slots_[std::size_t(hash) & (size_ - 1)];
}

std::optional<TableEntry> TranspositionTable::Find(const Position& position) const {
  Slot& slot = SlotOf(position);
  const std::uint64_t data = Load(slot.data);
  if (GenerationOf(data) != generation_ || (Load(slot.ownKey) ^ data) != position.own ||
      (Load(slot.otherKey) ^ data) != position.other) {
    return std::nullopt;
  }
  return Unpack(position, data);
}

void TranspositionTable::Store(const TableEntry& entry) {
  Slot& slot = SlotOf({entry.own, entry.other});
  const std::uint64_t old = Load(slot.data);
  const bool sameGeneration = GenerationOf(old) == generation_;
  const bool samePosition =
      (Load(slot.ownKey) ^ old) == entry.own && (Load(slot.otherKey) ^ old) == entry.other;
  if (sameGeneration && DepthOf(old) > entry.depth + 2 && !samePosition) return;
  const std::uint64_t data = Pack(entry, generation_);
  Save(slot.ownKey, entry.own ^ data);
  Save(slot.otherKey, entry.other ^ data);
  Save(slot.data, data);
}

void TranspositionTable::StoreResult(const Position& position, int best, int alpha, int beta,
                                     int limit, int depth, int move, bool exact) {
  Store({.own = position.own,
         .other = position.other,
         .lower = std::int16_t(best > alpha ? best : -limit),
         .upper = std::int16_t(best < beta ? best : limit),
         .depth = std::int8_t(depth),
         .move = std::int8_t(move),
         .exact = exact});
}

}  // namespace engine
