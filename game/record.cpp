// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/record.h"

#include <cctype>

#include "game/record_turns.h"
#include "game/replay.h"
#include "game/rules.h"

StartPosition StandardStart() { return {StartingBoard(cvBlack, 0), cvBlack}; }

GameRecord::GameRecord() : start(StandardStart()) {}

bool IsFinished(const GameRecord& record) {
  const Replay replay = ReplayMoves(record.start, record.moves);
  return replay.Played() == record.moves.size() && replay.Over();
}

std::string CopyText(const GameRecord& record) {
  return record.start == StandardStart() ? MoveListText(record) : GgfText(record);
}

namespace {

bool StartsABoardText(char c) { return c == 'X' || c == 'O' || c == '-'; }

bool StartsAMoveList(std::string_view text) {
  return ReadSquare(text.substr(0, 2)) || IsPassWord(text.substr(0, 2));
}

}  // namespace

Result<GameRecord> ReadRecord(std::string_view text) {
  if (text.size() > kMaxRecordBytes) {
    return Failure{"too large for a game record (" + std::to_string(text.size() >> 10) +
                   " KiB; at most " + std::to_string(kMaxRecordBytes >> 10) + " KiB)"};
  }
  const std::size_t start = text.find_first_not_of(" \t\r\n\v\f");
  if (start == std::string_view::npos) return Failure{"there is no game record, only blanks"};
  text.remove_prefix(start);
  if (text.starts_with("(;")) return ReadGgf(text);
  if (StartsABoardText(text[0])) return ReadBoardText(text);
  if (StartsAMoveList(text)) return ReadMoveList(text);
  return Failure{"not a game record: neither a move list, GGF nor a board"};
}
