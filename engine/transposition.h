// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace engine {

// What a search learnt about a position: its score lies in [lower, upper] when searched to
// depth, and move was the best move found (kPass when none). Heuristic and exact results
// differ in `exact`; each search uses only bounds of its own kind.
struct TableEntry {
  Bitboard own = 0;
  Bitboard other = 0;
  std::int32_t lower = 0;
  std::int32_t upper = 0;
  std::int8_t depth = -1;  // -1: slot unused
  std::int8_t move = kPass;
  bool exact = false;
};

// A fixed-size, always-replace-when-deeper hash table of search results, addressed by the full
// position so that a stored result never belongs to another position.
class TranspositionTable {
 public:
  // Holds as many entries as fit in `bytes` (at least one, rounded down to a power of two).
  explicit TranspositionTable(std::size_t bytes);

  const TableEntry* Find(const Position& position) const;
  void Store(const TableEntry& entry);
  void Clear();

 private:
  std::size_t Slot(const Position& position) const;

  std::vector<TableEntry> entries_;
};

}  // namespace engine
