// SPDX-License-Identifier: GPL-3.0-or-later
// The board from the keyboard: the square cursor, playing the square under it, and holding H.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/board_picture.h"
#include "tests/case_name.h"
#include "tests/game_fixture.h"
#include "toolkit/colour.h"
#include "view/palette.h"

namespace {

using toolkit::TColor;
using toolkit::TRect;

std::vector<TColor> PixelsOf(const toolkit::Bitmap& bitmap) {
  return {bitmap.Pixels().begin(), bitmap.Pixels().end()};
}

// Square (x, y) in window coordinates.
TRect SquareOnScreen(const GameFixture& game, int x, int y) {
  const TRect board = game.form->Image1->WindowRect();
  return toolkit::Bounds(board.Left + game.form->CellLeft(x), board.Top + game.form->CellTop(y),
                         game.form->CellSize(), game.form->CellSize());
}

// The pixel just inside the top-left corner of the cursor's frame on square (x, y).
TColor CursorCorner(const GameFixture& game, int x, int y) {
  const TRect square = SquareOnScreen(game, x, y);
  const int inset = std::max(game.form->CellSize() / 40, 2);
  return game.WindowPixel(square.Left + inset, square.Top + inset);
}

bool Within(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

TEST(BoardCursor, AppearsAtTheFirstArrowAndRepaintsOnlyTheSquaresItLeavesAndReaches) {
  GameFixture game;
  game.Start();
  const std::vector<TColor> unused = PixelsOf(game.form->Framebuffer());
  const std::vector<TColor> board = PixelsOf(game.form->Image1->Picture());
  EXPECT_FALSE(game.form->BoardCursorVisible());

  game.Key("Right");  // calls the cursor up where it waits, on (4, 4)
  EXPECT_TRUE(game.form->BoardCursorVisible());
  EXPECT_EQ(CursorCorner(game, 4, 4), toolkit::clYellow);
  for (const TRect& r : game.backend.LastChanges())
    EXPECT_TRUE(Within(r, SquareOnScreen(game, 4, 4)));

  game.Key("Right");
  EXPECT_EQ(CursorCorner(game, 5, 4), toolkit::clYellow);
  EXPECT_EQ(CursorCorner(game, 4, 4), clBoardGreen);
  for (const TRect& r : game.backend.LastChanges()) {
    EXPECT_TRUE(Within(r, SquareOnScreen(game, 4, 4)) || Within(r, SquareOnScreen(game, 5, 4)));
  }
  // The cursor lies over the board's picture; the picture itself never changes for it.
  EXPECT_EQ(PixelsOf(game.form->Image1->Picture()), board);

  game.Key("Left");
  game.form->HideBoardCursor();
  game.form->Present();
  EXPECT_EQ(PixelsOf(game.form->Framebuffer()), unused);
}

struct MoveCase {
  std::vector<std::string> keys;
  int x, y;
};

class CursorMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(CursorMoves, StepOneSquareAndStopAtTheEdge) {
  GameFixture game;
  game.Start();
  for (const std::string& key : GetParam().keys) game.Key(key);
  EXPECT_EQ(game.form->CursorX(), GetParam().x);
  EXPECT_EQ(game.form->CursorY(), GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorMoves,
    testing::Values(MoveCase{{"Down"}, 4, 4}, MoveCase{{"Down", "Down"}, 4, 5},
                    MoveCase{{"Up", "Up", "Left"}, 3, 3},
                    MoveCase{{"Left", "Left", "Left", "Left", "Left", "Left"}, 1, 4},
                    MoveCase{{"Up", "Up", "Up", "Up", "Up", "Up"}, 4, 1},
                    MoveCase{{"Right", "Right", "Right", "Right", "Right", "Right"}, 8, 4},
                    MoveCase{{"Down", "Down", "Down", "Down", "Down", "Down"}, 4, 8},
                    MoveCase{{"Ctrl+Down", "Shift+Left"}, 4, 4}),
    [](const auto& info) {
      std::string keys;
      for (const std::string& key : info.param.keys) keys += key + " ";
      return CaseName(keys);
    });

class PlayKeys : public testing::TestWithParam<std::string> {};

// The key plays as a click on the square's centre would, and the pointer's last position over
// the board stays what it was.
TEST_P(PlayKeys, PlayTheSquareUnderTheCursorAsAClickDoes) {
  GameFixture byKey, byMouse;
  byKey.Start();
  byMouse.Start();
  byKey.Hover(50, 60);
  byKey.Key("Up");
  byKey.Key("Up");
  byKey.Key(GetParam());
  byMouse.Square(4, 3);
  EXPECT_EQ(byKey.form->Session().Game().Board(), byMouse.form->Session().Game().Board());
  EXPECT_EQ(byKey.Cues(), byMouse.Cues());
  EXPECT_EQ(PixelsOf(byKey.form->Image1->Picture()), PixelsOf(byMouse.form->Image1->Picture()));
  EXPECT_EQ(byKey.form->MouseX(), 50);
  EXPECT_EQ(byKey.form->MouseY(), 60);

  // (4, 3) is taken now: the same key does nothing at all.
  const std::size_t cues = byKey.Cues().size();
  byKey.Key(GetParam());
  EXPECT_EQ(byKey.form->Session().Game().Board(), byMouse.form->Session().Game().Board());
  EXPECT_EQ(byKey.Cues().size(), cues);
}

INSTANTIATE_TEST_SUITE_P(Keys, PlayKeys, testing::Values("Return", "Space", "Keypad Enter"),
                         [](const auto& info) { return CaseName(info.param); });

TEST(BoardCursor, LeavesWithTheEndOfAGameAndComesBackWithTheNextStart) {
  GameFixture game;
  game.Start();
  game.Key("Up");
  game.form->Session().PutPosition(Picture({"B.......", "........", "........", "........",
                                            "........", "........", "........", "........"}),
                                   game.form->Session().Game().SideToMove());
  game.form->Action3Execute();  // no white disc left: the game ends
  ASSERT_FALSE(game.form->Image1->Enabled());
  EXPECT_FALSE(game.form->BoardCursorVisible());

  game.Key("Return");  // the board takes no moves: nothing happens
  game.Key("N");
  EXPECT_TRUE(game.form->BoardCursorVisible());
  game.form->Present();
  EXPECT_EQ(CursorCorner(game, 4, 4), toolkit::clYellow);
}

TEST(HintKey, HoldingHShowsWhatHoldingTheHintButtonShows) {
  GameFixture byKey, byMouse;
  byKey.Start();
  byMouse.Start();

  byKey.KeyDown("H");
  byMouse.user.Press(*byMouse.form->Button5);
  EXPECT_EQ(byKey.Cues(), byMouse.Cues());
  EXPECT_EQ(byKey.Cues().back(), "m1wave");
  EXPECT_EQ(PixelsOf(byKey.form->Framebuffer()), PixelsOf(byMouse.form->Framebuffer()));

  toolkit::TKey again = *toolkit::ParseKey("H");
  again.repeat = true;
  byKey.form->KeyDown(again);
  EXPECT_EQ(byKey.Cues(), byMouse.Cues());

  byKey.KeyUp("H");
  byMouse.user.Release(*byMouse.form->Button5);
  EXPECT_EQ(PixelsOf(byKey.form->Framebuffer()), PixelsOf(byMouse.form->Framebuffer()));
}

enum class HintLetGo { KeyUp, FocusLost, OtherKey, MousePress };

std::string LetGoName(HintLetGo letGo) {
  constexpr const char* kNames[] = {"KeyUp", "FocusLost", "OtherKey", "MousePress"};
  return kNames[int(letGo)];
}

class HintKeyEnds : public testing::TestWithParam<HintLetGo> {};

// However the hold ends, the marks go and the button rises, without a second cue.
TEST_P(HintKeyEnds, TakeTheMarksAway) {
  GameFixture game;
  game.Start();
  const std::vector<TColor> board = PixelsOf(game.form->Image1->Picture());
  game.KeyDown("H");
  ASSERT_NE(PixelsOf(game.form->Image1->Picture()), board);
  switch (GetParam()) {
    case HintLetGo::KeyUp:
      game.KeyUp("H");
      break;
    case HintLetGo::FocusLost:
      game.form->FocusLost();
      break;
    case HintLetGo::OtherKey:
      game.KeyDown("Down");
      break;
    case HintLetGo::MousePress:
      game.user.Press(*game.form->Panel2);
      break;
  }
  EXPECT_EQ(PixelsOf(game.form->Image1->Picture()), board);
  EXPECT_EQ(game.form->KeyHeld(), nullptr);
  EXPECT_EQ(std::ranges::count(game.Cues(), "m1wave"), 1);
  game.KeyUp("H");
  EXPECT_EQ(PixelsOf(game.form->Image1->Picture()), board);
}

INSTANTIATE_TEST_SUITE_P(Endings, HintKeyEnds,
                         testing::Values(HintLetGo::KeyUp, HintLetGo::FocusLost,
                                         HintLetGo::OtherKey, HintLetGo::MousePress),
                         [](const auto& info) { return LetGoName(info.param); });

TEST(HintKey, DoesNothingWhileTheMouseHoldsTheButton) {
  GameFixture game;
  game.Start();
  game.user.Press(*game.form->Button5);
  game.KeyDown("H");
  EXPECT_EQ(std::ranges::count(game.Cues(), "m1wave"), 1);
  EXPECT_EQ(game.form->KeyHeld(), nullptr);
  game.user.Release(*game.form->Button5);
}

struct HeldHintCase {
  const char* key;
  const char* cue;  // the cue of the handler the key runs; "" when it waits
};

class KeysWhileTheMouseHoldsHint : public testing::TestWithParam<HeldHintCase> {};

bool ShowsLime(const toolkit::Bitmap& picture) {
  return std::ranges::count(picture.Pixels(), toolkit::clLime) > 0;
}

// The mouse holding Hint down can press nothing else, and the keys for the board, Pass and Undo
// wait as well; Start still starts. Either way no mark is left once Hint is let go.
TEST_P(KeysWhileTheMouseHoldsHint, LeaveNoMarkBehind) {
  const HeldHintCase& c = GetParam();
  GameFixture game;
  game.Start();
  game.Square(4, 3);  // Undo is offered; white may take (3, 3)
  for (const char* key : {"Down", "Up", "Left"}) game.Key(key);  // the cursor on (3, 3)
  game.user.Press(*game.form->Button5);
  const Grid board = game.form->Session().Game().Board();
  const std::vector<TColor> marked = PixelsOf(game.form->Image1->Picture());
  const std::size_t cues = game.Cues().size();

  game.Key(c.key);
  const std::vector<std::string> all = game.Cues();
  const std::vector<std::string> heard(all.begin() + std::ptrdiff_t(cues), all.end());
  if (*c.cue) {
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), c.cue);
  } else {
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(game.form->Session().Game().Board(), board);
    EXPECT_EQ(PixelsOf(game.form->Image1->Picture()), marked);
  }
  game.user.Release(*game.form->Button5);
  EXPECT_FALSE(ShowsLime(game.form->Image1->Picture()));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysWhileTheMouseHoldsHint,
                         testing::Values(HeldHintCase{"Return", ""}, HeldHintCase{"Space", ""},
                                         HeldHintCase{"U", ""}, HeldHintCase{"Ctrl+Z", ""},
                                         HeldHintCase{"N", "win1wave"}),
                         [](const auto& info) { return CaseName(info.param.key); });

}  // namespace
