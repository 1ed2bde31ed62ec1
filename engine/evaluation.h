// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/engine.h"

namespace engine {

// Scores are in hundredths of a disc; a finished game scores its disc margin times kDiscValue
// plus kWinBonus towards the winner, above any estimate of a game still running.
inline constexpr int kDiscValue = 100;
inline constexpr int kWinBonus = 20000;
inline constexpr int kScoreBound = kWinBonus + 64 * kDiscValue + 1;

// Heuristic worth of a running game for the side to move.
int Evaluate(const Position& position);

// The score of a finished game in the units above.
int TerminalScore(const Position& position);

// Discs of the side to move that no sequence of moves can turn over (a sound under-estimate).
Bitboard StableDiscs(const Position& position);

}  // namespace engine
