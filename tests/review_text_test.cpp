// SPDX-License-Identifier: GPL-3.0-or-later
// What review writes and says of a move, exact or estimated, in both languages.
#include "ui/review_text.h"

#include <gtest/gtest.h>

namespace {

// The move most cases share, so their texts differ only by analysis and language. Squares count
// from 1, column first: At(6, 2) is written f2 and At(8, 5) h5. Without an analysis both texts end
// the move's part at the square.
game::ReviewedMove Move23(std::optional<MoveAnalysis> analysis) {
  return {.number = 23,
          .total = 62,
          .side = cvBlack,
          .played = PlayedMove::At(6, 2),
          .analysis = analysis};
}

const MoveAnalysis kExactLoss{.best = PlayedMove::At(8, 5), .loss = 18, .exact = true};
const MoveAnalysis kEstimatedLoss{.best = PlayedMove::At(8, 5), .loss = 3, .exact = false};
// A loss of 0 although the best square, h5, is not the one played, f2: the texts must go by the
// loss, say "best move" and leave h5 out.
const MoveAnalysis kExactTie{.best = PlayedMove::At(8, 5), .loss = 0, .exact = true};

struct TextCase {
  const char* name;
  SpeechLanguage language;
  // None stands for the start of the game, before any move.
  std::optional<game::ReviewedMove> move;
  // Handed to both functions; "Tiger" becomes "opening: Tiger" in the line and "Opening Tiger" in
  // speech.
  const char* opening;
  const char* line;
  // Speech leaves out the key help and marks only estimates: a loss of 18 is "lost 18" when exact,
  // while an estimated 3 is "lost about 3, estimated".
  const char* spoken;
};

// clang-format off
const TextCase kCases[] = {
    {"ExactLoss", SpeechLanguage::English, Move23(kExactLoss), "",
     "Move 23 of 62 · Black f2 · lost 18 (exact) · best h5 · PgUp/PgDn, End: back to the game",
     "Move 23 of 62. Black f2, lost 18; best h5"},
    {"EstimatedLoss", SpeechLanguage::English, Move23(kEstimatedLoss), "",
     "Move 23 of 62 · Black f2 · lost about 3 (estimate) · best h5 · PgUp/PgDn, End: back to the game",
     "Move 23 of 62. Black f2, lost about 3, estimated; best h5"},
    {"TieNamesNoBetterMove", SpeechLanguage::English, Move23(kExactTie), "",
     "Move 23 of 62 · Black f2 · best move (exact) · PgUp/PgDn, End: back to the game",
     "Move 23 of 62. Black f2, best move"},
    {"NotAnalysedYet", SpeechLanguage::English, Move23(std::nullopt), "",
     "Move 23 of 62 · Black f2 · PgUp/PgDn, End: back to the game",
     "Move 23 of 62. Black f2"},
    {"Pass", SpeechLanguage::English,
     game::ReviewedMove{.number = 40, .total = 60, .side = cvWhite, .played = PlayedMove::Pass()}, "",
     "Move 40 of 60 · White passes · PgUp/PgDn, End: back to the game",
     "Move 40 of 60. White passes"},
    {"Opening", SpeechLanguage::English,
     game::ReviewedMove{.number = 3, .total = 60, .side = cvBlack, .played = PlayedMove::At(3, 3)}, "Tiger",
     "Move 3 of 60 · Black c3 · opening: Tiger · PgUp/PgDn, End: back to the game",
     "Move 3 of 60. Black c3. Opening Tiger"},
    {"Start", SpeechLanguage::English, std::nullopt, "",
     "Start of the game · PgUp/PgDn, End: back to the game", "Start of the game"},
    {"JapaneseExact", SpeechLanguage::Japanese, Move23(kExactLoss), "",
     "23手目 / 62手 · 黒 f2 · 18石損 (確定) · 最善 h5 · PgUp/PgDn、End: 対局に戻る",
     "ぜん62て ちゅう 23てめ。くろ f2、18まい そん、さいぜん h5"},
    {"JapaneseEstimate", SpeechLanguage::Japanese, Move23(kEstimatedLoss), "",
     "23手目 / 62手 · 黒 f2 · 約3石損 (推定) · 最善 h5 · PgUp/PgDn、End: 対局に戻る",
     "ぜん62て ちゅう 23てめ。くろ f2、やく 3まい そん、すいてい、さいぜん h5"},
};
// clang-format on

class ReviewText : public testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(ReviewText, WritesAndSaysTheMove) {
  const TextCase& c = GetParam();
  // EXPECT rather than ASSERT, so a wrong line still lets the spoken text be checked.
  EXPECT_EQ(ReviewLineText(c.language, c.move, c.opening), c.line);
  EXPECT_EQ(ReviewSpeechText(c.language, c.move, c.opening), c.spoken);
}

// The case's name ends the test's name, as in WritesAndSaysTheMove/Pass, so GoogleTest needs it
// unique and made of letters, digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewText, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
