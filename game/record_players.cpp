// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/record_players.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace {

// Turns the choice of opponent into the two players' names and back again. NamePlayers writes the
// level after this prefix and OpponentOf finds it there, so a change of the prefix makes the
// computer in records already written read as a person.
constexpr std::string_view kComputerName = "Kandrix level ";
constexpr std::string_view kPersonName = "Player";

std::string NameOf(bool computer, int level) {
  return computer ? std::string(kComputerName) + std::to_string(level) : std::string(kPersonName);
}

// The level in a computer's name; nothing for any other name.
std::optional<int> ComputerLevel(std::string_view name) {
  if (!name.starts_with(kComputerName)) return std::nullopt;
  name.remove_prefix(kComputerName.size());
  int level = 0;
  // The whole rest must be a number: "Kandrix level 3x" stops before the x, and an empty rest or a
  // number too large for int gives an error.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  // A number that parses may still be a level the engine does not have.
  if (level < engine::kMinLevel || level > engine::kMaxLevel) return std::nullopt;
  return level;
}

}  // namespace

void NamePlayers(GameRecord& record, const OpponentChoice& opponent) {
  const bool computerBlack = opponent.opponent == OpponentKind::ComputerBlack;
  const bool computerWhite = opponent.opponent == OpponentKind::ComputerWhite;
  const RecordSource& source = record.source;
  // Each side is settled by itself: a source's name stays only where a person plays, so the
  // computer's name replaces it on its own side.
  record.blackName = !computerBlack && !source.blackName.empty()
                         ? source.blackName
                         : NameOf(computerBlack, opponent.level);
  record.whiteName = !computerWhite && !source.whiteName.empty()
                         ? source.whiteName
                         : NameOf(computerWhite, opponent.level);
}

OpponentChoice OpponentOf(const GameRecord& record) {
  OpponentChoice choice;
  // White is looked at first, so a record with the computer's name on both sides gives
  // ComputerWhite. With neither, the defaults stand.
  if (const std::optional<int> level = ComputerLevel(record.whiteName)) {
    choice.opponent = OpponentKind::ComputerWhite;
    choice.level = *level;
  } else if (const std::optional<int> level = ComputerLevel(record.blackName)) {
    choice.opponent = OpponentKind::ComputerBlack;
    choice.level = *level;
  }
  return choice;
}
