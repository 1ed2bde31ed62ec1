// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "game/opponent.h"
#include "game/record.h"

// Writes the players' names of a game against the opponent into the record: "Kandrix level 3"
// for the computer, "Player" for a person at the mouse, or the name in the record's source for
// a person who plays on a side of another program's game.
void NamePlayers(GameRecord& record, const OpponentChoice& opponent);

// The opponent of a recorded game as its names tell it: the computer at its level on the side
// whose name is the computer's, a person otherwise. The seed is 0.
OpponentChoice OpponentOf(const GameRecord& record);
