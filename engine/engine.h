// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class TranspositionTable;

// One bit per square, bit n for square n: a1 = 0, b1 = 1, … h1 = 7, a2 = 8, … h8 = 63, row by
// row from the top-left. The file is the board's column from the left, the rank its row from
// the top.
using Bitboard = std::uint64_t;

// A position as the side to move sees it.
struct Position {
  Bitboard own;    // discs of the side to move
  Bitboard other;  // discs of its opponent
};

inline constexpr int kPass = -1;
inline constexpr int kMinLevel = 1;
inline constexpr int kMaxLevel = 6;

// The computer opponent. Its transposition table is allocated at the first search, within the
// budget given here, and kept for later searches. With more than one thread, its exact solves
// search on all of them: a solve ends sooner, but its move may then differ from run to run
// among moves of equal score, and where the solve's budget ends it.
class Searcher {
 public:
  explicit Searcher(std::size_t tableBytes, int threads = 1);
  ~Searcher();
  Searcher(const Searcher&) = delete;
  Searcher& operator=(const Searcher&) = delete;

  // The square the level (kMinLevel..kMaxLevel) plays in position, or kPass when the side to
  // move has no move. With one thread, the same position, level and seed always give the same
  // move. Once stop
  // becomes true the search ends at once with the best move found so far.
  int ChooseMove(const Position& position, int level, std::uint64_t seed,
                 const std::atomic<bool>& stop);

  // The nodes the last ChooseMove visited (0 when it played without searching).
  std::uint64_t NodesSearched() const { return nodesSearched_; }

 private:
  std::size_t tableBytes_;
  int threads_;
  std::uint64_t nodesSearched_ = 0;
  std::unique_ptr<TranspositionTable> table_;
};

}  // namespace engine
