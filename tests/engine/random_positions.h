// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <random>

#include "engine/bitboard.h"

namespace random_positions {

inline constexpr engine::Position kStart{.own = 0x0000000810000000ULL,
                                         .other = 0x0000001008000000ULL};

// A random legal move of a position that has one.
inline int RandomMove(const engine::Position& position, std::mt19937_64& random) {
  engine::Bitboard moves = engine::LegalMoves(position);
  for (int skip = int(random() % std::uint64_t(engine::DiscCount(moves))); skip > 0; --skip) {
    moves &= moves - 1;
  }
  return std::countr_zero(moves);
}

// The position of a game of random moves from the start once `empties` squares are left, with
// the side to move able to move; the seed picks the game. Games that end early are replaced by
// the next seed's game.
inline engine::Position RandomGamePosition(int empties, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  engine::Position position = kStart;
  while (engine::EmptyCount(position) > empties || engine::LegalMoves(position) == 0) {
    if (engine::IsGameOver(position)) {
      position = kStart;
      continue;
    }
    if (engine::LegalMoves(position) == 0) {
      position = engine::AfterPass(position);
      continue;
    }
    position = engine::AfterMove(position, RandomMove(position, random));
  }
  return position;
}

}  // namespace random_positions
