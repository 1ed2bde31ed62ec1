// SPDX-License-Identifier: GPL-3.0-or-later
// Start and End, and the side-to-move disc beside them, on work areas far from the usual
// shapes: very wide ones, where the count panels and Hint and Undo grow over them, and very
// small ones, where their design places lie outside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_fixture.h"

using toolkit::TControl;
using toolkit::TRect;

namespace {

enum class Moment { Settings, Playing, GameOver };

std::string MomentName(Moment moment) {
  switch (moment) {
    case Moment::Settings:
      return "settings";
    case Moment::Playing:
      return "playing";
    case Moment::GameOver:
      return "game over";
  }
  return "";
}

// A shortest game: nine moves, after which white has no disc left. It keeps to the middle
// columns, which Start, End and the side-to-move disc leave free on small windows.
struct Square {
  int x, y;
};
constexpr Square kWipeOut[] = {{4, 3}, {3, 3}, {2, 3}, {4, 2}, {5, 1},
                               {4, 6}, {4, 7}, {5, 3}, {6, 4}};

void Reach(GameFixture& game, Moment moment) {
  if (moment == Moment::Settings) return;
  game.Start();
  if (moment == Moment::Playing) {
    game.Square(3, 4);
    game.Square(3, 3);
    game.user.Press(*game.form->Button5);  // Hint held: every legal square is marked
    game.user.Release(*game.form->Button5);
    return;
  }
  for (const Square& move : kWipeOut) game.Square(move.x, move.y);
  ASSERT_FALSE(game.form->Image1->Enabled()) << "the game should be over";
}

struct Screen {
  int width, height;
  // Where Start and End stand on the settings panel and in play (their left, top), and the
  // side-to-move disc in play.
  toolkit::TPoint settingsStart, settingsEnd, playStart, playEnd, side;
  // Whether the game above can be played by clicks: on the smallest window Start, End and the
  // side-to-move disc cover some of its squares.
  bool wipeOutPlayable = true;
};

const Screen kScreens[] = {
    // Very wide: everything stays where it is, the counts and Hint and Undo lie below.
    {2042, 1040, {16, 184}, {16, 224}, {16, 483}, {16, 524}, {1953, 483}},
    {2560, 1080, {16, 184}, {16, 224}, {16, 503}, {16, 544}, {2471, 503}},
    {3440, 1440, {16, 184}, {16, 224}, {16, 683}, {16, 724}, {3351, 683}},
    {3840, 1080, {16, 184}, {16, 224}, {16, 503}, {16, 544}, {3751, 503}},
    // Very small: Start and End rise into the window before the first game.
    {320, 240, {16, 167}, {16, 207}, {0, 83}, {0, 124}, {247, 83}},
    {200, 150, {16, 77}, {16, 117}, {0, 38}, {0, 79}, {127, 38}, false},
    // Narrow: in play the disc, which would lie over Start, goes below End.
    {100, 800, {16, 184}, {16, 224}, {16, 101}, {16, 142}, {11, 183}},
};

std::string ScreenName(const Screen& s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The control is on show, inside the window, takes the pointer everywhere on it (itself or
// one of its children), and the window shows its face unhidden.
void ExpectFullyShown(const GameFixture& game, const TControl& control) {
  SCOPED_TRACE(control.Name());
  const TForm1& form = *game.form;
  const TRect rect = control.WindowRect();
  ASSERT_TRUE(control.Visible());
  EXPECT_EQ(Intersect(rect, TRect{0, 0, form.Width(), form.Height()}), rect) << "leaves the window";
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) {
      const TControl* top = form.ControlAt(x, y);
      const bool own = top == &control || (top && top->Parent() == &control);
      ASSERT_TRUE(own) << "at (" << x << ", " << y << ") " << (top ? top->Name() : "nothing")
                       << " takes the pointer";
      const TRect topRect = top->WindowRect();
      const toolkit::Bitmap* look = top->Appearance();
      ASSERT_NE(look, nullptr);
      ASSERT_EQ(game.WindowPixel(x, y), look->Pixel(x - topRect.Left, y - topRect.Top))
          << "at (" << x << ", " << y << ")";
    }
  }
}

class CommandReachTest : public testing::TestWithParam<std::tuple<Screen, Moment>> {};

TEST_P(CommandReachTest, StartEndAndTheSideDiscAreShownWholeInTheWindow) {
  const auto [screen, moment] = GetParam();
  GameFixture game(screen.width, screen.height);
  Reach(game, moment);
  const TForm1& form = *game.form;

  const bool settings = moment == Moment::Settings;
  const toolkit::TPoint start = settings ? screen.settingsStart : screen.playStart;
  const toolkit::TPoint end = settings ? screen.settingsEnd : screen.playEnd;
  EXPECT_EQ(form.Button2->WindowRect(), (toolkit::Bounds(start.X, start.Y, 73, 33)));
  EXPECT_EQ(form.Button1->WindowRect(), (toolkit::Bounds(end.X, end.Y, 73, 33)));
  ExpectFullyShown(game, *form.Button2);
  ExpectFullyShown(game, *form.Button1);
  if (!settings) {
    EXPECT_EQ(form.Panel1->WindowRect(), (toolkit::Bounds(screen.side.X, screen.side.Y, 73, 73)));
    ExpectFullyShown(game, *form.Panel1);
  }
}

TEST_P(CommandReachTest, StartBeginsAFreshGame) {
  const auto [screen, moment] = GetParam();
  GameFixture game(screen.width, screen.height);
  Reach(game, moment);
  game.backend.Audio().Clear();
  game.Start();
  const TForm1& form = *game.form;

  EXPECT_EQ(game.Cues(), std::vector<std::string>{"win1wave"});
  EXPECT_FALSE(form.Panel4->Visible());
  EXPECT_TRUE(form.Image1->Enabled());
  EXPECT_EQ(form.Panel2->Caption(), "2");
  EXPECT_EQ(form.Panel3->Caption(), "2");
  game.Square(3, 4);
  EXPECT_EQ(form.Panel2->Caption(), "4");
}

TEST_P(CommandReachTest, EndPlaysItsClipAndCloses) {
  const auto [screen, moment] = GetParam();
  GameFixture game(screen.width, screen.height);
  Reach(game, moment);
  game.backend.Audio().Clear();
  game.Click(game.form->Button1);
  EXPECT_EQ(game.Cues(), std::vector<std::string>{"winwave"});
  EXPECT_TRUE(game.form->Closed());
}

std::string CaseName(const testing::TestParamInfo<CommandReachTest::ParamType>& info) {
  std::string name =
      ScreenName(std::get<0>(info.param)) + "_" + MomentName(std::get<1>(info.param));
  for (char& c : name) c = c == ' ' ? '_' : c;
  return name;
}

std::vector<Screen> ScreensWhereAGameEndsByClicks() {
  std::vector<Screen> screens;
  for (const Screen& screen : kScreens) {
    if (screen.wipeOutPlayable) screens.push_back(screen);
  }
  return screens;
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, CommandReachTest,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(Moment::Settings, Moment::Playing)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(GameOver, CommandReachTest,
                         testing::Combine(testing::ValuesIn(ScreensWhereAGameEndsByClicks()),
                                          testing::Values(Moment::GameOver)),
                         CaseName);

// A window that shrinks under a game brings Start and End with it, and a window that grows
// back leaves them where they now are, inside it, until the next Start lays it out afresh.
TEST(CommandReach, StartAndEndFollowAShrinkingWindow) {
  GameFixture game(1024, 738);
  TForm1& form = *game.form;
  game.Start();
  game.backend.SetWorkArea({0, 0, 300, 200});
  form.WorkAreaChanged();
  EXPECT_EQ(form.Button2->WindowRect(), (toolkit::Bounds(16, 126, 73, 33)));
  EXPECT_EQ(form.Button1->WindowRect(), (toolkit::Bounds(16, 167, 73, 33)));
  ExpectFullyShown(game, *form.Button2);
  ExpectFullyShown(game, *form.Button1);
  game.backend.Audio().Clear();
  game.Start();
  EXPECT_EQ(game.Cues(), std::vector<std::string>{"win1wave"});
  ExpectFullyShown(game, *form.Button2);
  ExpectFullyShown(game, *form.Button1);
  ExpectFullyShown(game, *form.Panel1);
}

}  // namespace
