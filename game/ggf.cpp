// SPDX-License-Identifier: GPL-3.0-or-later
// Reading GGF, the game format of the online Othello servers: "(;GM[Othello]…;)", a list of
// properties, each a name of capital letters and a value in brackets.
#include <algorithm>
#include <cctype>

#include "game/ggf_scanner.h"
#include "game/ggf_values.h"
#include "game/record.h"
#include "game/record_turns.h"
#include "game/rules.h"
#include "game/text.h"

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for a negative char, which a byte beyond ASCII can
    // be.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The properties Kandrix reads into the record itself; every other one is kept as it was.
bool IsReadProperty(std::string_view name) {
  for (const std::string_view read : {"GM", "PC", "DT", "PB", "PW", "RE", "BO", "B", "W"}) {
    if (name == read) return true;
  }
  return false;
}

// The record's start, names and date from the properties that describe the game.
Result<GameRecord> ReadHeader(const std::vector<GgfProperty>& properties) {
  GameRecord record;
  for (const auto& [name, value, at] : properties) {
    if (name == "GM" && !SameLetters(value, "Othello")) {
      return Failure{Filled(GameText("GGF: the game is {1}, not Othello"), {Quote(value)})};
    }
    if (name == "TY") {
      if (auto failure = CheckGameType(value)) return *failure;
    }
    if (name == "PB") record.blackName = value;
    if (name == "PW") record.whiteName = value;
    if (name == "DT") record.date = value;
    if (name == "PC") record.source.place = value;
    if (name == "RE") record.source.result = value;
    if (name == "BO") {
      Result<StartPosition> start = ReadBoardValue(value);
      if (!start) return Failure{start.Error()};
      record.start = *start;
    }
  }
  return record;
}

// Replays the moves of the game, B[…] and W[…], with the analysis in their evaluation fields (or
// in a comment after them, as older versions wrote it); keeps the other properties where they
// stood.
Result<GameRecord> ReadTurns(GameRecord header, const std::vector<GgfProperty>& properties) {
  TurnCollector turns(std::move(header));
  std::vector<std::string> notes;
  std::vector<KeptProperty> kept;
  int number = 0;
  for (const auto& [name, value, at] : properties) {
    if (name == "B" || name == "W") ++number;
    const std::string move = std::to_string(number);
    const auto where = [&move](const std::string& why) {
      return Failure{Filled(GameText("GGF: move {1}: {2}"), {move, why})};
    };
    if (name == "B" || name == "W") {
      const std::optional<MoveValue> played = ReadMoveValue(value);
      if (!played) return where(Filled(GameText("{1} is not a square"), {Quote(value)}));
      if (auto failure = turns.Add(played->move, name == "B" ? cvBlack : cvWhite)) {
        return where(failure->message);
      }
      notes.resize(turns.Turns());
      if (const std::optional<MoveAnalysis> analysis = ReadAnalysisNote(played->note)) {
        turns.Annotate(*analysis);
      } else {
        notes.back() = played->note;
      }
      continue;
    }
    if (name == "C") {
      std::optional<Failure> failure;
      const std::optional<MoveAnalysis> analysis = ReadAnalysisComment(value, failure);
      if (failure) return where(failure->message);
      if (analysis) {
        turns.Annotate(*analysis);
        continue;
      }
    }
    if (!IsReadProperty(name) && !(name == "TY" && value == "8")) {
      kept.push_back({name, value, turns.Turns()});
    }
  }
  GameRecord record = turns.Finish();
  record.source.properties = std::move(kept);
  record.source.moveNotes = std::move(notes);
  record.source.turns = record.moves;
  return record;
}

// Leaves out of the source what Kandrix writes by itself: a result it would write too, notes
// that say nothing.
void DropWhatKandrixWrites(GameRecord& record) {
  RecordSource& source = record.source;
  GameRecord plain = record;
  plain.source.result.clear();
  if (source.result == ResultText(plain)) source.result.clear();
  if (std::ranges::all_of(source.moveNotes, [](const std::string& note) { return note.empty(); })) {
    source.moveNotes.clear();
  }
}

// Whether the source says no more than Kandrix writes itself, so that it need not be kept.
bool WrittenByKandrix(const RecordSource& source) {
  return (source.place == "Kandrix" || source.place.empty()) && source.result.empty() &&
         source.properties.empty() && source.moveNotes.empty();
}

}  // namespace

Result<GameRecord> ReadGgf(std::string_view text) {
  GgfScanner scanner(text);
  if (auto failure = scanner.Open()) return *failure;
  std::vector<GgfProperty> properties;
  std::optional<Failure> failure;
  while (std::optional<GgfProperty> property = scanner.Next(failure)) {
    properties.push_back(std::move(*property));
  }
  if (failure) return *failure;
  Result<GameRecord> header = ReadHeader(properties);
  if (!header) return header;
  Result<GameRecord> record = ReadTurns(std::move(*header), properties);
  if (!record) return record;
  DropWhatKandrixWrites(*record);
  if (WrittenByKandrix(record->source)) {
    (*record).source = {};
  } else {
    (*record).source.blackName = record->blackName;
    (*record).source.whiteName = record->whiteName;
  }
  (*record).laterGames = scanner.GamesAfter();
  return record;
}
