// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/game.h"
#include "game/record.h"
#include "toolkit/headless_backend.h"
#include "ui/form1.h"

namespace fuzz {

// What the checks need to remember of the window from before an event.
struct Observation {
  Grid board;  // the game's
  Grid undoBoard;
  Disc side = cvBlack;
  Disc undoSide = cvBlack;
  game::GamePosition
      shown;             // the position on the board: the game's, or the one looked at in review
  std::size_t cues = 0;  // sound requests so far
  bool playing = false;  // a game has begun and the board takes clicks
  bool over = false;     // the game's position is final
  bool grabbed = false;  // a mouse button holds a control down
  bool passOffered = false;
  bool japaneseOffered = false;
  bool undoOffered = false;
  bool soundOn = true;      // cues are played; with sound off every event is silent
  std::size_t phase = 0;    // which rows of the frame are compared (frame_check.h)
  bool marksShown = false;  // Hint's marks, as HintMarksShown told after the event before
  // Set by the player of events: the event is a press of the copy key, or of the paste key
  // with what the clipboard held then, read as a record.
  bool copying = false;
  bool pasting = false;
  std::optional<GameRecord> pasted = std::nullopt;
};

Observation Observe(const TForm1& form, const toolkit::HeadlessAudio& audio);

// Whether Hint's marks show after an event: from the press that sounded Hint's cue (there is
// none while the computer searches), for as long as the mouse or a key holds Hint down and
// nothing else sounds (a new game, say, paints a board without them).
bool HintMarksShown(const Observation& before, const TForm1& form,
                    const toolkit::HeadlessAudio& audio);

// A broken invariant: which one, and what was seen.
struct Broken {
  std::string what;
  std::string detail;
};

// Checks the window after one event against the state before it: the two count
// captions, the board picture, the Pass offer, the end of a game, whose turn the computer
// searches in, the window's frame, and the cues heard, each of which must belong to the one
// handler the event can have run.
std::optional<Broken> Check(const Observation& before, const TForm1& form,
                            const toolkit::HeadlessAudio& audio);
// Checks what a copy put on the clipboard, and what a paste of a bad record shows.
std::optional<Broken> CheckRecords(const Observation& before, const TForm1& form,
                                   const std::string& clipboard);

}  // namespace fuzz
