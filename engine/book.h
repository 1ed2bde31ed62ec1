// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"

namespace engine {

// A move of a book position and its score from deep search, in hundredths of a disc for the side
// to move.
struct BookMove {
  int square;
  int score;
};

// Positions of the first moves of a game with their good moves: every move the book's search
// scored within its margin of the best. A position is kept in one of its eight symmetric forms
// and found from any of them.
//
// Its text: the line "kandrix-book VERSION", the recipe on lines starting "#", then one line a
// position: 64 characters a1 … h8 (X the side to move, O its opponent, - empty), then its moves
// as "f5:+12" (the score in hundredths of a disc).
class OpeningBook {
 public:
  static constexpr int kVersion = 1;

  void Add(const Position& position, std::vector<BookMove> moves);
  // The book's moves for position, seen as it is; empty when the book does not hold it.
  std::vector<BookMove> MovesOf(const Position& position) const;
  std::size_t Size() const { return positions_.size(); }

  std::string Text(std::string_view recipe) const;

 private:
  struct Key {
    Bitboard own, other;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::size_t((key.own * 0x9E3779B97F4A7C15ULL) ^ (key.other * 0xD1B54A32D192ED03ULL));
    }
  };
  std::unordered_map<Key, std::vector<BookMove>, KeyHash> positions_;
};

struct ParsedBook {
  OpeningBook book;
  std::string error;  // "line N: what is wrong", empty when the text is sound
};
ParsedBook ParseBook(std::string_view text);

// The book built into the program, read at its first use; a damaged one ends the program with a
// message saying what is wrong.
const OpeningBook& ShippedBook();

// The levels from this one up play from the book.
inline constexpr int kFirstBookLevel = 4;

// The move a level playing from the book picks by its seed's random number among the book's
// moves of position, or kPass when the book does not hold the position.
int BookChoice(const OpeningBook& book, const Position& position, std::uint64_t random);

}  // namespace engine
