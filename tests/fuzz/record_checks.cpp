// SPDX-License-Identifier: GPL-3.0-or-later
// The records an event hands out or takes in: a copy reads back as the game on, a bad paste is
// told on the message line.
#include <string>

#include "game/record.h"
#include "tests/fuzz/invariants.h"
#include "ui/catalogue.h"

namespace fuzz {

namespace {

std::optional<Broken> CheckCopy(const TForm1& form, const std::string& clipboard) {
  if (form.CellSize() == 0) return std::nullopt;
  const Result<GameRecord> copied = ReadRecord(clipboard);
  if (!copied) return Broken{"copy unread", "the copy does not read back: " + copied.Error()};
  if (copied->start != form.Session().Game().Start() ||
      copied->moves != form.Session().Game().Moves())
    return Broken{"copy", "the copy reads back as another game, " +
                              std::to_string(copied->moves.size()) + " turns for " +
                              std::to_string(form.Session().Game().Moves().size()) + ": " +
                              clipboard};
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
