// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/session.h"

#include <exception>
#include <functional>

#include "tests/fuzz/generator.h"
#include "tests/fuzz/shrink.h"
#include "toolkit/keys.h"
#include "ui/key_table.h"

namespace fuzz {

namespace {

// What the key an event presses asks for, when it is one of the table's.
std::optional<KeyCommand> CommandPressed(const Event& event) {
  // Letting a key go asks for nothing, so a command is noted once, at its press.
  if (event.kind != EventKind::Key && event.kind != EventKind::KeyDown) return std::nullopt;
  const std::optional<toolkit::TKey> key = toolkit::ParseKey(event.key);
  for (const KeyRow& row : kKeyTable) {
    if (key && key->Is(row.key, row.shift)) return row.command;
  }
  return std::nullopt;
}

// What the event asks of the records, for their checks. While the help is shown, a key only
// puts it away.
void NoteRecords(const Event& event, Window& window, Observation& before) {
  // Asked before the event is applied, as the event itself may put the help away.
  if (window.form.TeachingShown().helpShown) return;
  const std::optional<KeyCommand> command = CommandPressed(event);
  before.copying = command == KeyCommand::Copy;
  before.pasting = command == KeyCommand::Paste;
  if (!before.pasting) return;
  // Read before the paste happens. A record that cannot be read leaves pasted empty while pasting
  // is true, and that pair is what makes CheckRecords expect the message.
  Result<GameRecord> record = ReadRecord(window.backend.ClipboardText());
  if (record) before.pasted = std::move(*record);
}

// Plays events from next() until it gives none, End closes the window or a check fails.
Played Play(Window& window, const std::function<std::optional<Event>(const TForm1&)>& next) {
  window.Reset();
  Played played;
  bool marksShown = false;
  while (!window.form.Closed()) {
    const std::optional<Event> event = next(window.form);
    if (!event) break;
    // Stored before it is applied, so that the breaking event is in the list even when it throws.
    played.events.push_back(*event);
    Observation before = Observe(window.form, window.backend.Audio());
    // Counts from 1, as the event is already stored. Replaying the same list gives each event the
    // same phase, but leaving one out moves every later event to a lower phase, and so to other
    // rows of the frame.
    before.phase = played.events.size();
    before.marksShown = marksShown;
    NoteRecords(*event, window, before);
    try {
      Apply(*event, window);
      played.broken = Check(before, window.form, window.backend.Audio());
      // Runs when the first checks passed, so an earlier finding is not overwritten.
      if (!played.broken)
        played.broken = CheckRecords(before, window.form, window.backend.ClipboardText());
    } catch (const std::exception& error) {
      // Exceptions thrown by the checks land here as well as those from the event.
      played.broken = Broken{"exception", error.what()};
    }
    if (played.broken) break;
    // Uses the same before as the checks did: its cue count marks where this event's sounds start,
    // and its marksShown is the answer to keep if there were none.
    marksShown = HintMarksShown(before, window.form, window.backend.Audio());
  }
  for (const auto& request : window.backend.Audio().Requests())
    played.cues.push_back(request.label);
  return played;
}

}  // namespace

Played Replay(Window& window, const std::vector<Event>& events) {
  std::size_t next = 0;
  return Play(window, [&](const TForm1&) -> std::optional<Event> {
    if (next == events.size()) return std::nullopt;
    return events[next++];
  });
}

Played Explore(Window& window, std::uint64_t seed, std::size_t maxEvents) {
  EventGenerator generator(seed);
  std::size_t played = 0;
  return Play(window, [&](const TForm1& form) -> std::optional<Event> {
    // Compares before counting up: with maxEvents 2 the first two calls give events and the third
    // ends the play; with 0 nothing is played.
    if (played++ == maxEvents) return std::nullopt;
    return generator.Next(form);
  });
}

std::vector<Event> Shortest(Window& window, const Played& failed, std::size_t maxTries) {
  // Sequences are matched by the name of the invariant and not its detail, so a shorter one may
  // fail with other numbers or squares and still count.
  const std::string what = failed.broken ? failed.broken->what : "";
  const auto stillFails = [&](const std::vector<Event>& events) {
    const Played again = Replay(window, events);
    return again.broken && again.broken->what == what;
  };
  // The shrunk list is played once more and the events really played are returned, which drops any
  // left after the break.
  return Replay(window, Shrink(failed.events, stillFails, maxTries)).events;
}

std::string Report(const std::string& origin, const Broken& broken,
                   const std::vector<Event>& events) {
  std::string report = origin + " broke \"" + broken.what + "\": " + broken.detail +
                       "\nThe shortest sequence found, " + std::to_string(events.size()) +
                       " events (save the lines to a file and replay it with "
                       "KANDRIX_FUZZ_REPLAY=file):\n";
  for (const Event& event : events) report += ToText(event) + "\n";
  return report;
}

}  // namespace fuzz
