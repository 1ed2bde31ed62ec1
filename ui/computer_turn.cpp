// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turns: it is asked for a move whenever the side it plays is to move in a game
// still on, and its answer takes the road of a click, or of a press on Pass.
#include <algorithm>

#include "engine/engine.h"
#include "game/engine_position.h"
#include "game/rules.h"
#include "ui/form1.h"

namespace {

// The opponent an item of the opponent group stands for; items follow OpponentKind's order.
OpponentKind OpponentOfItem(int item) {
  switch (item) {
    case int(OpponentKind::ComputerWhite):
      return OpponentKind::ComputerWhite;
    case int(OpponentKind::ComputerBlack):
      return OpponentKind::ComputerBlack;
    default:
      return OpponentKind::Person;
  }
}

}  // namespace

// The choices given on the command line, shown on the settings panel as if clicked there.
void TForm1::PreselectOpponent(const OpponentChoice& choice) {
  OpponentGroup->ItemIndex = int(choice.opponent);
  LevelGroup->ItemIndex = std::clamp(choice.level, engine::kMinLevel, engine::kMaxLevel) - 1;
  ChosenOpponent = choice;
}

bool TForm1::ComputerPlays(Disc side) const {
  return (ChosenOpponent.opponent == OpponentKind::ComputerWhite && side == cvWhite) ||
         (ChosenOpponent.opponent == OpponentKind::ComputerBlack && side == cvBlack);
}

// Like the other settings, the opponent is read when a game is set up.
void TForm1::TakeOpponentSettings() {
  Computer->Cancel();
  ChosenOpponent.opponent = OpponentOfItem(OpponentGroup->ItemIndex);
  ChosenOpponent.level =
      std::clamp(LevelGroup->ItemIndex + 1, engine::kMinLevel, engine::kMaxLevel);
}

// Asks the computer for its move when the side it plays is to move and the game is still on.
void TForm1::LetComputerMove() {
  const Disc side = Game.SideToMove();
  if (!ComputerPlays(side) || !Image1->Enabled() || ComputerThinking()) return;
  Computer->Think(PositionOf(Game.Board(), side), ChosenOpponent.level, ChosenOpponent.seed,
                  [this](int square) { ComputerMoved(square); });
}

// The computer's answer: its move played as a click plays one, or Pass pressed when it has none.
// An answer the rules would refuse is not played.
void TForm1::ComputerMoved(int square) {
  if (square == engine::kPass) {
    if (Button3->Visible() && Button3->Enabled()) Button3Click();
    return;
  }
  if (square < 0 || square >= BoardSize * BoardSize) return;
  const Square move = SquareOf(square);
  if (Game.IsLegal(move)) PlayMove(move, UndoSnapshot::Keep);
}
