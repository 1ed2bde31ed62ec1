// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/clipboard_texts.h"

#include <string_view>
#include <vector>

#include "game/record.h"
#include "tests/fuzz/plain_rules.h"

namespace fuzz {

namespace {

// Builds the texts that the fuzz run pastes. ClipboardText picks between a sound record, a sound
// record with a few random edits, and garbage made mostly of the characters that records use.
// Records come from the form's current game or from a random one played out with the plain rules.
// The form is only read, and the choices are drawn from the SplitMix passed in, so adding or
// moving a draw changes the texts that follow.
constexpr std::string_view kRecordBytes = "abcdefghABCDEFGH12345678 \n()[];:.-XO";

// Up to `turns` random legal turns from the standard start, passes included where due.
GameRecord RandomGame(SplitMix& random, int turns) {
  GameRecord record;
  Grid board = record.start.board;
  Disc side = record.start.firstMover;
  // May stop short of the turns asked for, once the board is finished.
  for (int turn = 0; turn < turns && !IsFinished(board); ++turn) {
    const std::vector<Square> moves = Moves(board, side);
    if (moves.empty()) {
      record.moves.push_back(PlayedMove::Pass());
    } else {
      const Square move = moves[std::size_t(random.Below(int(moves.size())))];
      board = Played(board, move.x, move.y, side);
      record.moves.push_back(PlayedMove::At(move.x, move.y));
    }
    // The turn changes after a pass as well as after a move.
    side = Opponent(side);
  }
  return record;
}

// A position as a board text reads it: a1, b1, … h8, then the side to move.
std::string BoardTextOf(const Grid& board, Disc side) {
  std::string text;
  for (int y = 1; y <= BoardSize; ++y) {
    for (int x = 1; x <= BoardSize; ++x)
      text += board(x, y) == cvBlack ? 'X' : board(x, y) == cvWhite ? 'O' : '-';
  }
  return text + (side == cvBlack ? " X" : " O");
}

std::string RandomGrid(SplitMix& random) {
  Grid board;
  // Each square is drawn on its own, so the position need not be one that play could reach.
  ForEachSquare([&](int x, int y) { board(x, y) = Disc(random.Below(3)); });
  return BoardTextOf(board, Disc(random.Below(2)));
}

std::string GoodRecord(SplitMix& random, const TForm1& form) {
  const std::optional<GameRecord> current = form.Session().Record();
  // The chance is drawn only if there is a record, so the form's state also affects which numbers
  // are used up.
  if (current && random.Chance(25))
    return random.Chance(50) ? CopyText(*current) : GgfText(*current);
  // A game fills at most 60 empty squares, so 70 turns leave room for passes and let some games
  // run to their end. With 0 the record has no moves.
  const GameRecord game = RandomGame(random, random.Between(0, 70));
  switch (random.Below(4)) {
    case 0:
      return MoveListText(game);
    case 1:
      return GgfText(game);
    case 2:
      return RandomGrid(random);
    default:
      return BoardTextOf(game.start.board, game.start.firstMover);
  }
}

std::string Spoiled(SplitMix& random, std::string text) {
  for (int changes = random.Between(1, 3); changes > 0; --changes) {
    // One past the last character is allowed, which lets text be added at the end and keeps an
    // empty text valid.
    const std::size_t at = std::size_t(random.Below(int(text.size()) + 1));
    switch (random.Below(4)) {
      case 0:
        text.resize(at);
        break;
      case 1:
        // There is no character to replace when the position is the end.
        if (at < text.size()) text[at] = char(random.Below(256));
        break;
      case 2:
        text.insert(at, 1, kRecordBytes[std::size_t(random.Below(int(kRecordBytes.size())))]);
        break;
      default:
        // Repeats up to 39 characters in place: "e6f4" at 2 with length 2 becomes "e6f4f4". substr
        // makes a copy first, so the text can be inserted into itself.
        text.insert(at, text.substr(at, std::size_t(random.Below(40))));
        break;
    }
  }
  return text;
}

std::string Garbage(SplitMix& random) {
  std::string text;
  const int length = random.Chance(5) ? random.Between(1000, 5000) : random.Below(120);
  // Decided once for the whole text, not for each character.
  const bool anyByte = random.Chance(30);
  for (int i = 0; i < length; ++i)
    text += anyByte ? char(random.Below(256))
                    : kRecordBytes[std::size_t(random.Below(int(kRecordBytes.size())))];
  // Starts like GGF, so that garbage also turns up behind a valid opening.
  if (random.Chance(30)) text = "(;GM[Othello]" + text;
  return text;
}

}  // namespace

std::string ClipboardText(SplitMix& random, const TForm1& form) {
  // Out of 100 rolls, 0 to 54 give a good record, 55 to 84 a spoiled one and 85 to 99 garbage.
  const int roll = random.Below(100);
  if (roll < 55) return GoodRecord(random, form);
  if (roll < 85) return Spoiled(random, GoodRecord(random, form));
  return Garbage(random);
}

}  // namespace fuzz
