// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel from the keyboard: the focus and its frame, the radio groups' arrows and
// the space bar on the Japanese button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/game_fixture.h"
#include "toolkit/colour.h"

namespace {

using toolkit::TColor;
using toolkit::TRect;

// No focus gives "none" instead of a null pointer, so the tests can compare names in every state
// of the panel.
std::string FocusName(const GameFixture& game) {
  const toolkit::TControl* focused = game.form->ActiveControl();
  return focused ? focused->Name() : "none";
}

// Copied into a vector, which compares by size and content, so two pictures can go straight into
// EXPECT_EQ.
std::vector<TColor> PixelsOf(const toolkit::Bitmap& bitmap) {
  return {bitmap.Pixels().begin(), bitmap.Pixels().end()};
}

// The window pixels that differ between two frames, as their bounding rectangle.
TRect Difference(const toolkit::Bitmap& a, const toolkit::Bitmap& b) {
  // The box starts inside out, with its left edge at the width and its right at 0, so the first
  // differing pixel sets all four sides. Right and Bottom are exclusive: a single difference at
  // (5, 7) gives {5, 7, 6, 8}. Equal frames leave the box as it started. Both bitmaps must have
  // the same size.
  TRect box{a.Width(), a.Height(), 0, 0};
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
      box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
             std::max(box.Bottom, y + 1)};
    }
  }
  return box;
}

// Six controls take part, so the seventh Tab shows the step from the last back to the first.
// Shift+Tab then crosses the same boundary the other way.
TEST(SettingsKeys, TabAndShiftTabGoRoundTheSettingsInTabOrder) {
  GameFixture game;
  EXPECT_EQ(FocusName(game), "none");
  std::vector<std::string> visited;
  for (int i = 0; i < 7; ++i) {
    game.Key("Tab");
    visited.push_back(FocusName(game));
  }
  EXPECT_EQ(visited,
            (std::vector<std::string>{"RadioGroup1", "RadioGroup2", "RadioGroup3", "Button4",
                                      "OpponentGroup", "LevelGroup", "RadioGroup1"}));
  game.Key("Shift+Tab");
  EXPECT_EQ(FocusName(game), "LevelGroup");
  game.Key("Shift+Tab");
  EXPECT_EQ(FocusName(game), "OpponentGroup");
}

TEST(SettingsKeys, TheFocusFrameShowsOnlyOnceTheKeyboardMovesTheFocus) {
  GameFixture byMouse, byKey;
  byMouse.user.SelectItem(*byMouse.form->RadioGroup2, 1);
  byKey.user.SelectItem(*byKey.form->RadioGroup2, 1);
  EXPECT_EQ(FocusName(byMouse), "RadioGroup2");  // a click gives the focus, but shows nothing
  // Held by value, so later painting in the window does not change the picture compared against.
  const toolkit::Bitmap before = byKey.form->Framebuffer();

  byKey.Key("Tab");
  EXPECT_EQ(FocusName(byKey), "RadioGroup3");
  const TRect changed = Difference(before, byKey.form->Framebuffer());
  const TRect group = byKey.form->RadioGroup3->WindowRect();
  EXPECT_FALSE(changed.IsEmpty());
  // The change lies wholly inside RadioGroup3. RadioGroup2 had the focus before, and a frame round
  // it would have been erased and widened the box.
  EXPECT_TRUE(changed.Left >= group.Left && changed.Right <= group.Right &&
              changed.Top >= group.Top && changed.Bottom <= group.Bottom);
  // The frame is dotted: of two neighbouring pixels on its top edge one is the text colour.
  const int y = changed.Top, x = changed.Left;
  EXPECT_NE(byKey.WindowPixel(x, y) == toolkit::clWindowText,
            byKey.WindowPixel(x + 1, y) == toolkit::clWindowText);

  byKey.Key("Shift+Tab");
  // Compared with the picture from before the first Tab: RadioGroup2 had the focus then too, so
  // what differs now is the frame that the keyboard brings out.
  const TRect moved = Difference(before, byKey.form->Framebuffer());
  const TRect group2 = byKey.form->RadioGroup2->WindowRect();
  EXPECT_TRUE(moved.Left >= group2.Left && moved.Bottom <= group2.Bottom);
}

// A row gives the group by name, the way to it and the item that must be selected in the end.
struct ArrowCase {
  const char* group;
  int tabs;  // Tab presses from no focus to the group
  std::vector<std::string> keys;
  int item;
};

class RadioArrows : public testing::TestWithParam<ArrowCase> {};

