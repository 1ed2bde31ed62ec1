// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/nboard_session.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>

#include "engine/analysis.h"
#include "engine/levels.h"
#include "game/engine_position.h"
#include "game/ggf_values.h"
#include "game/record.h"
#include "game/record_turns.h"
#include "protocol/words.h"

namespace protocol {

namespace {

// Turns each line from the window into the full text of the reply, where an empty string means
// there is nothing to send. Answer cleans the line, splits off its first word and hands the rest
// to a handler. The handlers share two pieces of state: the search depth, which "set depth"
// changes, and the game, which "set game" replaces and "move" extends. "go" and "hint" read both,
// so they answer for whatever the earlier lines left there.
constexpr int kMostDepth = 60;
constexpr int kHintDepth = 10;  // hints look no further: they are to come at once
constexpr int kHintExactEmpties = 14;
// The analysis takes a stop flag; this one stays false, so a hint ends only by its own limits.
const std::atomic<bool> kNeverStop{false};

// The whole word must be digits, with at most a leading minus: "12x", "+5", an empty word and a
// number too big for int all give nothing.
std::optional<int> ReadWhole(std::string_view word, int least, int most) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < least || value > most) return std::nullopt;
  return value;
}

// The strongest level that looks no deeper than the depth asked for, the weakest at least.
int LevelFor(int depth) {
  // Starting at the lowest level gives an answer even when the depth is below that of every level.
  // The last match wins, so the result is the strongest only while stronger levels have higher
  // numbers.
  int level = engine::kMinLevel;
  for (int next = engine::kMinLevel; next <= engine::kMaxLevel; ++next) {
    if (engine::SettingsOf(next).depth <= depth) level = next;
  }
  return level;
}

std::string Status(std::string_view text) {
  return text.empty() ? "status\n" : "status " + std::string(text) + "\n";
}

std::string MoveWord(const PlayedMove& move) { return move.IsPass() ? "PA" : MoveName(move); }

}  // namespace

// Only the level's depth is kept; Go turns it back into a level, the higher one if two share that
// depth.
NboardSession::NboardSession(int level) : depth_(engine::SettingsOf(level).depth) {}

std::string NboardSession::Answer(std::string_view line) {
  // The command and its arguments are views into this string, so it has to live until the handler
  // returns.
  const std::string cleaned = CleanLine(line);
  std::string_view rest = cleaned;
  const std::string_view command = NextWord(rest);
  const std::string_view arguments = Trimmed(rest);
  if (command.empty()) return "";
  if (command == "nboard") return "set myname Kandrix\n";
  if (command == "ping") return "pong " + std::string(arguments.substr(0, 16)) + "\n";
  if (command == "set") return Set(arguments);
  if (command == "move") return Move(arguments);
  if (command == "go") return Go();
  if (command == "hint") return Hint(arguments);
  if (command == "learn") return "learned\n";
  return Status("unknown command " + Quote(command));
}

std::string NboardSession::Set(std::string_view arguments) {
  const std::string_view what = NextWord(arguments);
  const std::string_view value = Trimmed(arguments);
  if (what == "depth") {
    const std::optional<int> depth = ReadWhole(value, 1, kMostDepth);
    if (!depth) return Status("the depth is a whole number from 1 to 60");
    depth_ = *depth;
    return "";
  }
  if (what == "game") {
    const Result<GameRecord> record = ReadGgf(value);
    if (!record) return Status("cannot read the game: " + record.Error());
    game_.Begin(record->start, record->moves);
    return "";
  }
  if (what == "contempt") return "";
  return Status("cannot set " + Quote(what));
}

std::string NboardSession::Move(std::string_view arguments) {
  const std::optional<MoveValue> move = ReadMoveValue(Trimmed(arguments));
  if (!move) return Status("no move " + Quote(arguments));
  // A move of the other side after one that had to pass: the pass is made for it.
  const Replay& now = game_.Now();
  // A pass sent explicitly belongs to the side to move. Without that exception it would be
  // credited to the opponent.
  const bool passDue = now.PassDue() && !move->move.IsPass();
  const Disc side = passDue ? Opponent(now.SideToMove()) : now.SideToMove();
  if (auto failure = game_.Play(side, move->move)) {
    return Status("cannot play " + MoveName(move->move) + ": " + failure->message);
  }
  return "";
}

std::string NboardSession::Go() {
  if (game_.Ended()) return Status("the game is over");
  const PlayedMove move = game_.Choose(LevelFor(depth_));
  return Status("thinking") + "=== " + MoveWord(move) + "\n" + Status("");
}

std::string NboardSession::Hint(std::string_view arguments) {
  const std::optional<int> wanted = ReadWhole(arguments, 1, 64);
  if (!wanted) return Status("hint takes how many moves, from 1 to 64");
  if (game_.Ended()) return Status("the game is over");
  // A depth of 24 is cut to 10 here, while a depth of 4 stays 4.
  const engine::AnalysisLimits limits{.depth = std::min(depth_, kHintDepth),
                                      .exactEmpties = kHintExactEmpties,
                                      .tableBytes = std::size_t{4} << 20};
  const Replay& now = game_.Now();
  const engine::Analysis analysis =
      engine::AnalyseMoves(PositionOf(now.Board(), now.SideToMove()), limits, kNeverStop);
  std::string lines = Status("thinking");
  // Asking for 5 moves where only 3 exist gives 3 lines.
  const std::size_t shown = std::min(analysis.moves.size(), std::size_t(*wanted));
  for (std::size_t i = 0; i < shown; ++i) {
    const engine::MoveScore& scored = analysis.moves[i];
    const PlayedMove move =
        scored.move == engine::kPass ? PlayedMove::Pass() : PlayedMove{SquareOf(scored.move)};
    char eval[16];
    std::snprintf(eval, sizeof eval, "%.2f", double(scored.score));
    // An inexact pass scored -2 at depth 10 reads "search PA -2.00 0 10"; an exact score ends in
    // "100%" instead.
    lines += "search " + MoveWord(move) + " " + eval + " 0 " +
             (scored.exact ? std::string("100%") : std::to_string(limits.depth)) + "\n";
  }
  return lines + Status("");
}

}  // namespace protocol
