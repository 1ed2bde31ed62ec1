// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game_fixture.h"
#include "toolkit/sound.h"

namespace {

using Cues = std::vector<std::string>;
using toolkit::SND_ASYNC;
using toolkit::SND_MEMORY;
using toolkit::SND_SYNC;

// The game after Start with the cue log emptied, so each test hears only its own events.
class SoundCueTable : public testing::Test {
 protected:
  // Start logs a cue of its own, win1wave, which would otherwise head the list in each test here.
  SoundCueTable() {
    game.Start();
    game.backend.Audio().Clear();
  }
  // Calls back() on the log, so at least one cue must have been requested; check Cues() first.
  const toolkit::SoundRequest& Last() { return game.backend.Audio().Requests().back(); }
  // Black holds (1, 1), white (8, 8): neither side can move, so the side to move is offered
  // Pass, and Hint has nothing to mark.
  void LeaveNoMove() {
    // A disc in a corner can't be bracketed, so neither colour has a capture anywhere.
    Grid board;
    board.Fill(cvEmpty);
    board(1, 1) = cvBlack;
    board(8, 8) = cvWhite;
    // The side to move is kept as it was; only the discs change.
    game.form->Session().PutPosition(board, game.form->Session().Game().SideToMove());
    game.form->Action2Execute();
    game.form->Action3Execute();
  }

  GameFixture game;
};

// A plain TEST, because the fixture would already have started the game and cleared its cue.
TEST(SoundCueTableBeforeStart, StartUpAndTheSettingsAreSilentAndStartSoundsAtOnce) {
  GameFixture game;
  game.user.SelectItem(*game.form->RadioGroup1, 1);
  game.user.SelectItem(*game.form->RadioGroup2, 1);
  game.user.SelectItem(*game.form->RadioGroup3, 3);
  EXPECT_EQ(game.Cues(), Cues{});
  game.Start();
  ASSERT_EQ(game.Cues(), Cues{"win1wave"});
  const auto& start = game.backend.Audio().Requests().back();
  EXPECT_EQ(start.flags, SND_ASYNC | SND_MEMORY);
  EXPECT_TRUE(start.found);
}

// The one cue here expected with SND_SYNC; the others are asynchronous.
TEST_F(SoundCueTable, EndPlaysTheEndClipToItsEnd) {
  game.Click(game.form->Button1);
  ASSERT_EQ(game.Cues(), Cues{"winwave"});
  EXPECT_EQ(Last().flags, SND_SYNC | SND_MEMORY);
  EXPECT_TRUE(Last().found);
}

TEST_F(SoundCueTable, EachAcceptedMoveSoundsTheMoversDiscAndARefusedClickNothing) {
  game.Square(1, 1);  // captures nothing
  game.Square(4, 4);  // occupied
  EXPECT_EQ(game.Cues(), Cues{});
  // Turns (4, 4) black, which lets white at (3, 3) turn it back against (5, 5).
  game.Square(4, 3);  // black
  game.Square(3, 3);  // white
  game.Square(3, 3);  // now occupied
  EXPECT_EQ(game.Cues(), (Cues{"Blackwave", "Whitewave"}));
  for (const auto& request : game.backend.Audio().Requests()) {
    EXPECT_EQ(request.flags, SND_ASYNC | SND_MEMORY);
    EXPECT_TRUE(request.found);
  }
}

TEST_F(SoundCueTable, HintSoundsWhenPressedAndNotWhenReleased) {
  game.user.Press(*game.form->Button5, toolkit::mbRight);
  ASSERT_EQ(game.Cues(), Cues{"m1wave"});
  EXPECT_EQ(Last().flags, SND_ASYNC | SND_MEMORY);
  game.user.Release(*game.form->Button5, toolkit::mbRight);
  // Still one entry, so the release added none.
  EXPECT_EQ(game.Cues(), Cues{"m1wave"});
}

TEST_F(SoundCueTable, HintSoundsAlsoWithNothingToMark) {
  LeaveNoMove();
  // Drops whatever the setup logged, so the exact comparison below sees Hint alone.
  game.backend.Audio().Clear();
  game.user.Press(*game.form->Button5);
  game.user.Release(*game.form->Button5);
  EXPECT_EQ(game.Cues(), Cues{"m1wave"});
}

TEST_F(SoundCueTable, PassSoundsFirst) {
  LeaveNoMove();
  // The click means nothing unless the position really led to the offer.
  ASSERT_TRUE(game.form->Button3->Visible());
  game.backend.Audio().Clear();
  game.Click(game.form->Button3);
  // Guards the front() calls below; only the first cue is checked, so others may follow it.
  ASSERT_FALSE(game.Cues().empty());
  EXPECT_EQ(game.Cues().front(), "m0wave");
  EXPECT_EQ(game.backend.Audio().Requests().front().flags, SND_ASYNC | SND_MEMORY);
}

TEST_F(SoundCueTable, UndoSounds) {
  // Undo needs a move to take back, so that move's cue comes first in the list.
  game.Square(4, 3);
  game.Click(game.form->Button6);
  EXPECT_EQ(game.Cues(), (Cues{"Blackwave", "m2wave"}));
  EXPECT_EQ(Last().flags, SND_ASYNC | SND_MEMORY);
}

}  // namespace
