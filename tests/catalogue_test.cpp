// SPDX-License-Identifier: GPL-3.0-or-later
// The texts' catalogues as the programs built here find them, in the build tree, under the C
// locale the tests run in: English is the texts as written, Japanese the Japanese catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/game_fixture.h"
#include "ui/catalogue.h"
#include "ui/review_text.h"

namespace {

constexpr auto kEnglish = SpeechLanguage::English;
constexpr auto kJapanese = SpeechLanguage::Japanese;

TEST(Catalogue, IsFoundInTheBuildTree) {
  const std::filesystem::path folder = CatalogueFolder();
  EXPECT_EQ(folder.filename(), "locale") << folder;
  EXPECT_TRUE(std::filesystem::exists(folder / "ja" / "LC_MESSAGES" / "kandrix.mo")) << folder;
}

TEST(Catalogue, EnglishIsTheTextAsWrittenAndJapaneseItsTranslation) {
  const char* text = "There is no unfinished game to continue";
  EXPECT_EQ(Tr(kEnglish, text), text) << "the very text, not a copy";
  EXPECT_STREQ(Tr(kJapanese, text), "続けられる終わっていない対局はありません");
  EXPECT_STREQ(Tr(kEnglish, text), text) << "back to English after Japanese";
  const char* unknown = "a text no catalogue holds";
  EXPECT_EQ(Tr(kJapanese, unknown), unknown);
  EXPECT_EQ(CatalogueLanguageTag(kEnglish), "en");
  EXPECT_EQ(CatalogueLanguageTag(kJapanese), "ja");
}

// One English text, written in the window and said by the voice, has two Japanese texts.
TEST(Catalogue, TheWordsSaidAreLookedUpInTheirOwnContext) {
  EXPECT_STREQ(Tr(kJapanese, "White"), "白");
  EXPECT_STREQ(TrIn(kJapanese, "spoken", "White"), "しろ");
  EXPECT_STREQ(TrIn(kEnglish, "spoken", "White"), "White");
  EXPECT_STREQ(TrIn(kJapanese, "no such context", "White"), "White");
}

TEST(Catalogue, FilledPutsTheValuesWhereThePatternSays) {
  struct Case {
    const char* pattern;
    const char* filled;
  };
  const Case cases[] = {
      {"Move {1} of {2}", "Move 23 of 60"},
      {"{2}手目 / {1}手", "60手目 / 23手"},
      {"{1}{1}", "2323"},
      {"{3} and {0} stay", "{3} and {0} stay"},
      {"{1", "{1"},
      {"{}{", "{}{"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Filled(c.pattern, {"23", "60"}), c.filled) << c.pattern;
}

// The same line of review, before and after the Japanese button, from one catalogue to the other.
TEST(Catalogue, TheReviewLineChangesLanguageWithTheInterface) {
  const game::ReviewedMove move{
      .number = 3, .total = 60, .side = cvBlack, .played = PlayedMove::At(4, 3)};
  EXPECT_EQ(ReviewLineText(kEnglish, move, "Tiger"),
            "Move 3 of 60 · Black d3 · opening: Tiger · PgUp/PgDn, End: back to the game");
  EXPECT_EQ(ReviewLineText(kJapanese, move, "Tiger"),
            "3手目 / 60手 · 黒 d3 · 定石: Tiger · PgUp/PgDn、End: 対局に戻る");
}

// The window's messages speak English, then Japanese once the button is pressed: its own, and
// the reasons the record reader gives.
TEST(Catalogue, TheWindowsMessagesFollowTheJapaneseButton) {
  GameFixture game;
  game.backend.SetClipboardText("  ");
  game.Key("R");
  EXPECT_EQ(game.form->Message(), "There is no unfinished game to continue");
  game.Key("Ctrl+V");
  EXPECT_EQ(game.form->Message(), "Cannot paste: there is no game record, only blanks");
  game.Click(game.form->Button4);
  game.Key("R");
  EXPECT_EQ(game.form->Message(), "続けられる終わっていない対局はありません");
  game.Key("Ctrl+V");
  EXPECT_EQ(game.form->Message(), "貼り付けられません: 棋譜がありません。空白だけです");
  game.backend.SetClipboardText("f5 d6 c3 d3 c4 f4 f6 f6");
  game.Key("Ctrl+V");
  EXPECT_EQ(game.form->Message(), "貼り付けられません: 8手目: f6 は 白 の打てる手ではありません");
}

}  // namespace
