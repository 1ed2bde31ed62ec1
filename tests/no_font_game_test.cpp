// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/game_fixture.h"
#include "tests/game_over_probe.h"
#include "view/palette.h"

namespace {

using game_over_probe::IsLeafColour;
using game_over_probe::IsRedInk;
using game_over_probe::IsYellowInk;

// The first square of the legal-move map, column by column.
Square FirstMove(const TForm1& form) {
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      if (form.Session().Game().MoveMap()(x, y)) return {x, y};
    }
  }
  return {0, 0};
}

// Plays the first legal square, or Pass, until the game is over.
void PlayToTheEnd(GameFixture& game) {
  for (int turn = 0; game.form->Image1->Enabled() && turn < 200; ++turn) {
    if (game.form->Button3->Visible()) {
      game.Click(game.form->Button3);
      continue;
    }
    const Square move = FirstMove(*game.form);
    game.Square(move.x, move.y);
  }
}

struct Counts {
  int text = 0;  // ink of the result lines or of their shadow
  int drawing = 0;
};

Counts Look(const toolkit::Bitmap& picture, bool japanese) {
  Counts counts;
  for (const toolkit::TColor c : picture.Pixels()) {
    counts.text += IsYellowInk(c) || IsRedInk(c) || c == clShadow;
    counts.drawing += japanese ? c == toolkit::clFuchsia : IsLeafColour(c);
  }
  return counts;
}

// With no font at all the renderer says so once and draws no text; the game is played to its
// end all the same, and the game-over screen shows its drawing without the result lines.
class NoFontDeathTest : public testing::TestWithParam<bool> {};

TEST_P(NoFontDeathTest, AWholeGameEndsOnTheDrawingAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const bool japanese = GetParam();
  // A file of this process's own: parallel runs of the suite must not rewrite it under it.
  const std::string config =
      testing::TempDir() + "kandrix-no-fonts-game-" + std::to_string(getpid()) + ".conf";
  std::ofstream(config) << "<fontconfig></fontconfig>\n";
  const auto play = [&] {
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    GameFixture game(1024, 738);
    if (japanese) game.Click(game.form->Button4);
    game.Start();
    PlayToTheEnd(game);
    const Counts seen = Look(game.form->Image1->Picture(), japanese);
    const bool over = !game.form->Image1->Enabled() && game.Cues().back() == "winwave";
    std::exit(over && seen.text == 0 && seen.drawing > 100 ? 0 : 1);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^[^\n]*no usable scalable font[^\n]*\n$");
  std::remove(config.c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, NoFontDeathTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

}  // namespace
