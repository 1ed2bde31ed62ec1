// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/record.h"

#include <cctype>

#include "game/ggf_scanner.h"
#include "game/record_turns.h"
#include "game/replay.h"
#include "game/rules.h"
#include "game/text.h"

// Picks the form a game record is read from or copied out in. ReadRecord cuts off a byte-order
// mark and leading blanks, then tries one test after another on the first characters and hands the
// rest to the reader of the first that holds. CopyText makes the choice for writing, and
// IsFinished replays the turns to see whether they end the game.
StartPosition StandardStart() { return {StartingBoard(cvBlack, 0), cvBlack}; }

GameRecord::GameRecord() : start(StandardStart()) {}

// Replaying stops at the first turn that does not fit, so a record with a turn too many after the
// end counts as unfinished although Over() holds.
bool IsFinished(const GameRecord& record) {
  const Replay replay = ReplayMoves(record.start, record.moves);
  return replay.Played() == record.moves.size() && replay.Over();
}

// A game of the standard start with moves is its move list; any other, one not begun by a move
// included (whose move list would be empty, which reads as nothing), is GGF.
std::string CopyText(const GameRecord& record) {
  const bool moveList = record.start == StandardStart() && !record.moves.empty();
  return moveList ? MoveListText(record) : GgfText(record);
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n\v\f";

bool StartsABoardText(char c) { return c == 'X' || c == 'O' || c == '-'; }

// "8 ---…": the size, then the server's cells.
bool StartsAServerBoard(std::string_view text) {
  // For "8 ---" blank is 1 and cell is 2; "8-" gives 1 for both and fails, as at least one blank
  // must stand between.
  const std::size_t blank = text.find_first_not_of("0123456789");
  const std::size_t cell = text.find_first_not_of(kBlanks, blank);
  return blank > 0 && blank != cell && cell != std::string_view::npos &&
         std::string_view("-*O").find(text[cell]) != std::string_view::npos;
}

bool StartsAMoveList(std::string_view text) {
  // Two characters are enough for a pass, since "pass" begins with "pa". The text must not be
  // empty, as text[0] is read.
  return ReadSquare(text.substr(0, 2)) || IsPassWord(text.substr(0, 2)) || text.starts_with("--") ||
         std::isdigit(static_cast<unsigned char>(text[0]));
}

}  // namespace

Result<GameRecord> ReadRecord(std::string_view text) {
  if (text.size() > kMaxRecordBytes) {
    return Failure{
        Filled(GameText("too large for a game record ({1} KiB; at most {2} KiB)"),
               {std::to_string(text.size() >> 10), std::to_string(kMaxRecordBytes >> 10)})};
  }
  // The mark is not among kBlanks, so the search for the first character would stop on it.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos)
    return Failure{GameText("there is no game record, only blanks")};
  text.remove_prefix(start);
  if (StartsAGgfGame(text)) return ReadGgf(text);
  // Comes before the move list, which may begin with a digit too: "8 ---" is a board, "12 f5" a
  // list.
  if (StartsAServerBoard(text)) return ReadServerBoard(text);
  if (StartsABoardText(text[0])) return ReadBoardText(text);
  if (StartsAMoveList(text)) return ReadMoveList(text);
  return Failure{GameText("not a game record: neither a move list, GGF nor a board")};
}
