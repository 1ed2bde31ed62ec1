// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/game_fixture.h"
#include "toolkit/sound.h"
#include "view/palette.h"

using toolkit::clBlack;
using toolkit::TColor;
using toolkit::TControl;
using toolkit::TRect;

namespace {

// Returns a copy by value, so a picture taken early in a test stays as it was while the game goes
// on drawing on the same bitmap.
std::vector<TColor> PixelsOf(const toolkit::Bitmap& picture) {
  return {picture.Pixels().begin(), picture.Pixels().end()};
}

// The rectangles come back in the order of the list, so two results compare control by control,
// and one that has moved or changed size makes them unequal.
std::vector<TRect> BoundsOfAll(const TForm1& form) {
  const std::vector<const TControl*> controls{form.Image1,  form.Button1, form.Button2,
                                              form.Button3, form.Button5, form.Button6,
                                              form.Panel1,  form.Panel2,  form.Panel3};
  std::vector<TRect> bounds;
  for (const TControl* c : controls) bounds.push_back(c->WindowRect());
  return bounds;
}

// A shortest game: nine moves, after which white has no disc left.
constexpr Square kWipeOut[] = {{3, 4}, {3, 3}, {3, 2}, {2, 4}, {1, 5},
                               {6, 4}, {7, 4}, {3, 5}, {4, 6}};

// Checks the form as the fixture leaves it, before any Start: the game's buttons and score panels
// are hidden, the settings panel shows, and the cell size is still 0 because no board has been
// laid out.
TEST(Startup, TheWindowWaitsOnTheSettingsPanel) {
  GameFixture game(1280, 984);
  TForm1& form = *game.form;

  EXPECT_EQ(game.backend.WindowBounds(), (TRect{0, 0, 1280, 984}));
  EXPECT_EQ(game.backend.WindowCaption(), "Kandrix");
  EXPECT_EQ(form.Panel2->Caption(), "0");
  EXPECT_EQ(form.Panel3->Caption(), "0");
  // The middle of the picture holds a black disc and its corner the board's green. With White
  // chosen to move first, the same middle pixel is white after Start.
  EXPECT_EQ(form.Image3->Picture().Pixel(34, 34), clBlack);
  EXPECT_EQ(form.Image3->Picture().Pixel(1, 1), clBoardGreen);
  for (const TControl* button : {form.Button3, form.Button5, form.Button6}) {
    EXPECT_FALSE(button->Visible()) << button->Name();
    EXPECT_FALSE(button->Enabled()) << button->Name();
  }
  for (const TControl* panel : {form.Panel1, form.Panel2, form.Panel3})
    EXPECT_FALSE(panel->Visible()) << panel->Name();
  EXPECT_TRUE(form.Panel4->Visible());
  EXPECT_EQ(form.TextVs(), " vs ");
  EXPECT_EQ(form.TextVictory(), "Victory");
  EXPECT_EQ(form.TextDraw(), "Draw");
  EXPECT_EQ(form.Session().Game().PassFlag(), 0);
  EXPECT_EQ(form.CellSize(), 0);

  // The board image lies at its design place and shows nothing: the black window is seen there.
  EXPECT_EQ(form.Image1->WindowRect(), (TRect{112, 0, 217, 105}));
  EXPECT_EQ(game.WindowPixel(164, 20), clBlack);
  // A click on it before any game does nothing at all.
  game.Hover(60, 20);
  game.Click(form.Image1);
  EXPECT_TRUE(game.Cues().empty());
  EXPECT_TRUE(form.Image1->Picture().IsEmpty());
}

TEST(Startup, TheWindowFollowsTheWorkArea) {
  GameFixture game(1280, 984);
  game.backend.SetWorkArea({0, 40, 1920, 1080});
  // The test calls the handler itself after changing the backend's work area. The rectangle holds
  // edges, not sizes, so top 40 and bottom 1080 leave a height of 1040.
  game.form->WorkAreaChanged();
  EXPECT_EQ(game.backend.WindowBounds(), (TRect{0, 40, 1920, 1080}));
  EXPECT_EQ(game.form->Width(), 1920);
  EXPECT_EQ(game.form->Height(), 1040);
}

TEST(Startup, StartTwiceBeginsTheSameGameInTheSamePlace) {
  GameFixture game(1024, 738);
  TForm1& form = *game.form;
  // White moves first and gets three handicap discs, so the counts open at 2 for Black and 2 + 3 =
  // 5 for White.
  game.user.SelectItem(*form.RadioGroup1, 1);
  game.user.SelectItem(*form.RadioGroup2, 1);
  game.user.SelectItem(*form.RadioGroup3, 3);
  game.Start();
  const std::vector<TColor> firstBoard = PixelsOf(form.Image1->Picture());
  const std::vector<TRect> firstBounds = BoundsOfAll(form);
  EXPECT_EQ(form.Panel2->Caption(), "2");
  EXPECT_EQ(form.Panel3->Caption(), "5");

  game.Square(6, 4);  // white moves first
  // One disc placed and one turned: 5 + 1 + 1 = 7. The board now differs from the first one, so
  // the second Start has something to undo.
  EXPECT_EQ(form.Panel3->Caption(), "7");
  game.Start();

  EXPECT_EQ(PixelsOf(form.Image1->Picture()), firstBoard);
  EXPECT_EQ(BoundsOfAll(form), firstBounds);
  EXPECT_EQ(form.Panel2->Caption(), "2");
  EXPECT_EQ(form.Panel3->Caption(), "5");
  EXPECT_EQ(form.Image3->Picture().Pixel(34, 34), clWhiteDisc);
  EXPECT_FALSE(form.Panel4->Visible());
  EXPECT_FALSE(form.Button6->Enabled());
  const std::vector<std::string> cues = game.Cues();
  // Each Start asks for this clip once, and the move between them adds none.
  EXPECT_EQ(std::count(cues.begin(), cues.end(), "win1wave"), 2);
}

TEST(Startup, StartAfterAFinishedGameBeginsAFreshOne) {
  GameFixture game(1024, 738);
  TForm1& form = *game.form;
  game.Start();
  const std::vector<TColor> freshBoard = PixelsOf(form.Image1->Picture());
  for (const Square& move : kWipeOut) game.Square(move.x, move.y);
  ASSERT_FALSE(form.Image1->Enabled()) << "the game should be over";
  // Without this difference the comparison after the second Start would prove nothing.
  ASSERT_NE(PixelsOf(form.Image1->Picture()), freshBoard);

  game.Start();
  EXPECT_TRUE(form.Image1->Enabled());
  EXPECT_TRUE(form.Button5->Enabled());
  EXPECT_EQ(PixelsOf(form.Image1->Picture()), freshBoard);
  EXPECT_EQ(form.Panel2->Caption(), "2");
  EXPECT_EQ(form.Panel3->Caption(), "2");
  game.Square(3, 4);
  // Black's opening move places one disc and turns one, 2 + 1 + 1 = 4, so the new game takes moves
  // again.
  EXPECT_EQ(form.Panel2->Caption(), "4");
}

// A later Start on a changed work area gives the board a drawing surface of its new size, so
// every square that takes clicks is also seen.
TEST(Startup, StartAfterTheWorkAreaChangedResizesTheBoard) {
  struct Change {
    int fromWidth, fromHeight, toWidth, toHeight;
    // A square as high as the work area, centred across it: (1920 - 1040) / 2 = 440 on the left,
    // and 440 + 1040 = 1480 on the right.
    TRect board;
    int cellSize;
  };
  // The first case grows the board and the second shrinks it, so a surface kept from the earlier
  // game would have the wrong size in both.
  for (const Change& c : {Change{1024, 738, 1920, 1040, {440, 0, 1480, 1040}, 127},
                          Change{1920, 1040, 1280, 984, {148, 0, 1132, 984}, 120}}) {
    SCOPED_TRACE(std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight));
    GameFixture game(c.fromWidth, c.fromHeight);
    TForm1& form = *game.form;
    game.Start();
    game.backend.SetWorkArea({0, 0, c.toWidth, c.toHeight});
    form.WorkAreaChanged();
    game.Start();

    EXPECT_EQ(form.Image1->WindowRect(), c.board);
    EXPECT_EQ(form.CellSize(), c.cellSize);
    EXPECT_EQ(form.Image1->Picture().Width(), c.board.Width());
    EXPECT_EQ(form.Image1->Picture().Height(), c.board.Height());
    // Inside the empty bottom-right square the window shows board green, not the background.
    const int inside = 10 + 7 * c.cellSize + 3 * form.CellSize() / 4;
    // For cells of 127 the offset is 10 + 889 + 95 = 994, three quarters into the eighth cell, so
    // the window pixel is (1434, 994). The board's top is 0, so the offset serves as the y
    // coordinate unchanged.
    EXPECT_EQ(game.WindowPixel(c.board.Left + inside, inside), clBoardGreen);
    EXPECT_EQ(form.Button5->WindowRect().Bottom, c.toHeight);
    // Had this been taken as a move, the turn would have passed and Black's count after the next
    // click would not be 4.
    game.Square(8, 8);  // refused: empty and capturing nothing
    game.Square(5, 6);
    EXPECT_EQ(form.Panel2->Caption(), "4");
  }
}

