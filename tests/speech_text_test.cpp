// SPDX-License-Identifier: GPL-3.0-or-later
// The texts speech says, where they turn on more than one value: square names at the board's
// edges, the order legal moves are read in, winner and draw, and how each settings group says
// its choice in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/speech_text.h"

namespace {

constexpr auto kEnglish = SpeechLanguage::English;
constexpr auto kJapanese = SpeechLanguage::Japanese;

TEST(SpeechText, NamesSquaresByColumnLetterAndRowFromTheTop) {
  EXPECT_EQ(SquareName({1, 1}), "a1");
  EXPECT_EQ(SquareName({8, 1}), "h1");
  EXPECT_EQ(SquareName({1, 8}), "a8");
  EXPECT_EQ(SquareName({4, 3}), "d3");
}

// Legal moves are read row by row whatever order they come in.
TEST(SpeechText, ReadsLegalMovesRowByRow) {
  const std::vector<Square> columnOrder{{3, 4}, {4, 3}, {5, 6}, {6, 5}};
  EXPECT_EQ(LegalMovesText(kEnglish, columnOrder), "Legal moves: d3, c4, f5, e6");
  EXPECT_EQ(LegalMovesText(kJapanese, columnOrder), "うてる ばしょ: d3、c4、f5、e6");
  EXPECT_EQ(LegalMovesText(kEnglish, {}), "No legal moves");
}

TEST(SpeechText, SaysTheWinnerOrADraw) {
  struct Case {
    SpeechLanguage language;
    int black, white;
    std::string text;
  };
  const Case cases[] = {
      {kEnglish, 40, 24, "Game over. Black wins, 40 to 24"},
      {kEnglish, 10, 54, "Game over. White wins, 10 to 54"},
      {kEnglish, 32, 32, "Game over. Draw, 32 to 32"},
      {kJapanese, 10, 54, "しゅうりょう。しろの かち、10 たい 54"},
      {kJapanese, 32, 32, "しゅうりょう。ひきわけ、32 たい 32"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultText(c.language, c.black, c.white), c.text);
}

// English says the item's caption in the group's words; Japanese reads the colours and the
// opponents in kana by their place, and numbers as they are.
TEST(SpeechText, EachSettingsGroupSaysItsChoiceInItsOwnWords) {
  struct Case {
    SpeechLanguage language;
    SettingsGroup group;
    std::string item;
    int index, count;
    std::string text;
  };
  const Case cases[] = {
      {kEnglish, SettingsGroup::FirstMover, "Black", 0, 2, "Black moves first, selected, 1 of 2"},
      {kEnglish, SettingsGroup::HandicapColour, "White", 1, 2,
       "Handicap for White, selected, 2 of 2"},
      {kEnglish, SettingsGroup::HandicapCount, "3", 3, 5, "3 handicap discs, selected, 4 of 5"},
      {kEnglish, SettingsGroup::Opponent, "Computer plays White", 1, 3,
       "Opponent: Computer plays White, selected, 2 of 3"},
      {kEnglish, SettingsGroup::Level, "5", 4, 5, "Level 5, selected, 5 of 5"},
      {kJapanese, SettingsGroup::FirstMover, "白(しろ)", 1, 2,
       "せんこう しろ、せんたく、2こ ちゅう 2ばんめ"},
      {kJapanese, SettingsGroup::HandicapCount, "0", 0, 5,
       "ハンディの かず 0、せんたく、5こ ちゅう 1ばんめ"},
      {kJapanese, SettingsGroup::Opponent, "コンピュータ(黒)", 2, 3,
       "たいせん あいて コンピュータ くろ、せんたく、3こ ちゅう 3ばんめ"},
      {kJapanese, SettingsGroup::Level, "2", 1, 5, "つよさ 2、せんたく、5こ ちゅう 2ばんめ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RadioFocusText(c.language, c.group, c.item, c.index, c.count), c.text);
  }
}

TEST(SpeechText, TheLastMoveMayBeAPassOrNone) {
  EXPECT_EQ(LastMoveText(kEnglish, LastMove{cvWhite, PlayedMove::At(6, 5)}), "Last move: White f5");
  EXPECT_EQ(LastMoveText(kEnglish, LastMove{cvBlack, PlayedMove::Pass()}),
            "Last move: Black passed");
  EXPECT_EQ(LastMoveText(kJapanese, LastMove{cvBlack, PlayedMove::Pass()}),
            "さいごの て: くろ パス");
  EXPECT_EQ(LastMoveText(kEnglish, std::nullopt), "No moves yet");
}

}  // namespace
