// SPDX-License-Identifier: GPL-3.0-or-later
// The controls follow the session: each is set from what the session answers, in the order the
// course of a game sets them, and none is read back to learn where the game stands. The settings
// panel is read once, at Start, into the settings the game is set up from.
#include <algorithm>

#include "engine/engine.h"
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

Disc DiscOfItem(int item) { return item == 1 ? cvWhite : cvBlack; }

}  // namespace

void TForm1::ShowStateOfPlay() {
  const game::PassButton pass = session_.Pass();
  Button3->SetEnabled(pass.enabled);
  Button3->SetVisible(pass.shown);
  Button5->SetEnabled(session_.HintEnabled());
  Button5->SetVisible(session_.Begun());
  Button6->SetEnabled(session_.CanUndo());
  Button6->SetVisible(session_.Begun());
  Image1->SetEnabled(session_.BoardTakesMoves());
  Panel4->SetVisible(!session_.Begun());
  PlaceBoardCursor();
}

// The computer's seed is not on the panel: it stays what the command line made it.
game::StartSettings TForm1::SettingsOnPanel() const {
  return {.firstMover = DiscOfItem(RadioGroup1->ItemIndex),
          .handicapColour = DiscOfItem(RadioGroup2->ItemIndex),
          .handicapCount = RadioGroup3->ItemIndex,
          .opponent = {
              .opponent = OpponentOfItem(OpponentGroup->ItemIndex),
              .level = std::clamp(LevelGroup->ItemIndex + 1, engine::kMinLevel, engine::kMaxLevel),
              .seed = session_.Opponent().seed}};
}
