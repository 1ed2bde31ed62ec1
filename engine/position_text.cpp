// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/position_text.h"

#include "engine/bitboard.h"

namespace engine {
namespace {

// Converts positions between one-line text and bitboards, and names squares and scores. The text
// speaks of black and white while Position holds own and other discs, so both directions use the
// side to move to swap between them.
constexpr char kBlack = 'X';
constexpr char kWhite = 'O';
constexpr char kEmpty = '-';

}  // namespace

ParsedPosition ParsePosition(std::string_view line) {
  ParsedPosition parsed;
  // Checked first, so that the fixed indexes below stay inside the view; a trailing newline makes
  // 67 characters and is refused.
  if (line.size() != kSquares + 2) {
    parsed.error = "expected 66 characters (64 squares, a space, the side to move), got " +
                   std::to_string(line.size());
    return parsed;
  }
  if (line[kSquares] != ' ') {
    parsed.error = "expected a space after the 64 squares";
    return parsed;
  }
  const char side = line[kSquares + 1];
  if (side != kBlack && side != kWhite) {
    parsed.error = std::string("side to move must be X or O, not '") + side + "'";
    return parsed;
  }
  Bitboard black = 0, white = 0;
  for (int square = 0; square < kSquares; ++square) {
    const char cell = line[square];
    if (cell == kBlack) {
      black |= SquareBit(square);
    } else if (cell == kWhite) {
      white |= SquareBit(square);
    } else if (cell != kEmpty) {
      // The first bad cell ends the parse, and parsed.position keeps its default because it is
      // assigned only after the whole board is read.
      parsed.error = "square " + SquareName(square) + " holds '" + std::string(1, cell) +
                     "', expected X, O or -";
      return parsed;
    }
  }
  parsed.position = side == kBlack ? Position{black, white} : Position{white, black};
  return parsed;
}

std::string PositionText(const Position& position, bool blackToMove) {
  const Bitboard black = blackToMove ? position.own : position.other;
  const Bitboard white = blackToMove ? position.other : position.own;
  std::string text;
  for (int square = 0; square < kSquares; ++square) {
    const Bitboard bit = SquareBit(square);
    text += (black & bit) ? kBlack : (white & bit) ? kWhite : kEmpty;
  }
  text += ' ';
  text += blackToMove ? kBlack : kWhite;
  return text;
}

std::string SquareName(int square) {
  if (square == kPass) return "pass";
  // Square 19 has file 19 % 8 = 3 and rank 19 / 8 = 2, which gives "d3".
  return {char('a' + square % 8), char('1' + square / 8)};
}

std::string ScoreText(int score) { return (score > 0 ? "+" : "") + std::to_string(score); }

}  // namespace engine
