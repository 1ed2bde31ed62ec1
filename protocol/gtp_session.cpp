// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/gtp_session.h"

#include <charconv>

#include "engine/engine.h"
#include "game/record.h"
#include "game/record_turns.h"
#include "protocol/words.h"

namespace protocol {

// Answers a line-based text protocol: a line is split into an optional id, a command word and its
// arguments, and the word is looked up in this table to find its handler. The handler returns a
// success flag and a text, which are joined into one answer. The game, the level and the quit flag
// persist between lines. Lookup, known_command and list_commands all read this table, so a new row
// makes a command run and be reported.
const GtpSession::Command GtpSession::kCommands[] = {
    {"protocol_version", &GtpSession::ProtocolVersion},
    {"name", &GtpSession::Name},
    {"version", &GtpSession::Version},
    {"known_command", &GtpSession::KnownCommand},
    {"list_commands", &GtpSession::ListCommands},
    {"quit", &GtpSession::Quit},
    {"boardsize", &GtpSession::BoardSize},
    {"clear_board", &GtpSession::ClearBoard},
    {"komi", &GtpSession::Komi},
    {"play", &GtpSession::Play},
    {"genmove", &GtpSession::GenMove},
    {"undo", &GtpSession::Undo},
    {"showboard", &GtpSession::ShowBoard},
    {"final_score", &GtpSession::FinalScore},
    {"kandrix-level", &GtpSession::SetLevel},
    {"time_settings", &GtpSession::Clock},
    {"time_left", &GtpSession::Clock},
};

GtpSession::GtpSession(int level, std::string version)
    : level_(level), version_(std::move(version)) {}

std::string GtpSession::Answer(std::string_view line) {
  // The words cut below are views into this string, so it has to live until the handler has
  // returned.
  const std::string cleaned = CleanLine(line);
  std::string_view rest = cleaned;
  std::string_view word = NextWord(rest);
  // A line without any word gets an empty answer, not even a status mark.
  if (word.empty()) return "";
  std::string id;
  // A leading number is echoed right after the status mark: "7 name" is answered "=7 Kandrix".
  if (IsWhole(word)) {
    id = word;
    word = NextWord(rest);
  }
  // This refusal stands unless a row matches below. An id with nothing after it leaves an empty
  // word, which matches no row, so its own message survives the loop.
  Reply reply{false, "unknown command"};
  if (word.empty()) reply.text = "no command after the id";
  for (const Command& command : kCommands) {
    if (command.name == word) reply = (this->*command.run)(Trimmed(rest));
  }
  return (reply.ok ? "=" : "?") + id + (reply.text.empty() ? "" : " " + reply.text) + "\n\n";
}

GtpSession::Reply GtpSession::ProtocolVersion(std::string_view) { return {true, "2"}; }
GtpSession::Reply GtpSession::Name(std::string_view) { return {true, "Kandrix"}; }
GtpSession::Reply GtpSession::Version(std::string_view) { return {true, version_}; }

GtpSession::Reply GtpSession::KnownCommand(std::string_view arguments) {
  for (const Command& command : kCommands) {
    if (command.name == arguments) return {true, "true"};
  }
  // An unknown name is still a successful query, so the reply is marked as a success and says
  // false.
  return {true, "false"};
}

GtpSession::Reply GtpSession::ListCommands(std::string_view) {
  std::string names;
  for (const Command& command : kCommands) {
    names += (names.empty() ? "" : "\n") + std::string(command.name);
  }
  return {true, names};
}

GtpSession::Reply GtpSession::Quit(std::string_view) {
  done_ = true;
  return {true, ""};
}

GtpSession::Reply GtpSession::BoardSize(std::string_view arguments) {
  if (arguments != "8") return {false, "unacceptable size: only 8 is played"};
  return {true, ""};
}

GtpSession::Reply GtpSession::ClearBoard(std::string_view) {
  game_.Begin(StandardStart());
  return {true, ""};
}

// The value is checked for form but not stored, so it has no effect on the score.
GtpSession::Reply GtpSession::Komi(std::string_view arguments) {
  if (!IsNumber(arguments)) return {false, "syntax error: komi is a number"};
  return {true, ""};
}

// Serves both time commands and ignores their arguments; move choice is governed by the level.
GtpSession::Reply GtpSession::Clock(std::string_view) { return {true, ""}; }

GtpSession::Reply GtpSession::Play(std::string_view arguments) {
  const std::string_view colour = NextWord(arguments);
  const std::string_view vertex = NextWord(arguments);
  const std::optional<Disc> side = ReadColour(colour);
  if (!side) return {false, "syntax error: no colour " + Printable(colour.substr(0, 16))};
  const std::optional<PlayedMove> move = ReadVertex(vertex);
  // Each NextWord call takes its word off the arguments, so whatever is left here is surplus and
  // refuses the command before the game is touched.
  if (!move || !Trimmed(arguments).empty()) {
    return {false, "syntax error: no move " + Printable(vertex.substr(0, 16))};
  }
  if (auto failure = game_.Play(*side, *move)) return {false, "illegal move: " + failure->message};
  return {true, ""};
}

GtpSession::Reply GtpSession::GenMove(std::string_view arguments) {
  const std::optional<Disc> side = ReadColour(arguments);
  if (!side) return {false, "syntax error: no colour " + Printable(arguments.substr(0, 16))};
  // This pass is answered without being played, so it adds no turn for undo to take back.
  if (game_.Ended()) return {true, "pass"};
  const Replay& now = game_.Now();
  // Asking for the side not to move is allowed only when its opponent has no choice but to pass.
  const bool otherMustPass = *side != now.SideToMove() && now.PassDue();
  if (*side != now.SideToMove() && !otherMustPass) {
    return {false, "it is " + SideName(now.SideToMove()) + "'s turn"};
  }
  // The pass has to be played before the search, because Choose finds a move for whichever side
  // the game says is to move.
  if (otherMustPass) game_.Play(now.SideToMove(), PlayedMove::Pass());
  const PlayedMove move = game_.Choose(level_);
  game_.Play(*side, move);
  return {true, move.IsPass() ? "pass" : MoveName(move)};
}

GtpSession::Reply GtpSession::Undo(std::string_view) {
  if (!game_.Undo()) return {false, "cannot undo: no move was played"};
  return {true, ""};
}

// The leading line break starts the picture on a fresh line, keeping its columns clear of the
// status mark and id.
GtpSession::Reply GtpSession::ShowBoard(std::string_view) { return {true, "\n" + game_.Picture()}; }

GtpSession::Reply GtpSession::FinalScore(std::string_view) {
  const int margin = game_.BlackMargin();
  if (margin == 0) return {true, "0"};
  // The letter carries the sign, so the number is made positive: 6 becomes B+6 and -12 becomes
  // W+12.
  return {true, (margin > 0 ? "B+" : "W+") + std::to_string(std::abs(margin))};
}

GtpSession::Reply GtpSession::SetLevel(std::string_view arguments) {
  int level = 0;
  const auto [end, error] =
      std::from_chars(arguments.data(), arguments.data() + arguments.size(), level);
  // Parsing stops at the first character that does not fit, so "3x" yields 3 with the end short of
  // the text and is refused. The stored level changes only after all checks pass.
  if (error != std::errc() || end != arguments.data() + arguments.size() ||
      level < engine::kMinLevel || level > engine::kMaxLevel) {
    return {false, "the level is a whole number from 1 to 6"};
  }
  level_ = level;
  return {true, ""};
}

}  // namespace protocol
