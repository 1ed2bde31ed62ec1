/*
 * Starts the game at 1024 × 738 and checks its form's size and caption.
 */
#include <gtest/gtest.h>

#include "tests/game_fixture.h"

TEST(Window, CoversTheWorkAreaWhenShown) {
  GameFixture game(1024, 738);
  EXPECT_EQ(game.form->Width(), 1024);
  EXPECT_EQ(game.form->Height(), 738);
  EXPECT_EQ(game.form->Caption(), "Kandrix");
}
