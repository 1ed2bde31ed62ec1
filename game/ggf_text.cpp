// SPDX-License-Identifier: GPL-3.0-or-later
// Writing GGF: Kandrix's own games, and games played on from another program's record with
// that record's tags.
#include <algorithm>

#include "game/ggf_values.h"
#include "game/record.h"
#include "game/replay.h"

namespace {

// A value between brackets, with "]" and "\" written after a backslash.
std::string Escaped(std::string_view value) {
  std::string text;
  for (const char c : value) {
    if (c == ']' || c == '\\') text += '\\';
    text += c;
  }
  return text;
}

std::string PropertyText(std::string_view name, std::string_view value) {
  return std::string(name) + '[' + Escaped(value) + ']';
}

double Komi(const RecordSource& source) {
  for (const KeptProperty& property : source.properties) {
    if (property.name == "KM") return ReadNumber(property.value).value_or(0);
  }
  return 0;
}

bool KeepsType(const RecordSource& source) {
  return std::ranges::any_of(source.properties,
                             [](const KeptProperty& property) { return property.name == "TY"; });
}

// How many of the record's turns are the source's own.
std::size_t SourceTurns(const GameRecord& record) {
  const std::vector<PlayedMove>& source = record.source.turns;
  const auto [mine, theirs] = std::ranges::mismatch(record.moves, source);
  return std::size_t(mine - record.moves.begin());
}

bool Continued(const GameRecord& record) { return record.moves != record.source.turns; }

constexpr std::string_view kContinued = "continued in Kandrix";

// The source's place, which says once that Kandrix continued the game.
std::string Place(const GameRecord& record) {
  const RecordSource& source = record.source;
  if (source == RecordSource{}) return "Kandrix";
  if (!Continued(record) || source.place.ends_with(kContinued)) return source.place;
  return source.place.empty() ? std::string(kContinued)
                              : source.place + ", " + std::string(kContinued);
}

// The source's properties that stood after the given number of turns, while those are the
// source's.
std::string KeptAfter(const GameRecord& record, std::size_t turns, std::size_t sourceTurns) {
  std::string text;
  if (turns > sourceTurns) return text;
  for (const KeptProperty& property : record.source.properties) {
    if (property.afterTurn == turns) text += PropertyText(property.name, property.value);
  }
  return text;
}

// B[…] or W[…]: the square or PA, then Kandrix's analysis or the source's note.
std::string MoveText(const GameRecord& record, std::size_t turn, Disc side, bool fromSource) {
  const PlayedMove& move = record.moves[turn];
  std::string value = move.IsPass() ? "PA" : MoveName(move);
  const bool analysed = turn < record.analysis.size() && record.analysis[turn];
  if (analysed) {
    value += '/' + AnalysisValue(*record.analysis[turn]);
  } else if (fromSource && turn < record.source.moveNotes.size()) {
    value += record.source.moveNotes[turn];
  }
  return PropertyText(side == cvBlack ? "B" : "W", value);
}

}  // namespace

std::string ResultText(const GameRecord& record) {
  // The source's result stands for its own turns, a resignation's or a komi game's too.
  if (!record.source.result.empty() && !Continued(record)) return record.source.result;
  Replay replay(record.start);
  for (const PlayedMove& move : record.moves) replay.Play(move);
  if (!replay.Over()) return "?";
  return ResultValue(replay.Board(), Komi(record.source));
}

std::string GgfText(const GameRecord& record) {
  const std::size_t sourceTurns = SourceTurns(record);
  Replay replay(record.start);
  std::string moves;
  for (std::size_t turn = 0; turn < record.moves.size(); ++turn) {
    const Disc side = replay.SideToMove();
    replay.Play(record.moves[turn]);
    // The pass after the last move of a game where neither side can move is no turn of GGF's.
    const bool closingPass = record.moves[turn].IsPass() && replay.Over();
    if (!closingPass) moves += MoveText(record, turn, side, turn < sourceTurns);
    moves += KeptAfter(record, turn + 1, sourceTurns);
  }
  std::string text = "(;GM[Othello]" + PropertyText("PC", Place(record)) +
                     (record.date.empty() ? "" : PropertyText("DT", record.date)) +
                     PropertyText("PB", record.blackName) + PropertyText("PW", record.whiteName) +
                     KeptAfter(record, 0, sourceTurns) + PropertyText("RE", ResultText(record));
  if (!KeepsType(record.source)) text += "TY[8]";
  return text + PropertyText("BO", BoardValue(record.start)) + moves + ";)";
}
