// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace engine {

// A position written as one line: 64 characters for a1, b1, … h1, a2, … h8 (`X` black, `O`
// white, `-` empty), a space, and `X` or `O` for the side to move.
struct ParsedPosition {
  Position position{};
  std::string error;  // empty when the line is well formed
};
ParsedPosition ParsePosition(std::string_view line);

// The line for a position whose side to move plays black (blackToMove) or white.
std::string PositionText(const Position& position, bool blackToMove);

// "a1" … "h8", or "pass" for kPass.
std::string SquareName(int square);

// "+18", "-4" or "0".
std::string ScoreText(int score);

}  // namespace engine
