// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/coach.h"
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

// The coach's scores of the legal moves, best first: "f5 plus 4, d6 plus 2 estimated"; what is
// said while they are still being worked out.
std::string ScoresText(SpeechLanguage language, std::span<const game::CoachedMove> moves);
// The graph at the position looked at: "After move 23, Black ahead by 6, exact".
std::string ExpectedResultText(SpeechLanguage language, std::size_t ply,
                               const std::optional<game::CurvePoint>& point);