// An arrow selects as a click on the item would: the handicap preview follows.
TEST_P(RadioArrows, SelectTheNeighbourItemAsAClickWould) {
  const ArrowCase& c = GetParam();
  // Two separate games: one walks through the items by key, the other clicks the last item
  // directly. They must agree although the first passed through items in between.
  GameFixture byKey, byMouse;
  for (int i = 0; i < c.tabs; ++i) byKey.Key("Tab");
  for (const std::string& key : c.keys) byKey.Key(key);
  auto* group = dynamic_cast<toolkit::TRadioGroup*>(byMouse.form->FindControl(c.group));
  byMouse.user.SelectItem(*group, c.item);

  EXPECT_EQ(dynamic_cast<toolkit::TRadioGroup*>(byKey.form->FindControl(c.group))->ItemIndex,
            c.item);
  EXPECT_EQ(PixelsOf(byKey.form->Image2->Picture()), PixelsOf(byMouse.form->Image2->Picture()));
  EXPECT_EQ(byKey.Cues(), byMouse.Cues());
}

// Right and Down go forward, Left and Up back, and both wrap round: Left from item 0 of the five
// in RadioGroup3 gives 4, and two Rights in the two-item RadioGroup2 go 0, 1, 0.
INSTANTIATE_TEST_SUITE_P(Keys, RadioArrows,
                         testing::Values(ArrowCase{"RadioGroup3", 3, {"Right"}, 1},
                                         ArrowCase{"RadioGroup3", 3, {"Right", "Down", "Right"}, 3},
                                         ArrowCase{"RadioGroup3", 3, {"Left"}, 4},
                                         ArrowCase{"RadioGroup3", 3, {"Right", "Up"}, 0},
                                         ArrowCase{"RadioGroup2", 2, {"Down"}, 1},
                                         ArrowCase{"RadioGroup2", 2, {"Right", "Right"}, 0},
                                         ArrowCase{"RadioGroup1", 1, {"Left"}, 1}),
                         [](const auto& info) {
                           // The keys are part of the name because a group occurs in several rows,
                           // and GoogleTest needs a different name for each.
                           std::string name = info.param.group;
                           for (const std::string& key : info.param.keys) name += " " + key;
                           return CaseName(name);
                         });

TEST(SettingsKeys, SpaceHoldsTheFocusedButtonDownAndClicksItWhenLetGo) {
  GameFixture game;
  // Button4 is the fourth stop in the tab order.
  for (int i = 0; i < 4; ++i) game.Key("Tab");
  ASSERT_EQ(FocusName(game), "Button4");
  const TRect button = game.form->Button4->WindowRect();

  game.KeyDown("Space");
  EXPECT_EQ(game.WindowPixel(button.Left, button.Top), toolkit::cl3DDkShadow);  // sunk
  // Pressing the key only sinks the button; the click, with its cue and the change of language,
  // comes when the key goes up.
  EXPECT_TRUE(game.Cues().empty());
  game.KeyUp("Space");
  EXPECT_EQ(game.Cues(), std::vector<std::string>{"m0wave"});
  EXPECT_EQ(game.form->Button2->Caption(), "スタート");
  // The button goes with the switch, and with it the focus; Tab starts from the first again.
  EXPECT_EQ(FocusName(game), "none");
  game.Key("Tab");
  EXPECT_EQ(FocusName(game), "RadioGroup1");
}

// The focus is lost between key down and key up, so the key up finds no button held. The language
// stays as it was, and the corner pixel shows the raised edge again instead of the sunk one.
TEST(SettingsKeys, LosingTheFocusLetsTheSpaceBarGoWithoutAClick) {
  GameFixture game;
  for (int i = 0; i < 4; ++i) game.Key("Tab");
  game.KeyDown("Space");
  game.form->FocusLost();
  game.KeyUp("Space");
  EXPECT_TRUE(game.Cues().empty());
  EXPECT_EQ(game.form->Button2->Caption(), "Start");
  const TRect button = game.form->Button4->WindowRect();
  EXPECT_EQ(game.WindowPixel(button.Left, button.Top), toolkit::clBtnHighlight);
}

TEST(SettingsKeys, ReturnStartsAndTheArrowsThenBelongToTheBoard) {
  GameFixture game;
  game.Key("Tab");
  // Return starts the game even while a radio group has the focus.
  game.Key("Return");
  EXPECT_FALSE(game.form->Panel4->Visible());
  EXPECT_EQ(game.Cues(), std::vector<std::string>{"win1wave"});
  EXPECT_EQ(FocusName(game), "none");
  game.Key("Right");
  // With the focus still on the group, Right would have selected item 1; it brings out the board
  // cursor instead.
  EXPECT_EQ(game.form->RadioGroup1->ItemIndex, 0);
  EXPECT_TRUE(game.form->BoardCursorVisible());
}

}  // namespace
