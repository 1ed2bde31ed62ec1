// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/invariants.h"

#include <algorithm>

#include "tests/fuzz/cue_checks.h"
#include "tests/fuzz/frame_check.h"
#include "tests/fuzz/plain_rules.h"
#include "tests/fuzz/shown.h"
#include "tests/fuzz/state_checks.h"

namespace fuzz {

// Photographs the window before an event and afterwards judges the live window against that
// picture. Observe reads the form and the count of sound requests; the phase, the marks and the
// record fields keep their defaults until the player of events sets them. Check then runs its
// tests in order and returns the first broken one, using HintMarksShown to tell the picture test
// whether marks belong on the board.
Observation Observe(const TForm1& form, const toolkit::HeadlessAudio& audio) {
  Observation seen{.board = form.Session().Game().Board(),
                   .undoBoard = form.Session().Game().Undoable().board,
                   .side = form.Session().Game().SideToMove(),
                   .undoSide = form.Session().Game().Undoable().side,
                   .shown = ShownPosition(form),
                   .cues = audio.Requests().size(),
                   .playing = form.CellSize() > 0 && form.Image1->Enabled(),
                   .over = GameOverAt(form.Session().Game().Board(),
                                      form.Button3->Visible() && form.Button3->Enabled()),
                   .grabbed = form.Grabbed() != nullptr,
                   .passOffered = form.Button3->Visible() && form.Button3->Enabled(),
                   .japaneseOffered = form.Button4->Visible() && form.Button4->Enabled(),
                   .undoOffered = form.Button6->Enabled(),
                   .soundOn = form.SoundOn()};
  return seen;
}

bool HintMarksShown(const Observation& before, const TForm1& form,
                    const toolkit::HeadlessAudio& audio) {
  if (form.Grabbed() != form.Button5 && form.KeyHeld() != form.Button5) return false;
  // With sound off Hint's cue is not there to tell its press; the session knows it then.
  if (!form.SoundOn()) return form.Session().HintShown();
  // The clamp keeps the offset within the span: with 5 cues before and 3 requests now, nothing
  // counts as heard, where an offset of 5 would be undefined.
  const auto heard = audio.Requests().subspan(std::min(before.cues, audio.Requests().size()));
  // A silent event keeps the former answer, so before.marksShown must be carried from one event to
  // the next.
  if (heard.empty()) return before.marksShown;
  return std::ranges::any_of(heard, [](const auto& request) { return request.label == "m1wave"; });
}

std::optional<Broken> Check(const Observation& before, const TForm1& form,
                            const toolkit::HeadlessAudio& audio) {
  const auto& requests = audio.Requests();
  // Must precede the span below, whose start would otherwise lie past its end.
  if (requests.size() < before.cues) return Broken{"cue", "sound requests were forgotten"};
  const std::span<const toolkit::SoundRequest> heard(requests.begin() + std::ptrdiff_t(before.cues),
                                                     requests.end());
  for (auto check : {CheckCounts, CheckPlayState, CheckComputerTurn}) {
    if (auto broken = check(form)) return broken;
  }
  if (auto broken = CheckPicture(form, HintMarksShown(before, form, audio))) return broken;
  if (auto broken = CheckFrame(form, before.phase)) return broken;
  // An event that switches sound on or off is left out too, as either side being silent is enough.
  if (!before.soundOn || !form.SoundOn()) return std::nullopt;  // nothing to hear
  return CheckCues(before, form, heard);
}

}  // namespace fuzz
