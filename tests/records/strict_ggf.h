// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A strict reader of GGF as the game server's published description has it, to hold what
// Kandrix writes to that description: "(;" … ";)", only the description's properties, dates as
// year.month.day_hour:minute:second.zone, results as "?" or black's signed score with an
// optional ":r", ":t" or ":s", the board as size, rows and colour to move, and moves as square
// or PA with an optional evaluation and time after slashes, each replayed: a pass only for a
// side without a move, no turn after the end. It shares no code with Kandrix's reader.
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "game/rules.h"
#include "tests/records/random_games.h"

namespace strict_ggf {

struct Game {
  std::vector<PlayedMove> moves;  // as written, passes included
  std::string result;
  bool over = false;  // neither side can move after the last
};

inline constexpr std::array<const char*, 18> kProperties{"GM", "PC", "DT", "PB", "PW", "RB",
                                                         "RW", "TI", "TB", "TW", "TY", "RE",
                                                         "BO", "B",  "W",  "KB", "KW", "KM"};

inline bool Known(const std::string& name) {
  for (const char* known : kProperties) {
    if (name == known) return true;
  }
  return false;
}

struct Reading {
  Grid board = StartingBoard(cvBlack, 0);
  Disc side = cvBlack;
  Game game;
  bool gotBoard = false;
};

inline std::optional<std::string> ReadBoard(const std::string& value, Reading& reading) {
  static const std::regex form(R"(8( [-*O]{8}){8} [*O])");
  if (!std::regex_match(value, form)) return "BO[" + value + "] is no 8 x 8 board";
  for (int i = 0; i < 64; ++i) {
    const char cell = value[std::size_t(2 + (i / 8) * 9 + i % 8)];
    reading.board(i % 8 + 1, i / 8 + 1) = cell == '*' ? cvBlack : cell == 'O' ? cvWhite : cvEmpty;
  }
  reading.side = value.back() == '*' ? cvBlack : cvWhite;
  reading.gotBoard = true;
  return std::nullopt;
}

inline bool Ended(const Grid& board) {
  return random_games::Playable(board, cvBlack).empty() &&
         random_games::Playable(board, cvWhite).empty();
}

inline std::optional<std::string> ReadMove(const std::string& name, const std::string& value,
                                           Reading& reading) {
  // The evaluation may hold more after its number, the time is a number: "d3/-2 c4 exact/1.5".
  static const std::regex form(
      R"(([a-h][1-8]|PA)(/([-+]?[0-9]+(\.[0-9]+)?[^/]*)?(/[0-9]+(\.[0-9]+)?)?)?)");
  std::smatch parts;
  if (!std::regex_match(value, parts, form)) return name + "[" + value + "] is no move";
  if ((name == "B") != (reading.side == cvBlack)) return name + "[" + value + "] out of turn";
  if (Ended(reading.board)) return name + "[" + value + "] after the end";
  const std::vector<Square> moves = random_games::Playable(reading.board, reading.side);
  const std::string move = parts[1];
  if (move == "PA") {
    if (!moves.empty()) return "a pass with a move to play";
    reading.game.moves.push_back(PlayedMove::Pass());
  } else {
    const Square square{move[0] - 'a' + 1, move[1] - '0'};
    if (std::ranges::find(moves, square) == moves.end()) return move + " is not legal";
    reading.board(square.x, square.y) = reading.side;
    FlipFrom(reading.board, square.x, square.y, reading.side, [](int, int, Disc) {});
    reading.game.moves.push_back(PlayedMove{square});
  }
  reading.side = Opponent(reading.side);
  return std::nullopt;
}

inline std::optional<std::string> ReadProperty(const std::string& name, const std::string& value,
                                               Reading& reading) {
  static const std::regex date(R"([0-9]{4}\.[0-9]{2}\.[0-9]{2}_[0-9]{2}:[0-9]{2}:[0-9]{2}\.\w+)");
  static const std::regex result(R"(\?|[-+]?[0-9]+(\.[0-9]+)?(:[rts])?)");
  static const std::regex type(R"(s?[0-9]+[a-z0-9]*)");
  if (!Known(name)) return name + " is no GGF property";
  if (name == "GM" && value != "Othello") return "GM[" + value + "]";
  if (name == "DT" && !std::regex_match(value, date)) return "DT[" + value + "]";
  if (name == "RE" && !std::regex_match(value, result)) return "RE[" + value + "]";
  if (name == "RE") reading.game.result = value;
  if (name == "TY" && !std::regex_match(value, type)) return "TY[" + value + "]";
  if (name == "BO") {
    if (!reading.game.moves.empty()) return "BO after the moves";
    return ReadBoard(value, reading);
  }
  if (name == "B" || name == "W") return ReadMove(name, value, reading);
  return std::nullopt;
}

// The game, or what breaks the description.
inline std::variant<Game, std::string> Read(const std::string& text) {
  if (!text.starts_with("(;") || !text.ends_with(";)")) return "not (; … ;)";
  Reading reading;
  bool gotGame = false;
  for (std::size_t at = 2; at < text.size() - 2;) {
    std::string name;
    while (at < text.size() && std::isupper(static_cast<unsigned char>(text[at])))
      name += text[at++];
    if (name.empty() || text[at] != '[') return "no property at " + std::to_string(at);
    std::string value;
    for (++at; at < text.size() && text[at] != ']'; ++at) {
      if (text[at] == '\\') ++at;
      value += text[at];
    }
    if (at >= text.size() - 2) return name + "[ not closed";
    ++at;
    gotGame = gotGame || name == "GM";
    if (auto broken = ReadProperty(name, value, reading)) return *broken;
  }
  if (!gotGame || !reading.gotBoard) return "no GM or BO";
  reading.game.over = Ended(reading.board);
  if (reading.game.over == (reading.game.result == "?")) return "RE[" + reading.game.result + "]";
  return reading.game;
}

}  // namespace strict_ggf
