// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/board.h"
#include "game/moves.h"

namespace protocol {

// A command line as the protocols want it read: control characters but tabs and the line's
// end dropped, tabs as spaces, anything after "#" left out.
std::string CleanLine(std::string_view line);
// The next word of the text, taken from its front; empty at its end.
std::string_view NextWord(std::string_view& text);
std::string_view Trimmed(std::string_view text);

bool IsWhole(std::string_view word);
// "+2.5", "-3", "7".
bool IsNumber(std::string_view word);
// "b", "black", "w" or "white", in any case.
std::optional<Disc> ReadColour(std::string_view word);
// A square, "a1" … "h8" in either case, or "pass" or "PA".
std::optional<PlayedMove> ReadVertex(std::string_view word);

}  // namespace protocol
