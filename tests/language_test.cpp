// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_fixture.h"
#include "toolkit/sound.h"

namespace {

// One row is checked twice on the same form: `read` must return `english` before the switch and
// `japanese` after it.
struct Text {
  const char* what;
  // A plain function pointer, so the lambdas in the table can't capture anything; the form comes
  // in as the argument, which lets one static table serve a window opened later.
  std::string (*read)(const TForm1&);
  const char* english;
  const char* japanese;
};

// Every text the switch rewrites, with what it reads before and after.
const Text kTexts[] = {
    {"Start", [](const TForm1& f) { return f.Button2->Caption(); }, "Start", "スタート"},
    {"End", [](const TForm1& f) { return f.Button1->Caption(); }, "End", "終わり"},
    {"Pass", [](const TForm1& f) { return f.Button3->Caption(); }, "Pass", "パス"},
    {"Hint", [](const TForm1& f) { return f.Button5->Caption(); }, "Hint", "ヒント"},
    {"first mover", [](const TForm1& f) { return f.RadioGroup1->Caption(); }, "Tip attack", "先攻"},
    {"black", [](const TForm1& f) { return f.RadioGroup1->Items[0]; }, "Black", "黒(くろ)"},
    {"white", [](const TForm1& f) { return f.RadioGroup1->Items[1]; }, "White", "白(しろ)"},
    {"handicapped", [](const TForm1& f) { return f.RadioGroup2->Caption(); }, "Handy Capped Player",
     "ハンディをつける側"},
    {"handicap black", [](const TForm1& f) { return f.RadioGroup2->Items[0]; }, "Black",
     "黒(くろ)"},
    {"handicap white", [](const TForm1& f) { return f.RadioGroup2->Items[1]; }, "White",
     "白(しろ)"},
    {"count", [](const TForm1& f) { return f.RadioGroup3->Caption(); }, "How Many Handy caps ?",
     "ハンディの数"},
    {"vs", [](const TForm1& f) { return f.TextVs(); }, " vs ", "対"},
    {"victory", [](const TForm1& f) { return f.TextVictory(); }, "Victory", "優勝"},
    {"draw", [](const TForm1& f) { return f.TextDraw(); }, "Draw", "引分"},
    {"Undo", [](const TForm1& f) { return f.Button6->Caption(); }, "Undo", "取消"},
};

}  // namespace

TEST(LanguageSwitch, RewritesEveryTextOnce) {
  GameFixture game;
  // Runs before the click, so a text that already started out in Japanese would fail here rather
  // than pass unnoticed below.
  for (const Text& text : kTexts) EXPECT_EQ(text.read(*game.form), text.english) << text.what;
  game.Click(game.form->Button4);
  for (const Text& text : kTexts) EXPECT_EQ(text.read(*game.form), text.japanese) << text.what;

  // From here on, what the switch must leave alone: the digits, the language button's own caption
  // and the window title. Undo gets a new caption but stays disabled, as no game has started.
  EXPECT_EQ(game.form->RadioGroup3->Items, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(game.form->Button4->Caption(), "Japanese");
  EXPECT_FALSE(game.form->Button6->Enabled());
  EXPECT_EQ(game.form->Caption(), "Kandrix");
}

TEST(LanguageSwitch, SoundsFirstAndTakesTheButtonAway) {
  GameFixture game;
  // Taken before the click, because the button is hidden afterwards and its old place is needed
  // for the second click.
  const toolkit::TRect button = game.form->Button4->WindowRect();
  game.Click(game.form->Button4);
  // Held by reference, so the count at the end of the test relies on Requests() handing out the
  // live list.
  const auto& requests = game.backend.Audio().Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].label, "m0wave");
  // Masking tests this one bit and ignores other flags that may be set.
  EXPECT_EQ(requests[0].flags & toolkit::SND_ASYNC, toolkit::SND_ASYNC);
  EXPECT_FALSE(game.form->Button4->Visible());
  EXPECT_FALSE(game.form->Button4->Enabled());

  // A second click where the button was reaches nothing that switches.
  const int x = (button.Left + button.Right) / 2, y = (button.Top + button.Bottom) / 2;
  EXPECT_NE(game.form->ControlAt(x, y), game.form->Button4);
  game.form->MouseDown(toolkit::mbLeft, x, y);
  game.form->MouseUp(toolkit::mbLeft, x, y);
  // Still the one request from the first click; a second run of the handler would add another
  // m0wave.
  EXPECT_EQ(requests.size(), 1u);
}

TEST(LanguageSwitch, KeepsTheChoicesWithoutRedrawingThePreview) {
  GameFixture game;
  // Index 1 is White in both of the first two groups; in the third, index 3 is the item "3".
  game.user.SelectItem(*game.form->RadioGroup1, 1);
  game.user.SelectItem(*game.form->RadioGroup2, 1);
  game.user.SelectItem(*game.form->RadioGroup3, 3);
  // A mark on the preview survives only if nothing repaints it.
  game.form->Image2->Canvas().SetPixel(1, 1, toolkit::clFuchsia);

  // The switch rewrites the items' texts, which must not disturb the chosen indexes.
  game.Click(game.form->Button4);
  EXPECT_EQ(game.form->RadioGroup1->ItemIndex, 1);
  EXPECT_EQ(game.form->RadioGroup2->ItemIndex, 1);
  EXPECT_EQ(game.form->RadioGroup3->ItemIndex, 3);
  EXPECT_EQ(game.form->Image2->Picture().Pixel(1, 1), toolkit::clFuchsia);

  game.Start();
  // Side 1 is white, matching item 1 picked in RadioGroup1.
  EXPECT_EQ(game.form->Session().Game().SideToMove(), 1)
      << "white moves first, as chosen before the switch";
  EXPECT_FALSE(game.form->Panel4->Visible());
  EXPECT_FALSE(game.form->Button4->Visible());
}
