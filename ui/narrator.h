// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/moves.h"
#include "game/rules.h"
#include "ui/speech_text.h"

// The focused choice of the settings panel: an item of a radio group, or a button.
struct FocusedChoice {
  std::optional<SettingsGroup> group;  // none for a button
  std::string caption;                 // the item's or the button's
  int index = 0;
  int count = 0;
  bool operator==(const FocusedChoice&) const = default;
};

// What speech follows of the window, as plain values.
struct NarratedState {
  SpeechLanguage language = SpeechLanguage::English;
  int gamesBegun = 0;  // Starts so far
  StartPosition start;
  std::vector<PlayedMove> moves;
  Disc sideToMove = cvBlack;
  bool passDue = false;  // the side to move has no move but to pass
  bool over = false;
  std::optional<Disc> computerSide;  // the colour the computer plays, if it plays
  DiscCounts counts;
  std::optional<Square> cursor;  // while the board's cursor shows
  Disc cursorCell = cvEmpty;
  bool cursorPlayable = false;
  std::optional<FocusedChoice> focus;  // while the settings panel has the focus
};

// A text to say, and whether it cuts off what is being said.
struct Narration {
  std::string text;
  bool interrupts = false;
  bool operator==(const Narration&) const = default;
};

// Tells what changed between the states it is shown, as a player who cannot see the screen needs
// to hear it: the focus moving on the settings panel, a game begun, each move with the discs it
// turned, a pass, a move taken back, whose turn it is, the result, and the cursor's square. What
// the player moves to interrupts; what the game does waits its turn.
class Narrator {
 public:
  // What to say about the changes since the last state shown; the first state is only kept.
  std::vector<Narration> Follow(const NarratedState& now);
  // The next state is only kept, as the first one is.
  void Forget() { last_.reset(); }

 private:
  void FollowGame(const NarratedState& now, std::vector<Narration>& said) const;
  std::optional<NarratedState> last_;
};
