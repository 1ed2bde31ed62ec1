// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/review_facts.h"
#include "ui/speech_text.h"

// What review says of the move looked at, on screen and by ear, as plain functions of the move
// and the game's opening. A score that is only the search's estimate is worded as one.

// The review line at the foot of the window: "Move 23 of 62 · Black f2 · lost 18 (exact) · best
// h5 · PgUp/PgDn, End: back to the game"; the start of the game when there is no move.
std::string ReviewLineText(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                           std::string_view opening);

// The same, spoken: "Move 23 of 62. Black f2, lost 18; best h5".
std::string ReviewSpeechText(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                             std::string_view opening);
