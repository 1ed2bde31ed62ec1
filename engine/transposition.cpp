// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transposition.h"

#include <algorithm>
#include <bit>

namespace engine {

TranspositionTable::TranspositionTable(std::size_t bytes)
    : entries_(std::bit_floor(std::max<std::size_t>(bytes / sizeof(TableEntry), 1))) {}

std::size_t TranspositionTable::Slot(const Position& position) const {
  // Mixes both boards with odd multipliers; the high bits of the product are well spread.
  std::uint64_t hash = position.own * 0x9E3779B97F4A7C15ULL;
  hash ^= std::rotl(position.other * 0xC2B2AE3D27D4EB4FULL, 31);
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 32;
  return std::size_t(hash) & (entries_.size() - 1);
}

const TableEntry* TranspositionTable::Find(const Position& position) const {
  const TableEntry& entry = entries_[Slot(position)];
  if (entry.depth < 0 || entry.own != position.own || entry.other != position.other) {
    return nullptr;
  }
  return &entry;
}

void TranspositionTable::Store(const TableEntry& entry) {
  TableEntry& slot = entries_[Slot({entry.own, entry.other})];
  const bool samePosition = slot.own == entry.own && slot.other == entry.other;
  if (samePosition || slot.depth <= entry.depth + 2) slot = entry;
}

void TranspositionTable::Clear() { std::fill(entries_.begin(), entries_.end(), TableEntry{}); }

}  // namespace engine
