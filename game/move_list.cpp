// SPDX-License-Identifier: GPL-3.0-or-later
// The move list: "f5d6c3…", the squares played one after another.
#include <cctype>

#include "game/record.h"
#include "game/record_turns.h"

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The next word of a move list at the given place: a square, "pass" or "PA", else the
// characters up to the next blank, for the message.
std::string_view NextWord(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.size() >= 4 && IsPassWord(rest.substr(0, 4))) return rest.substr(0, 4);
  if (rest.size() >= 2 && (IsPassWord(rest.substr(0, 2)) || ReadSquare(rest.substr(0, 2)))) {
    return rest.substr(0, 2);
  }
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  return rest.substr(0, end);
}

}  // namespace

std::string MoveListText(const GameRecord& record) {
  std::string text;
  for (const PlayedMove& move : record.moves) {
    if (!move.IsPass()) text += MoveName(move);
  }
  return text;
}

Result<GameRecord> ReadMoveList(std::string_view text) {
  TurnCollector turns{GameRecord()};
  int number = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (IsBlank(text[at])) {
      ++at;
      continue;
    }
    const std::string_view word = NextWord(text, at);
    ++number;
    const std::string where = "move " + std::to_string(number);
    const std::optional<Square> square = ReadSquare(word);
    if (!square && !IsPassWord(word)) {
      return Failure{where + ": " + Quote(word) + " is not a square"};
    }
    const PlayedMove move = square ? PlayedMove{*square} : PlayedMove::Pass();
    if (auto failure = turns.Add(move)) return Failure{where + ": " + failure->message};
    at += word.size();
  }
  return turns.Finish();
}
