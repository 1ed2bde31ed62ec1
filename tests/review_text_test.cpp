// SPDX-License-Identifier: GPL-3.0-or-later
// What review writes and says of a move, exact or estimated, in both languages.
#include "ui/review_text.h"

#include <gtest/gtest.h>

namespace {

game::ReviewedMove Move23(std::optional<MoveAnalysis> analysis) {
  return {.number = 23,
          .total = 62,
          .side = cvBlack,
          .played = PlayedMove::At(6, 2),
          .analysis = analysis};
}

const MoveAnalysis kExactLoss{.best = PlayedMove::At(8, 5), .loss = 18, .exact = true};
const MoveAnalysis kEstimatedLoss{.best = PlayedMove::At(8, 5), .loss = 3, .exact = false};
const MoveAnalysis kExactTie{.best = PlayedMove::At(8, 5), .loss = 0, .exact = true};

struct TextCase {
  const char* name;
  SpeechLanguage language;
  std::optional<game::ReviewedMove> move;
  const char* opening;
  const char* line;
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
  EXPECT_EQ(ReviewLineText(c.language, c.move, c.opening), c.line);
  EXPECT_EQ(ReviewSpeechText(c.language, c.move, c.opening), c.spoken);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviewText, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The best line is written to its fourth move, with a sign where it goes on, and the analysis
// under way with its counts, both before the keys; the result screen's line names the keys
// while the analysis runs and once it is done.
TEST(ReviewTextExtras, WritesTheBestLineAndTheAnalysisUnderWay) {
  const std::vector<PlayedMove> longLine{PlayedMove::At(8, 5), PlayedMove::At(7, 6),
                                         PlayedMove::Pass(), PlayedMove::At(6, 7),
                                         PlayedMove::At(5, 8)};
  const std::vector<PlayedMove> shortLine{PlayedMove::At(8, 5)};
  EXPECT_EQ(ReviewLineText(SpeechLanguage::English, Move23(kExactLoss), "",
                           {.bestLine = longLine, .analysing = game::AnalysisProgress{23, 60}}),
            "Move 23 of 62 · Black f2 · lost 18 (exact) · best h5 · best line: h5 g6 pass f7 … · "
            "analysing 23/60 · PgUp/PgDn, End: back to the game");
  EXPECT_EQ(ReviewLineText(SpeechLanguage::Japanese, std::nullopt, "", {.bestLine = shortLine}),
            "対局の初め · 最善進行: h5 · PgUp/PgDn、End: 対局に戻る");
  EXPECT_EQ(ResultLineText(SpeechLanguage::English, game::AnalysisProgress{3, 81}),
            "Analysing 3/81 · M: costliest moves · PageUp: review");
  EXPECT_EQ(ResultLineText(SpeechLanguage::English, std::nullopt),
            "Analysis done · M: costliest moves · PageUp: review");
  EXPECT_EQ(ResultLineText(SpeechLanguage::Japanese, std::nullopt),
            "解析完了 · M: 損の大きい手 · PageUp: 振り返り");
}
