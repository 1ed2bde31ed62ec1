// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "protocol/engine_game.h"

namespace protocol {

// The engine over the NBoard protocol, as the NBoard window speaks to its engines: "nboard 2"
// (answered with the engine's name), "set game" with a GGF game on the line, "set depth N",
// "move F5/eval/time" for a move made, "go" (answered "=== F5"), "hint N" (answered with up to N
// "search" lines of the best moves), "ping N" (answered "pong N"). The window tells every move
// with "move" or "set game", the engine's own too. A line that does not read is answered with a
// "status" line that says why.
class NboardSession {
 public:
  explicit NboardSession(int level);

  // The lines the engine sends for one line received, each ended by a newline.
  std::string Answer(std::string_view line);

 private:
  std::string Set(std::string_view arguments);
  std::string Move(std::string_view arguments);
  std::string Go();
  std::string Hint(std::string_view arguments);

  int depth_;
  EngineGame game_;
};

}  // namespace protocol
