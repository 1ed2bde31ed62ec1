// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/engine.h"

namespace engine {

// What a search learnt about a position: its score lies in [lower, upper] when searched to
// depth, and move was the best move found (kPass when none). Heuristic and exact results
// differ in `exact`; each search uses only bounds of its own kind. An exact result that is
// `selective` comes from a solve that cut nodes it predicted to fall outside the window: its
// bounds are likely, not proven, and only its move serves the proving solve.
struct TableEntry {
  Bitboard own;
  Bitboard other;
  std::int16_t lower;
  std::int16_t upper;
  std::int8_t depth;
  std::int8_t move;
  bool exact;
  bool selective = false;
};

// A fixed-size hash table of search results, addressed by the full position so that a stored
// result never belongs to another position. Several threads may find and store at once without
// locks: a slot's three words are written one by one, and a slot read while another thread
// wrote it fails its check and is not found. Its memory is taken from the system only as slots
// are first written.
class TranspositionTable {
 public:
  // Holds as many entries as fit in `bytes` (at least two, rounded down to a power of two).
  explicit TranspositionTable(std::size_t bytes);

  // Forgets every entry, in constant time: entries of earlier searches are no longer found.
  // No search may run meanwhile.
  void NewSearch();

  std::optional<TableEntry> Find(const Position& position) const;
  // Starts loading position's bucket into the cache, for a Find or Store soon after.
  void Prefetch(const Position& position) const { __builtin_prefetch(BucketOf(position)); }
  // Stores entry in its position's bucket of two slots, in place of an older result about the
  // same position, or else of a result of an earlier search, or else of the shallower result.
  // A heuristic result never replaces an exact one of the same search, and a selective one
  // never a proven one of the same position.
  void Store(const TableEntry& entry);
  // Stores what a search of position within the window (alpha, beta) found: best is exact
  // inside the window, an upper bound at or below alpha and a lower bound at or above beta;
  // the other side of a bound is left open at ±limit.
  void StoreResult(const Position& position, int best, int alpha, int beta, int limit, int depth,
                   int move, bool exact, bool selective = false);

 private:
  // The key words hold the position's boards each mixed with the data word, so that a slot
  // whose words come from different stores does not match. All zero bits: an unused slot.
  struct Slot {
    std::uint64_t ownKey;
    std::uint64_t otherKey;
    std::uint64_t data;  // the entry's bounds, depth, move, kind and the search's generation
  };
  struct FreeMemory {
    void operator()(Slot* slots) const { std::free(slots); }
  };

  static constexpr std::size_t kBucketSlots = 2;

  Slot* BucketOf(const Position& position) const;
  static bool Holds(Slot& slot, const Position& position, std::uint64_t data);

  std::size_t size_;
  std::unique_ptr<Slot[], FreeMemory> slots_;
  std::uint8_t generation_ = 1;
};

}  // namespace engine
