// SPDX-License-Identifier: GPL-3.0-or-later
// The game's keys, each checked against what the mouse does with the control it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/board_picture.h"
#include "tests/case_name.h"
#include "tests/game_fixture.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "tools/script_runner.h"
#include "view/palette.h"

namespace {

// Black's (3, 1) leaves white without a move; black can still take (3, 4) afterwards.
const Grid kWhiteMustPass = Picture({"BW......", "........", "........", "BW......", "........",
                                     "........", "........", "BBBBBBBW"});

enum class When { Settings, Playing, AfterMove, PassOffered, GameOver };

const char* WhenName(When when) {
  constexpr const char* kNames[] = {"on the settings", "while playing", "after a move",
                                    "with pass offered", "at game over"};
  return kNames[int(when)];
}

// Brings a fresh window to a state with the mouse, the same way every time.
void Reach(GameFixture& game, When when) {
  toolkit::RandSeed(11);
  if (when == When::Settings) return;
  game.Start();
  if (when == When::AfterMove) game.Square(4, 3);
  if (when == When::PassOffered || when == When::GameOver) {
    game.form->Session().PutPosition(kWhiteMustPass, game.form->Session().Game().SideToMove());
    game.form->Action2Execute();
    game.form->Action3Execute();
    game.Square(3, 1);
  }
  if (when == When::GameOver) {
    game.Click(game.form->Button3);  // black's turn again: fill the board's last gap by hand
    game.form->Session().PutPosition(Picture({"BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB",
                                              "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBW."}),
                                     game.form->Session().Game().SideToMove());
    game.form->Action2Execute();
    game.form->Action3Execute();
    game.Square(8, 8);
  }
  game.form->Present();
}

// Expects two windows to show and to have played the same, with the same game behind them.
// A closed window shows nothing more, so its last frame is not compared.
void ExpectSame(GameFixture& a, GameFixture& b) {
  EXPECT_EQ(script::StateJson(*a.form, a.backend.Audio()),
            script::StateJson(*b.form, b.backend.Audio()));
  EXPECT_EQ(a.form->Closed(), b.form->Closed());
  if (a.form->Closed()) return;
  EXPECT_TRUE(std::ranges::equal(a.form->Framebuffer().Pixels(), b.form->Framebuffer().Pixels()));
}

struct KeyCase {
  When when;
  const char* key;
  const char* button;  // the control the key stands for, if it is on show, clicked with the mouse
  const char* cue;     // the cue that tells its handler ran; "" when the key does nothing
};

class GameKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(GameKeys, DoWhatTheMouseDoesOnTheirButtonAndNothingElse) {
  const KeyCase& c = GetParam();
  GameFixture byKey, byMouse;
  Reach(byKey, c.when);
  Reach(byMouse, c.when);
  ExpectSame(byKey, byMouse);
  const std::size_t cuesBefore = byKey.Cues().size();

  byKey.Key(c.key);
  if (*c.button) byMouse.Click(byMouse.form->FindControl(c.button));

  const std::vector<std::string> cues = byKey.Cues();
  const std::vector<std::string> added(cues.begin() + std::ptrdiff_t(cuesBefore), cues.end());
  if (*c.cue) {
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.front(), c.cue);
  } else {
    EXPECT_TRUE(added.empty());
  }
  ExpectSame(byKey, byMouse);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GameKeys, testing::Values(
    KeyCase{When::Settings,    "Return",  "Button2", "win1wave"},
    KeyCase{When::Settings,    "N",       "Button2", "win1wave"},
    KeyCase{When::Settings,    "F2",      "Button2", "win1wave"},
    KeyCase{When::Settings,    "Escape",  "Button1", "winwave"},
    KeyCase{When::Settings,    "Ctrl+Q",  "Button1", "winwave"},
    KeyCase{When::Settings,    "Q",       "",        ""},
    KeyCase{When::Settings,    "H",       "",        ""},
    KeyCase{When::Settings,    "U",       "",        ""},
    KeyCase{When::Settings,    "Space",   "",        ""},
    KeyCase{When::Settings,    "Left",    "",        ""},
    KeyCase{When::Playing,     "U",       "Button6", ""},
    KeyCase{When::Playing,     "P",       "",        ""},
    KeyCase{When::Playing,     "Return",  "",        ""},
    KeyCase{When::Playing,     "Space",   "",        ""},
    KeyCase{When::Playing,     "Tab",     "",        ""},
    KeyCase{When::Playing,     "F2",      "Button2", "win1wave"},
    KeyCase{When::Playing,     "Ctrl+N",  "",        ""},
    KeyCase{When::AfterMove,   "U",       "Button6", "m2wave"},
    KeyCase{When::AfterMove,   "Ctrl+Z",  "Button6", "m2wave"},
    KeyCase{When::AfterMove,   "Z",       "",        ""},
    KeyCase{When::AfterMove,   "Shift+U", "",        ""},
    KeyCase{When::AfterMove,   "Escape",  "Button1", "winwave"},
    KeyCase{When::PassOffered, "P",       "Button3", "m0wave"},
    KeyCase{When::PassOffered, "Ctrl+Z",  "Button6", "m2wave"},
    KeyCase{When::GameOver,    "P",       "Button3", ""},
    KeyCase{When::GameOver,    "U",       "Button6", ""},
    KeyCase{When::GameOver,    "H",       "",        ""},
    KeyCase{When::GameOver,    "Return",  "",        ""},
    KeyCase{When::GameOver,    "Down",    "",        ""},
    KeyCase{When::GameOver,    "N",       "Button2", "win1wave"},
    KeyCase{When::GameOver,    "Ctrl+Q",  "Button1", "winwave"}),
    [](const auto& info) {
      return CaseName(std::string(info.param.key) + " " + WhenName(info.param.when));
    });
// clang-format on

TEST(GameKeys, EndFromTheKeyboardPlaysItsClipToTheEnd) {
  GameFixture game;
  game.Start();
  game.backend.Audio().Clear();
  game.Key("Escape");
  ASSERT_EQ(game.Cues(), std::vector<std::string>{"winwave"});
  EXPECT_EQ(game.backend.Audio().Requests()[0].flags & toolkit::SND_ASYNC, 0u);
  EXPECT_TRUE(game.form->Closed());
}

// Held keys repeat: only the cursor moves again; Start, Undo and the rest act once.
TEST(GameKeys, AHeldKeyRepeatsOnlyTheCursorsMoves) {
  GameFixture game;
  game.Start();
  toolkit::TKey start = *toolkit::ParseKey("N");
  start.repeat = true;
  const std::size_t cues = game.Cues().size();
  game.form->KeyDown(start);
  EXPECT_EQ(game.Cues().size(), cues);

  game.Key("Left");
  toolkit::TKey left = *toolkit::ParseKey("Left");
  left.repeat = true;
  game.form->KeyDown(left);
  game.form->KeyDown(left);
  EXPECT_EQ(game.form->CursorX(), 2);
}

}  // namespace
