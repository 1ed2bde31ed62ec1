// SPDX-License-Identifier: GPL-3.0-or-later
// The board's looks through the game's keys: high contrast, coordinates and the last move's
// mark, each over a game in play, and each switched off again leaving exactly the specified
// picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/record.h"
#include "tests/game_fixture.h"
#include "ui/game_store.h"
#include "view/contrast_look.h"
#include "view/palette.h"

namespace {

using toolkit::TColor;

bool SameBoard(const GameFixture& a, const GameFixture& b) {
  const toolkit::Bitmap& x = a.form->Image1->Picture();
  const toolkit::Bitmap& y = b.form->Image1->Picture();
  if (x.Width() != y.Width() || x.Height() != y.Height()) return false;
  for (int j = 0; j < x.Height(); ++j) {
    for (int i = 0; i < x.Width(); ++i) {
      if (x.Pixel(i, j) != y.Pixel(i, j)) return false;
    }
  }
  return true;
}

// Two windows that play the same opening: d3 by Black, c3 by White.
struct TwoGames {
  GameFixture looked, plain;
  TwoGames() {
    for (GameFixture* game : {&looked, &plain}) {
      game->Start();
      game->Square(4, 3);
      game->Square(3, 3);
    }
  }
  TColor CentreOf(int x, int y) const {
    const toolkit::TPoint centre = looked.form->CellCentre(x, y);
    return looked.BoardPixel(centre.X, centre.Y);
  }
};

// Each look's key changes the board in play, and a second press gives back the specified
// picture to the pixel.
TEST(BoardLook, EachLookComesAndGoesOverAGameInPlay) {
  for (const char* key : {"F6", "F7", "F8"}) {
    TwoGames games;
    games.looked.Key(key);
    EXPECT_FALSE(SameBoard(games.looked, games.plain)) << key;
    games.looked.Key(key);
    EXPECT_TRUE(SameBoard(games.looked, games.plain)) << key;
  }
}

// The high-contrast look: the dark board, its discs, and legal moves that Hint marks with a
// cross instead of a lime disc.
TEST(BoardLook, HighContrastPaintsTheGameAndHintsWithCrosses) {
  TwoGames games;
  GameFixture& game = games.looked;
  game.Key("F6");
  EXPECT_EQ(game.BoardPixel(3, 3), clContrastBoard);
  EXPECT_EQ(games.CentreOf(4, 4), toolkit::clWhite);  // d4, turned by d3 and back by c3
  EXPECT_EQ(games.CentreOf(4, 3), toolkit::clBlack);  // d3, plain
  EXPECT_EQ(games.CentreOf(3, 3), toolkit::clBlack);  // c3, the last move: white, marked black
  game.KeyDown("H");
  const toolkit::TPoint c = game.form->CellCentre(3, 4);  // c4, one of Black's moves
  const int d = game.form->CellSize() / 8;
  EXPECT_EQ(game.BoardPixel(c.X + d, c.Y + d), clContrastMark);
  EXPECT_EQ(game.BoardPixel(c.X + d, c.Y), clContrastBoard);
  game.KeyUp("H");
  EXPECT_EQ(game.BoardPixel(c.X + d, c.Y + d), clContrastBoard);
}

// In the specified look the last move's mark follows the moves: the disc played before shows
// plain again.
TEST(BoardLook, TheLastMovesMarkFollowsTheMoves) {
  TwoGames games;
  GameFixture& game = games.looked;
  game.Key("F8");
  EXPECT_EQ(games.CentreOf(3, 3), toolkit::clBlack);  // c3: a white disc marked in black
  EXPECT_EQ(games.CentreOf(4, 3), toolkit::clBlack);  // d3: a black disc, plain
  game.Square(3, 4);                                  // Black c4
  EXPECT_EQ(games.CentreOf(3, 4), clWhiteDisc);       // marked in the white disc's colour
  EXPECT_EQ(games.CentreOf(3, 3), clWhiteDisc);       // c3 without its mark
  game.Key("U");                                      // Undo: the mark goes back to c3
  EXPECT_EQ(games.CentreOf(3, 4), clBoardGreen);
  EXPECT_EQ(games.CentreOf(3, 3), toolkit::clBlack);
  const toolkit::TPoint c3 = game.form->CellCentre(3, 3);
  const int ring = game.form->CellSize() / 5;
  EXPECT_EQ(game.BoardPixel(c3.X + ring, c3.Y), clWhiteDisc);  // the white disc around its mark
}

// Asked for before the first game, the high-contrast look is the first game's.
TEST(BoardLook, HighContrastAskedForBeforeStartShowsFromTheFirstGame) {
  GameFixture game;
  game.form->SwitchHighContrast(true);
  game.Start();
  EXPECT_EQ(game.BoardPixel(3, 3), clContrastBoard);
  const toolkit::TPoint d4 = game.form->CellCentre(4, 4);
  EXPECT_EQ(game.BoardPixel(d4.X, d4.Y), toolkit::clWhite);
}

}  // namespace

namespace {

// A folder of the test's own under the test's temporary folder, gone afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "kandrix-look-XXXXXX");
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no scratch folder";
    path_ = pattern;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Takes up the game f5 d6 c3: pasted over a game begun, or as the last unfinished game kept in
// the folder, from the settings panel.
using TakeUp = void (*)(GameFixture& game, const std::filesystem::path& kept);
void PasteGame(GameFixture& game, const std::filesystem::path&) {
  game.Start();
  game.backend.SetClipboardText("f5d6c3");
  game.Key("Ctrl+V");
}
void ResumeGame(GameFixture& game, const std::filesystem::path& kept) {
  game.form->KeepGamesIn(kept);
  game.Key("R");
}

}  // namespace

// A game taken up shows in the look asked for before it, exactly as the same game does when the
// look is asked for after it.
TEST(BoardLook, AGameTakenUpShowsInTheLookAskedFor) {
  for (const TakeUp takeUp : {PasteGame, ResumeGame}) {
    for (const char* look : {"F6", "F7", "F8"}) {
      ScratchFolder folder;
      std::string reason;
      ASSERT_TRUE(GameStore(folder.Path()).Save(*ReadRecord("f5d6c3"), reason)) << reason;
      GameFixture looked, after, plain;
      looked.Key(look);
      takeUp(looked, folder.Path());
      takeUp(after, folder.Path());
      after.Key(look);
      takeUp(plain, folder.Path());
      ASSERT_EQ(looked.form->Session().Game().Moves().size(), 3u) << look;
      EXPECT_TRUE(SameBoard(looked, after)) << look;
      EXPECT_FALSE(SameBoard(looked, plain)) << look;
    }
  }
}

// A look switched while Hint is held keeps Hint's marks: the board is what holding Hint in that
// look shows, and letting go leaves no mark.
TEST(BoardLook, ALookSwitchedUnderAHeldHintKeepsItsMarks) {
  for (const char* key : {"F6", "F7", "F8"}) {
    TwoGames games;
    games.looked.user.Press(*games.looked.form->Button5);
    games.looked.Key(key);
    games.plain.Key(key);
    games.plain.user.Press(*games.plain.form->Button5);
    EXPECT_TRUE(SameBoard(games.looked, games.plain)) << key;
    games.looked.user.Release(*games.looked.form->Button5);
    games.plain.user.Release(*games.plain.form->Button5);
    EXPECT_TRUE(SameBoard(games.looked, games.plain)) << key;
  }
}
