// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book: a position is found from any of its symmetric images with its moves turned
// the same way, damaged book text is refused with the line and the fault, and the strong levels
// play the shipped book's moves, varied by their seed.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/bitboard.h"
#include "engine/book.h"
#include "engine/position_text.h"
#include "engine/symmetry.h"
#include "tests/engine/random_positions.h"

namespace {

using engine::BookMove;
using engine::Position;
using random_positions::kStart;

const std::atomic<bool> kNeverStop{false};

std::set<std::pair<int, int>> AsSet(const std::vector<BookMove>& moves) {
  std::set<std::pair<int, int>> set;
  for (const BookMove& move : moves) set.insert({move.square, move.score});
  return set;
}

int Turned(int square, int symmetry) {
  return std::countr_zero(engine::Symmetric(engine::SquareBit(square), symmetry));
}

TEST(OpeningBook, FindsEachSymmetricImageWithItsMovesTurnedAlike) {
  // An asymmetric position (four moves in), stored as it is, then read back from its text.
  const Position position = random_positions::RandomGamePosition(56, 3);
  std::vector<BookMove> moves;
  int score = 40;
  for (engine::Bitboard rest = engine::LegalMoves(position); rest; score -= 30) {
    moves.push_back({engine::PopSquare(rest), score});
  }
  engine::OpeningBook written;
  written.Add(position, moves);
  const engine::ParsedBook read = engine::ParseBook(written.Text("a recipe\non two lines"));
  ASSERT_EQ(read.error, "");
  for (const engine::OpeningBook* book : {&std::as_const(written), &read.book}) {
    for (int symmetry = 0; symmetry < engine::kSymmetries; ++symmetry) {
      std::vector<BookMove> expected = moves;
      for (BookMove& move : expected) move.square = Turned(move.square, symmetry);
      EXPECT_EQ(AsSet(book->MovesOf(engine::Symmetric(position, symmetry))), AsSet(expected))
          << symmetry;
    }
    EXPECT_TRUE(book->MovesOf(engine::AfterMove(position, moves[0].square)).empty());
  }
}

TEST(OpeningBook, DamagedTextIsRefusedWithItsLineAndFault) {
  const std::string start = "---------------------------OX------XO--------------------------- ";
  struct Damage {
    std::string text;
    std::string error;
  };
  const Damage kDamages[] = {
      {"", "line 1: expected \"kandrix-book 1\""},
      {"kandrix-book 2\n", "line 1: expected \"kandrix-book 1\""},
      {"kandrix-book 1\n# recipe\n" + start.substr(0, 40) + "\n",
       "line 3: a position needs 64 squares"},
      {"kandrix-book 1\n" + start + "d3+0\n", "line 2: a move needs the form f5:+12"},
      {"kandrix-book 1\n" + start.substr(0, 64) + " a1:+0\n", "line 2: move a1 is not legal there"},
      {"kandrix-book 1\n" + start.substr(0, 64) + " d3:xy\n", "line 2: move d3 has no score"},
      {"kandrix-book 1\n" + start.substr(0, 64) + "\n", "line 2: a position without moves"},
      {"kandrix-book 1\n" + std::string(63, '-') + "Z d3:+0\n", "line 2: square h8 holds 'Z'"},
  };
  for (const Damage& damage : kDamages) {
    const engine::ParsedBook parsed = engine::ParseBook(damage.text);
    EXPECT_EQ(parsed.error, damage.error) << damage.text;
    EXPECT_EQ(parsed.book.Size(), 0u);
  }
  // The start position's text above is sound once its moves are sound.
  EXPECT_EQ(engine::ParseBook("kandrix-book 1\n" + start + "d3:+0 c4:-5\n").error, "");
}

TEST(OpeningBook, StrongLevelsPlayItsMovesVariedByTheirSeed) {
  const std::vector<BookMove> bookMoves = engine::ShippedBook().MovesOf(kStart);
  ASSERT_GE(bookMoves.size(), 2u) << "the start position's four moves are all alike";
  std::set<int> listed;
  for (const BookMove& move : bookMoves) listed.insert(move.square);
  engine::Searcher searcher(std::size_t{4} << 20);
  for (int level = engine::kFirstBookLevel; level <= engine::kMaxLevel; ++level) {
    std::set<int> played;
    for (std::uint64_t seed = 0; seed < 24; ++seed) {
      const int move = searcher.ChooseMove(kStart, level, seed, kNeverStop);
      EXPECT_TRUE(listed.contains(move)) << engine::SquareName(move);
      EXPECT_EQ(searcher.NodesSearched(), 0u);
      played.insert(move);
    }
    EXPECT_GE(played.size(), 2u) << "level " << level;
  }
}

}  // namespace
