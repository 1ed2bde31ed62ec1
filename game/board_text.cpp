// SPDX-License-Identifier: GPL-3.0-or-later
// A position as text, the form kandrix-solve reads: 64 squares and the side to move.
#include <cctype>

#include "engine/bitboard.h"
#include "engine/position_text.h"
#include "game/record.h"
#include "game/record_turns.h"

namespace {

constexpr std::size_t kSquaresAndSide = engine::kSquares + 1;

Grid GridOf(engine::Bitboard black, engine::Bitboard white) {
  Grid board;
  for (int square = 0; square < engine::kSquares; ++square) {
    const engine::Bitboard bit = engine::SquareBit(square);
    const Square at = SquareOf(square);
    board(at.x, at.y) = (black & bit) ? cvBlack : (white & bit) ? cvWhite : cvEmpty;
  }
  return board;
}

}  // namespace

Result<GameRecord> ReadBoardText(std::string_view text) {
  std::string packed;
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) packed += c;
    if (packed.size() > kSquaresAndSide) break;
  }
  if (packed.size() != kSquaresAndSide) {
    return Failure{"a board text has 64 squares and the side to move, this one " +
                   std::string(packed.size() > kSquaresAndSide ? "more" : "fewer")};
  }
  const std::string line = packed.substr(0, engine::kSquares) + ' ' + packed.back();
  const engine::ParsedPosition parsed = engine::ParsePosition(line);
  // The engine's message quotes the square's character, which may be any byte.
  if (!parsed.error.empty()) return Failure{"board: " + Printable(parsed.error)};
  const bool blackToMove = packed.back() == 'X';
  const engine::Position& position = parsed.position;
  GameRecord record;
  record.start.board =
      blackToMove ? GridOf(position.own, position.other) : GridOf(position.other, position.own);
  record.start.firstMover = blackToMove ? cvBlack : cvWhite;
  if (auto failure = CheckStartBoard(record.start.board))
    return Failure{"board: " + failure->message};
  return TurnCollector(record).Finish();
}
