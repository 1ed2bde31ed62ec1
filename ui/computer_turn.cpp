// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turns: the session asks it for a move whenever the side it plays is to move in
// a game still on, and its answer takes the road of a click, or of a press on Pass.
#include <algorithm>

#include "engine/engine.h"
#include "ui/form1.h"

// The choices given on the command line, shown on the settings panel as if clicked there.
void TForm1::PreselectOpponent(const OpponentChoice& choice) {
  const int level = std::clamp(choice.level, engine::kMinLevel, engine::kMaxLevel);
  OpponentGroup->ItemIndex = int(choice.opponent);
  LevelGroup->ItemIndex = level - 1;
  session_.ChooseOpponent({choice.opponent, level, choice.seed});
}

void TForm1::LetComputerMove() {
  session_.LetComputerMove([this](const PlayedMove& move) { ComputerMoved(move); });
}

// The computer's answer, which the session has found still fits the game: its move played as a
// click plays one, or Pass pressed when it has none.
void TForm1::ComputerMoved(const PlayedMove& move) {
  if (move.IsPass()) return Button3Click();
  PlayMove(*move.square);
}
