// SPDX-License-Identifier: GPL-3.0-or-later
// The board's looks through the game's keys: high contrast, coordinates and the last move's
// mark, each over a game in play, and each switched off again leaving exactly the specified
// picture.
#include <gtest/gtest.h>

#include "tests/game_fixture.h"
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
  const int d = game.form->CellSize / 8;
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
  game.Square(3, 4);  // Black c4
  EXPECT_EQ(games.CentreOf(3, 4), clWhiteDisc);  // marked in the white disc's colour
  EXPECT_EQ(games.CentreOf(3, 3), clWhiteDisc);  // c3 without its mark
  game.Key("U");                                      // Undo: the mark goes back to c3
  EXPECT_EQ(games.CentreOf(3, 4), clBoardGreen);
  EXPECT_EQ(games.CentreOf(3, 3), toolkit::clBlack);
  const toolkit::TPoint c3 = game.form->CellCentre(3, 3);
  const int ring = game.form->CellSize / 5;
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
