// SPDX-License-Identifier: GPL-3.0-or-later
// A position as text, the form kandrix-solve reads: 64 squares and the side to move; a
// problem's scored moves after it; and the server's board strings.
#include <cctype>
#include <charconv>

#include "engine/bitboard.h"
#include "engine/position_text.h"
#include "game/ggf_values.h"
#include "game/record.h"
#include "game/record_turns.h"
#include "game/text.h"

namespace {

// Turns two kinds of board text into a GameRecord holding only a start position, or into a Failure
// with a message. ReadBoardText checks and drops the scored moves, squeezes out white space and
// lets the engine parse the rest, whose two bitboards GridOf spreads over a Grid. ReadServerBoard
// leaves the parsing to ReadBoardValue. Both finish through a TurnCollector that was given no
// turns.
constexpr std::size_t kSquaresAndSide = engine::kSquares + 1;

Grid GridOf(engine::Bitboard black, engine::Bitboard white) {
  Grid board;
  for (int square = 0; square < engine::kSquares; ++square) {
    const engine::Bitboard bit = engine::SquareBit(square);
    const Square at = SquareOf(square);
    // SquareOf turns the engine's number into column and row: square 10 becomes (3, 2).
    board(at.x, at.y) = (black & bit) ? cvBlack : (white & bit) ? cvWhite : cvEmpty;
  }
  return board;
}

// "G8:+18": a square, a colon and a score.
bool IsScoredMove(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || !ReadSquare(text.substr(0, colon))) return false;
  std::string_view score = text.substr(colon + 1);
  // from_chars reads a minus sign but no plus, so "+18" must lose its sign first.
  if (score.starts_with('+')) score.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(score.data(), score.data() + score.size(), value);
  // The whole score must be used up: "18x" stops at the x and fails, and a number too large for
  // int fails through error.
  return error == std::errc() && end == score.data() + score.size() && !score.empty();
}

// Gives a view into text, not a copy; text of white space alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// The scored moves after a problem's board, "; G8:+18; H7:+12;": each must read.
std::optional<Failure> CheckScoredMoves(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find(';');
    const std::string_view scored = Trimmed(text.substr(0, end));
    // Empty pieces pass, so a closing semicolon or two in a row do no harm.
    if (!scored.empty() && !IsScoredMove(scored)) {
      return Failure{Filled(GameText("problem: {1} is no square with its score"), {Quote(scored)})};
    }
    // The last piece has no semicolon after it. Without this break, npos + 1 would wrap to 0,
    // nothing would be removed and the loop would never end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace

Result<GameRecord> ReadServerBoard(std::string_view text) {
  Result<StartPosition> start =
      ReadBoardValue(text, GameText("board: "), GameText("the server's board"));
  if (!start) return Failure{start.Error()};
  GameRecord record;
  record.start = *start;
  return TurnCollector(record).Finish();
}

Result<GameRecord> ReadBoardText(std::string_view text) {
  const std::size_t scores = text.find(';');
  if (scores != std::string_view::npos) {
    // The scores are checked but not kept: one that doesn't read fails the whole text, and the
    // record gets only the board.
    if (auto failure = CheckScoredMoves(text.substr(scores + 1))) return *failure;
    text = text.substr(0, scores);
  }
  std::string packed;
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) packed += c;
    // One character too many is enough to tell that the text is too long, so copying stops at 66
    // however much follows.
    if (packed.size() > kSquaresAndSide) break;
  }
  if (packed.size() != kSquaresAndSide) {
    return Failure{
        packed.size() > kSquaresAndSide
            ? GameText("a board text has 64 squares and the side to move, this one more")
            : GameText("a board text has 64 squares and the side to move, this one fewer")};
  }
  const std::string line = packed.substr(0, engine::kSquares) + ' ' + packed.back();
  const engine::ParsedPosition parsed = engine::ParsePosition(line);
  // The engine's message quotes the square's character, which may be any byte.
  if (!parsed.error.empty()) return Failure{GameText("board: ") + Printable(parsed.error)};
  const bool blackToMove = packed.back() == 'X';
  const engine::Position& position = parsed.position;
  GameRecord record;
  // The engine's position is relative to the mover: own holds the discs of the side to move, so
  // with White to move the two boards change places.
  record.start.board =
      blackToMove ? GridOf(position.own, position.other) : GridOf(position.other, position.own);
  record.start.firstMover = blackToMove ? cvBlack : cvWhite;
  if (auto failure = CheckStartBoard(record.start.board))
    return Failure{GameText("board: ") + failure->message};
  return TurnCollector(record).Finish();
}
