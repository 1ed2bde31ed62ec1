// SPDX-License-Identifier: GPL-3.0-or-later
// The move list: "f5d6c3…", the squares played one after another, and the transcripts of game
// sites, "1. f5 f4 2. e3 f6 …" with "--" for a pass.
#include <algorithm>
#include <cctype>
#include <utility>

#include "game/record.h"
#include "game/record_turns.h"
#include "game/replay.h"
#include "game/text.h"

namespace {

constexpr std::string_view kDash = "--";

Failure TwoGames() { return Failure{GameText("two games were given: read one at a time")}; }

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool IsPass(std::string_view word) { return IsPassWord(word) || word == kDash; }

// The next word of a move list at the given place: a square, "pass", "PA" or "--", else the
// characters up to the next blank, for the message.
std::string_view NextWord(std::string_view text, std::size_t at) {
  const std::string_view rest = text.substr(at);
  if (rest.size() >= 4 && IsPassWord(rest.substr(0, 4))) return rest.substr(0, 4);
  if (rest.size() >= 2 && (IsPass(rest.substr(0, 2)) || ReadSquare(rest.substr(0, 2)))) {
    return rest.substr(0, 2);
  }
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  return rest.substr(0, end);
}

// A move number, "12", "12." or "12...", read up to a limit far above any game's; the place
// after it is returned in at.
int MoveNumber(std::string_view text, std::size_t& at) {
  constexpr int kLimit = 1000;
  int number = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    number = std::min(kLimit, number * 10 + (text[at] - '0'));
  }
  while (at < text.size() && (text[at] == '.' || text[at] == ':' || text[at] == ')')) ++at;
  return number;
}

bool OpensAGame(const PlayedMove& move) { return !Replay(StandardStart()).Play(move); }

}  // namespace

std::string MoveListText(const GameRecord& record) {
  std::string text;
  Replay replay(record.start);
  for (const PlayedMove& move : record.moves) {
    if (!move.IsPass()) text += MoveName(move);
    replay.Play(move);
  }
  const bool passEnds = !record.moves.empty() && record.moves.back().IsPass() && !replay.Over();
  return passEnds ? text + " pass" : text;
}

Result<GameRecord> ReadMoveList(std::string_view text) {
  TurnCollector turns{GameRecord()};
  int number = 0;
  int moveNumber = 0;       // the last move number read
  bool lineBegins = false;  // the next word is the first of a line after the first line
  for (std::size_t at = 0; at < text.size();) {
    if (IsBlank(text[at])) {
      lineBegins = lineBegins || text[at] == '\n';
      ++at;
      continue;
    }
    if (IsDigit(text[at])) {
      const int previous = std::exchange(moveNumber, MoveNumber(text, at));
      if (moveNumber == 1 && previous > 1) return TwoGames();
      continue;
    }
    const std::string_view word = NextWord(text, at);
    ++number;
    const auto where = [number](const std::string& why) {
      return Failure{Filled(GameText("move {1}: {2}"), {std::to_string(number), why})};
    };
    const std::optional<Square> square = ReadSquare(word);
    if (!square && !IsPass(word))
      return where(Filled(GameText("{1} is not a square"), {Quote(word)}));
    const PlayedMove move = square ? PlayedMove{*square} : PlayedMove::Pass();
    if (auto failure = turns.Add(move)) {
      if (lineBegins && OpensAGame(move)) return TwoGames();
      return where(failure->message);
    }
    lineBegins = false;
    at += word.size();
  }
  return turns.Finish();
}
