// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/engine.h"

namespace engine {

// What a search learnt about a position: its score lies in [lower, upper] when searched to
// depth, and move was the best move found (kPass when none). Heuristic and exact results
// differ in `exact`; each search uses only bounds of its own kind. An entry of all zero bits is
// an unused slot.
struct TableEntry {
  Bitboard own;
  Bitboard other;
  std::int32_t lower;
  std::int32_t upper;
  std::int8_t depth;
  std::int8_t move;
  bool exact;
  std::uint8_t generation;  // of the search that stored it; 0 for an unused slot
};

// A fixed-size hash table of search results, addressed by the full position so that a stored
// result never belongs to another position. Its memory is taken from the system only as slots
// are first written.
class TranspositionTable {
 public:
  // Holds as many entries as fit in `bytes` (at least one, rounded down to a power of two).
  explicit TranspositionTable(std::size_t bytes);

  // Forgets every entry, in constant time: entries of earlier searches are no longer found.
  void NewSearch();

  const TableEntry* Find(const Position& position) const;
  // Stores entry (its generation is set here), replacing what its slot held unless that is a
  // much deeper result of the same search about another position.
  void Store(TableEntry entry);
  // Stores what a search of position within the window (alpha, beta) found: best is exact
  // inside the window, an upper bound at or below alpha and a lower bound at or above beta;
  // the other side of a bound is left open at ±limit.
  void StoreResult(const Position& position, int best, int alpha, int beta, int limit, int depth,
                   int move, bool exact);

 private:
  struct FreeMemory {
    void operator()(TableEntry* entries) const { std::free(entries); }
  };

  std::size_t Slot(const Position& position) const;

  std::size_t size_;
  std::unique_ptr<TableEntry[], FreeMemory> entries_;
  std::uint8_t generation_ = 1;
};

}  // namespace engine
