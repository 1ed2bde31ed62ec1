// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/book.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/bitboard.h"
#include "engine/position_text.h"
#include "engine/shipped_data.h"
#include "engine/symmetry.h"

namespace engine {
namespace {

// The symmetric form a position is kept in: the least of its eight, and the symmetry that
// gives it.
struct Canonical {
  Position position;
  // Passed to Symmetric, it turns the original position into this form; Inverse gives the way
  // back.
  int symmetry;
};
Canonical CanonicalOf(const Position& position) {
  // Symmetry 0 stands for the position as it is, so the search for a smaller image can start from
  // 1.
  Canonical best{position, 0};
  for (int symmetry = 1; symmetry < kSymmetries; ++symmetry) {
    const Position image = Symmetric(position, symmetry);
    // Compares own discs first, then the opponent's. The comparison is strict, so when several
    // symmetries give the same least image, the lowest-numbered one is kept.
    if (std::pair{image.own, image.other} < std::pair{best.position.own, best.position.other}) {
      best = {image, symmetry};
    }
  }
  return best;
}

int SymmetricSquare(int square, int symmetry) {
  // The square is turned as a board with a single disc, so it follows the same mapping as the
  // positions; the index of the one bit left is the new square.
  return std::countr_zero(Symmetric(SquareBit(square), symmetry));
}
// The symmetry that undoes `symmetry`.
int Inverse(int symmetry) {
  // The set bits are 0, 1, 2 and 8, the squares a1, b1, c1 and a2: a corner with arms of unequal
  // length.
  constexpr Bitboard kLopsided = 0x0000000000000107ULL;  // only the identity maps it to itself
  // Found by trial, because a quarter turn is undone by a different symmetry, not by itself.
  for (int inverse = 0; inverse < kSymmetries; ++inverse) {
    if (Symmetric(Symmetric(kLopsided, symmetry), inverse) == kLopsided) return inverse;
  }
  return 0;
}

// The character index is the square number, a1 at 0 and h8 at 63, the order in which ParseLine
// reads it back.
std::string BoardText(const Position& position) {
  std::string text(64, '-');
  for (int square = 0; square < 64; ++square) {
    if (position.own & SquareBit(square)) text[square] = 'X';
    if (position.other & SquareBit(square)) text[square] = 'O';
  }
  return text;
}

// Reads one position line; empty when sound, else what is wrong.
std::string ParseLine(std::string_view line, OpeningBook& book) {
  if (line.size() < 64) return "a position needs 64 squares";
  Position position{};
  for (int square = 0; square < 64; ++square) {
    const char cell = line[std::size_t(square)];
    if (cell == 'X')
      position.own |= SquareBit(square);
    else if (cell == 'O')
      position.other |= SquareBit(square);
    else if (cell != '-')
      return "square " + SquareName(square) + " holds '" + cell + "'";
  }
  line.remove_prefix(64);
  std::vector<BookMove> moves;
  // Moves are checked for X, the side to move, so all 64 squares must be read first.
  const Bitboard legal = LegalMoves(position);
  while (!line.empty()) {
    // Five characters are the least a move can take: a space, file, rank, colon and one character
    // of score.
    if (line.size() < 5 || line[0] != ' ' || line[3] != ':') return "a move needs the form f5:+12";
    // For f5 this is 4 * 8 + 5 = 37. The value may be out of range until the file and rank checks
    // below have passed; they come before SquareBit so that the shift stays within 64 bits.
    const int square = (line[2] - '1') * 8 + (line[1] - 'a');
    if (line[1] < 'a' || line[1] > 'h' || line[2] < '1' || line[2] > '8' ||
        !(legal & SquareBit(square))) {
      return "move " + std::string(line.substr(1, 2)) + " is not legal there";
    }
    // std::from_chars takes a minus sign but no plus, so a plus is stepped over: "+12" is read
    // from the "1".
    const char* begin = line.data() + 4 + (line[4] == '+');
    int score = 0;
    const auto [end, error] = std::from_chars(begin, line.data() + line.size(), score);
    if (error != std::errc()) return "move " + std::string(line.substr(1, 2)) + " has no score";
    moves.push_back({square, score});
    // Drops the move just read, so the next one must begin right here with its space.
    line.remove_prefix(std::size_t(end - line.data()));
  }
  if (moves.empty()) return "a position without moves";
  book.Add(position, std::move(moves));
  return "";
}

}  // namespace

// Adding a position again, in whichever of its symmetric forms, replaces the moves held for it.
void OpeningBook::Add(const Position& position, std::vector<BookMove> moves) {
  const Canonical canonical = CanonicalOf(position);
  for (BookMove& move : moves) move.square = SymmetricSquare(move.square, canonical.symmetry);
  positions_[{canonical.position.own, canonical.position.other}] = std::move(moves);
}

std::vector<BookMove> OpeningBook::MovesOf(const Position& position) const {
  const Canonical canonical = CanonicalOf(position);
  const auto found = positions_.find({canonical.position.own, canonical.position.other});
  if (found == positions_.end()) return {};
  std::vector<BookMove> moves = found->second;
  // The stored squares belong to the canonical form, so the copy is turned back to the caller's
  // orientation while the book's own entry stays unchanged.
  const int back = Inverse(canonical.symmetry);
  for (BookMove& move : moves) move.square = SymmetricSquare(move.square, back);
  return moves;
}

std::string OpeningBook::Text(std::string_view recipe) const {
  std::vector<std::string> lines;
  for (const auto& [key, moves] : positions_) {
    std::string line = BoardText({key.own, key.other});
    for (const BookMove& move : moves) {
      line += " " + SquareName(move.square) + ":" + ScoreText(move.score);
    }
    lines.push_back(line);
  }
  // The map's iteration order is unspecified; sorting makes equal books give equal text.
  std::sort(lines.begin(), lines.end());
  std::string text = "kandrix-book " + std::to_string(kVersion) + "\n";
  for (std::size_t start = 0; start < recipe.size();) {
    // A last line without a newline ends at the end of the recipe, and a final newline adds no
    // empty "# " line.
    const std::size_t end = std::min(recipe.find('\n', start), recipe.size());
    text += "# " + std::string(recipe.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

ParsedBook ParseBook(std::string_view text) {
  ParsedBook parsed;
  const std::string header = "kandrix-book " + std::to_string(OpeningBook::kVersion);
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    std::string error;
    if (number == 1) {
      if (line != header) error = "expected \"" + header + "\"";
    } else if (!line.empty() && line[0] != '#') {
      error = ParseLine(line, parsed.book);
    }
    if (!error.empty()) {
      parsed.error = "line " + std::to_string(number) + ": " + error;
      // Drops the positions read before the bad line, so a caller never gets a partly filled book
      // along with an error.
      parsed.book = {};
      return parsed;
    }
  }
  // Empty text never enters the loop, so its lacking header is reported here.
  if (number == 0) parsed.error = "line 1: expected \"" + header + "\"";
  return parsed;
}

const OpeningBook& ShippedBook() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const OpeningBook book = [] {
    const auto bytes = ShippedBookBytes();
    ParsedBook parsed = ParseBook({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "kandrix: the built-in opening book is unusable: %s\n",
                   parsed.error.c_str());
      std::abort();
    }
    // The book is a member of parsed, so without std::move the return would copy the whole map.
    return std::move(parsed.book);
  }();
  return book;
}

int BookChoice(const OpeningBook& book, const Position& position, std::uint64_t random) {
  const std::vector<BookMove> moves = book.MovesOf(position);
  // Also keeps the remainder below from dividing by zero.
  if (moves.empty()) return kPass;
  // With three moves, a random number of 10 picks index 10 % 3 = 1.
  return moves[random % moves.size()].square;
}

}  // namespace engine