TEST(Startup, EndPlaysItsClipToTheEndThenCloses) {
  GameFixture game;
  game.Start();
  // Drops the cue that Start played, so that the first request left is End's.
  game.backend.Audio().Clear();
  game.Click(game.form->Button1);
  ASSERT_EQ(game.Cues(), std::vector<std::string>{"winwave"});
  // Without the asynchronous flag the call returns only when the clip has finished, which is how
  // the test knows that closing comes after the sound.
  EXPECT_EQ(game.backend.Audio().Requests()[0].flags & toolkit::SND_ASYNC, 0u);
  EXPECT_TRUE(game.form->Closed());
}

// Alt+F4, a task bar's Close or logging out: End runs, clip and all, whatever the state.
TEST(Startup, ACloseRequestFromTheDesktopRunsEnd) {
  // Runs once on the settings panel and once with a game begun.
  for (const bool started : {false, true}) {
    GameFixture game;
    if (started) game.Start();
    game.backend.Audio().Clear();
    game.form->CloseRequest();
    ASSERT_EQ(game.Cues(), std::vector<std::string>{"winwave"}) << started;
    EXPECT_EQ(game.backend.Audio().Requests()[0].flags & toolkit::SND_ASYNC, 0u);
    EXPECT_TRUE(game.form->Closed());
    // A second request on a form already closed must not play the clip again, so the count stays
    // at one.
    game.form->CloseRequest();
    EXPECT_EQ(game.Cues().size(), 1u);
  }
}

}  // namespace
