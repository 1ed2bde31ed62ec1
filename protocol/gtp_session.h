// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "protocol/engine_game.h"

namespace protocol {

// The engine over GTP, the Go Text Protocol, as Othello windows and referees speak it: one
// command a line, optionally after a number that the answer repeats; each answer "= text" or
// "? reason", ended by an empty line. Squares are named a1 … h8 with row 1 at the top.
class GtpSession {
 public:
  GtpSession(int level, std::string version);

  // The answer to one line, with its empty line after it; nothing for a blank or comment line.
  std::string Answer(std::string_view line);
  // After quit.
  bool Done() const { return done_; }

 private:
  struct Reply {
    bool ok;
    std::string text;
  };
  struct Command {
    std::string_view name;
    Reply (GtpSession::*run)(std::string_view arguments);
  };
  static const Command kCommands[];

  Reply ProtocolVersion(std::string_view);
  Reply Name(std::string_view);
  Reply Version(std::string_view);
  Reply KnownCommand(std::string_view arguments);
  Reply ListCommands(std::string_view);
  Reply Quit(std::string_view);
  Reply BoardSize(std::string_view arguments);
  Reply ClearBoard(std::string_view);
  Reply Komi(std::string_view arguments);
  Reply Play(std::string_view arguments);
  Reply GenMove(std::string_view arguments);
  Reply Undo(std::string_view);
  Reply ShowBoard(std::string_view);
  Reply FinalScore(std::string_view);
  Reply SetLevel(std::string_view arguments);
  Reply Clock(std::string_view);

  int level_;
  std::string version_;
  EngineGame game_;
  bool done_ = false;
};

}  // namespace protocol
