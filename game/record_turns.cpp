// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/record_turns.h"
#include "game/text.h"

#include <cctype>
#include <utility>

namespace {

// Gathers the turns a reader finds into a record that follows the rules, with the small text
// helpers for it. TurnCollector keeps a replay in step with the record's moves: Add tries each
// turn on the replay before storing it, Annotate speaks of the turn added last, and Finish closes
// the game once all turns are in.
bool SameLetters(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only text is lowered, so word has to be given in lower case.
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<Failure> CheckStartBoard(const Grid& board) {
  for (const Placement& disc : InitialDiscs) {
    // A disc changes colour but never leaves its square, so the centre stays filled; which colours
    // lie there does not matter.
    if (board(disc.square.x, disc.square.y) != cvEmpty) continue;
    return Failure{Filled(GameText("the centre square {1} is empty, which no game can leave it"),
                          {MoveName(PlayedMove{disc.square})})};
  }
  return std::nullopt;
}

std::string Printable(std::string_view text) {
  std::string shown;
  for (const char c : text) shown += c >= 0x20 && c < 0x7f ? c : '?';
  return shown;
}

std::string Quote(std::string_view text) {
  constexpr std::size_t kShown = 16;
  return '"' + Printable(text.substr(0, kShown)) + (text.size() > kShown ? "...\"" : "\"");
}

std::optional<Square> ReadSquare(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  // Columns and rows count from 1: "F5" gives column 6 and row 5.
  const int column = std::tolower(static_cast<unsigned char>(text[0])) - 'a' + 1;
  const int row = text[1] - '0';
  if (column < 1 || column > BoardSize || row < 1 || row > BoardSize) return std::nullopt;
  return Square{column, row};
}

bool IsPassWord(std::string_view text) {
  return SameLetters(text, "pass") || SameLetters(text, "pa");
}

// The replay is built from record_.start, so record_ must stay declared before replay_.
TurnCollector::TurnCollector(GameRecord record)
    : record_(std::move(record)), replay_(record_.start) {
  record_.moves.clear();
  record_.analysis.clear();
}

std::optional<Failure> TurnCollector::Add(const PlayedMove& move, std::optional<Disc> side) {
  const bool bySideToMove = !side || *side == replay_.SideToMove();
  // Play returns nothing when the turn is allowed. A refusal leaves the position as it was, so the
  // move can be tried again below.
  if (bySideToMove && !replay_.Play(move)) {
    record_.moves.push_back(move);
    return std::nullopt;
  }
  // A record may leave out the pass of a side without a move; the move after it is the other
  // side's, which a record that names sides confirms.
  const bool mayBeOtherSide = !side || *side != replay_.SideToMove();
  // When Black is stuck and the list goes on with White's move, the first try fails, the pass goes
  // in here and the move is then played as White's.
  if (!move.IsPass() && mayBeOtherSide && replay_.PassDue()) Append(PlayedMove::Pass());
  if (side && *side != replay_.SideToMove()) {
    return Failure{Filled(GameText("{1} plays {2} when {3} is to move"),
                          {SideWord(*side), MoveName(move), SideWord(replay_.SideToMove())})};
  }
  // Gives the reason for a first try that failed, or plays the move after a pass put in above.
  if (auto failure = replay_.Play(move)) return failure;
  record_.moves.push_back(move);
  return std::nullopt;
}

// Ignores what Play says, so call it only with a turn known to fit; both callers have checked that
// the pass is due.
void TurnCollector::Append(const PlayedMove& move) {
  replay_.Play(move);
  record_.moves.push_back(move);
}

void TurnCollector::Annotate(const MoveAnalysis& analysis) {
  if (record_.moves.empty()) return;
  // Turns without a finding, passes put in among them, get empty entries: a first note on the
  // third turn gives three entries, two of them empty.
  record_.analysis.resize(record_.moves.size());
  record_.analysis.back() = analysis;
}

GameRecord TurnCollector::Finish() {
  if (replay_.StuckBeforeFinalPass()) Append(PlayedMove::Pass());
  return record_;
}
