// SPDX-License-Identifier: GPL-3.0-or-later
// The records an event hands out or takes in: a copy reads back as the game on, a bad paste is
// told on the message line.
#include <string>

#include "game/record.h"
#include "tests/fuzz/invariants.h"
#include "tests/fuzz/plain_rules.h"
#include "ui/catalogue.h"

namespace fuzz {

namespace {

// The turns a copy of the game reads back as. Where neither side can move and Pass is offered,
// the pass is the one turn left and ends the game; a record leaves out such a last pass, and
// reading it back plays it.
std::vector<PlayedMove> TurnsCopied(const TForm1& form) {
  std::vector<PlayedMove> turns = form.Session().Game().Moves();
  const Grid& board = form.Session().Game().Board();
  const bool passOffered = form.Button3->Visible() && form.Button3->Enabled();
  if (IsFinished(board) && !GameOverAt(board, passOffered)) turns.push_back(PlayedMove::Pass());
  return turns;
}

std::optional<Broken> CheckCopy(const TForm1& form, const std::string& clipboard) {
  if (form.CellSize() == 0) return std::nullopt;
  const Result<GameRecord> copied = ReadRecord(clipboard);
  if (!copied) return Broken{"copy unread", "the copy does not read back: " + copied.Error()};
  const std::vector<PlayedMove> turns = TurnsCopied(form);
  if (copied->start != form.Session().Game().Start() || copied->moves != turns)
    return Broken{"copy", "the copy reads back as another game, " +
                              std::to_string(copied->moves.size()) + " turns for " +
                              std::to_string(turns.size()) + ": " + clipboard};
  return std::nullopt;
}

// A mouse button holding a control down holds the keys back.
std::optional<Broken> CheckBadPaste(const Observation& before, const TForm1& form) {
  if (before.pasted || before.grabbed || form.Closed()) return std::nullopt;
  const std::optional<std::string> message = form.Message();
  // In the interface's language, English or Japanese.
  for (SpeechLanguage language : {SpeechLanguage::English, SpeechLanguage::Japanese}) {
    if (message && message->starts_with(Filled(Tr(language, "Cannot paste: {1}"), {""})))
      return std::nullopt;
  }
  return Broken{"paste", "a record that cannot be read is not told: " + message.value_or("")};
}

}  // namespace

std::optional<Broken> CheckRecords(const Observation& before, const TForm1& form,
                                   const std::string& clipboard) {
  if (before.copying && !before.grabbed) return CheckCopy(form, clipboard);
  if (before.pasting) return CheckBadPaste(before, form);
  return std::nullopt;
}

}  // namespace fuzz
