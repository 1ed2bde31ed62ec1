// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/rules.h"
#include "tests/board_picture.h"
#include "tests/game_fixture.h"
#include "toolkit/sound.h"
#include "view/palette.h"

namespace {

using toolkit::clLime;
using toolkit::TColor;

// Drives the game's window through a GameFixture and checks what a player would notice: discs, the
// side to move, button states, captions, pixels and sound cues. A test builds its own fixture,
// usually calls Start, may replace the position with SetPosition, then clicks and reads the result
// back through the form and its session. Where both are used, Start comes first, since it sets up
// a new game and lays out the squares. Sounds are compared as name and play mode, in the order
// they were requested.
struct Cue {
  std::string name;
  unsigned mode;
  bool operator==(const Cue&) const = default;
};

// Counts by name alone, over every cue the fixture reports, so a cue played in the wrong mode is
// counted too.
int CountOf(GameFixture& game, const std::string& name) {
  const std::vector<std::string> cues = game.Cues();
  return int(std::count(cues.begin(), cues.end(), name));
}

std::vector<Cue> CuesWithModes(GameFixture& game) {
  std::vector<Cue> cues;
  for (const auto& request : game.backend.Audio().Requests()) {
    // SND_MEMORY says where the clip comes from, not how it plays. With that bit cleared, a
    // request flagged SND_ASYNC | SND_MEMORY equals Async(name).
    cues.push_back({request.label, request.flags & ~toolkit::SND_MEMORY});
  }
  return cues;
}

Cue Async(const char* name) { return {name, toolkit::SND_ASYNC}; }

// Reads the board image itself, in its own coordinates. SquareOnScreen reads the same point from
// the window, so it also depends on the image having been painted there.
TColor SquareColour(const GameFixture& game, int x, int y) {
  const toolkit::TPoint centre = game.form->CellCentre(x, y);
  return game.BoardPixel(centre.X, centre.Y);
}

// What the window shows at the centre of a square.
TColor SquareOnScreen(const GameFixture& game, int x, int y) {
  // CellCentre counts from the board image's corner, so the image's place in the window has to be
  // added before a window pixel is read.
  const toolkit::TRect board = game.form->Image1->WindowRect();
  const toolkit::TPoint centre = game.form->CellCentre(x, y);
  return game.WindowPixel(board.Left + centre.X, board.Top + centre.Y);
}

// Black may play on (1, 4), (8, 5) and (5, 8): next to the margin, the right strip and the
// bottom strip.
// clang-format off
const Grid kEdgeMoves = Picture({
    "........",
    "........",
    "........",
    ".WB.....",
    ".....BW.",
    "....B...",
    "....W...",
    "........"
});
// clang-format on

// Black's (3, 1) leaves white without a move; black can still take (3, 4) afterwards.
// clang-format off
const Grid kWhiteMustPass = Picture({
    "BW......",
    "........",
    "........",
    "BW......",
    "........",
    "........",
    "........",
    "BBBBBBBW"
});
// clang-format on

// Black's (3, 1) leaves neither side a move.
// clang-format off
const Grid kNobodyCanMove = Picture({
    "BW......",
    "........",
    "........",
    "........",
    "........",
    "........",
    "........",
    "BBBBBBBW"
});
// clang-format on

}  // namespace

// One press and its expected outcome. An empty square means that the press must leave board, turn,
// undo snapshot and cues as they were.
struct PointerCase {
  int x, y;                      // pointer on the board image, for a 738-pixel board
  std::optional<Square> square;  // the square played, or none
};

class PointerMapping : public testing::TestWithParam<PointerCase> {};

// On a 1024 × 738 work area the board is 738 pixels with squares of 89: the grid ends at 722,
// six pixels short of the far margin, which begins at 728.
TEST_P(PointerMapping, PlaysTheSquareUnderThePointerOrNothing) {
  const PointerCase& c = GetParam();
  GameFixture game(1024, 738);
  game.Start();
  // The pixel numbers in the cases hold only for this size: eight squares of 89 are 712 pixels,
  // and from 10 they reach 722. Another size would make the later failures meaningless, so the
  // test stops here.
  ASSERT_EQ(game.form->CellSize(), 89);
  SetPosition(game, kEdgeMoves, cvBlack);
  // Taken after SetPosition, so that a refused press is compared with the snapshot as it stood
  // just before it.
  const Grid undoBefore = game.form->Session().Game().Undoable().board;
  const std::size_t cuesBefore = game.Cues().size();

  game.Hover(c.x, c.y);
  game.ClickBoardAt(c.x, c.y);

  // The pointer position is recorded even where no square lies under it, so these two checks come
  // before the cases part.
  EXPECT_EQ(game.form->MouseX(), c.x);
  EXPECT_EQ(game.form->MouseY(), c.y);
  if (c.square) {
    EXPECT_EQ(game.form->Session().Game().Board()(c.square->x, c.square->y), cvBlack);
    EXPECT_EQ(game.form->Session().Game().SideToMove(), cvWhite);
    EXPECT_EQ(game.Cues().back(), "Blackwave");
    return;
  }
  EXPECT_EQ(game.form->Session().Game().Board(), kEdgeMoves);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  EXPECT_EQ(game.form->Session().Game().Undoable().board, undoBefore);
  // No move has been played since the position was set, so Undo can only be enabled here if the
  // press was wrongly accepted.
  EXPECT_FALSE(game.form->Button6->Enabled());
  EXPECT_EQ(game.Cues().size(), cuesBefore);
}

// The pairs 10/11 and 721/722 stand on either side of the grid's edges, and 727/728 on either side
// of the far margin's. The other coordinate picks a row or column with a legal move: (321 - 10) /
// 89 is 3 and a bit, the fourth row, and (410 - 10) / 89 is 4 and a bit, the fifth.
INSTANTIATE_TEST_SUITE_P(
    Margins, PointerMapping,
    testing::Values(PointerCase{10, 321, std::nullopt}, PointerCase{11, 321, Square{1, 4}},
                    PointerCase{721, 410, Square{8, 5}}, PointerCase{722, 410, std::nullopt},
                    PointerCase{727, 410, std::nullopt}, PointerCase{728, 410, std::nullopt},
                    PointerCase{410, 721, Square{5, 8}}, PointerCase{410, 722, std::nullopt},
                    PointerCase{321, 10, std::nullopt}),
    [](const auto& info) {
      // Test names must be unique and may hold only letters, digits and underscores, hence the
      // spelled-out form, such as At721_410Plays85.
      const PointerCase& c = info.param;
      const std::string at = "At" + std::to_string(c.x) + "_" + std::to_string(c.y);
      if (!c.square) return at + "PlaysNothing";
      return at + "Plays" + std::to_string(c.square->x) + std::to_string(c.square->y);
    });

// Both squares are legal first moves for black, so a click that used the stale hover position
// would show up as a disc on (4, 3).
TEST(Flow, AClickPlaysTheSquareUnderThePressNotTheOneLastHovered) {
  GameFixture game;
  game.Start();
  const toolkit::TPoint hovered = game.form->CellCentre(4, 3);
  const toolkit::TPoint pressed = game.form->CellCentre(3, 4);
  game.Hover(hovered.X, hovered.Y);
  game.ClickBoardAt(pressed.X, pressed.Y);
  EXPECT_EQ(game.form->Session().Game().Board()(3, 4), cvBlack);
  EXPECT_EQ(game.form->Session().Game().Board()(4, 3), cvEmpty);
  EXPECT_EQ(SquareOnScreen(game, 3, 4), toolkit::clBlack);
  EXPECT_EQ(SquareOnScreen(game, 4, 4), toolkit::clBlack);  // captured and repainted
}

TEST(Flow, AnAcceptedMoveSnapshotsTheBoardAndARefusedOneChangesNothing) {
  GameFixture game;
  game.Start();
  // A copy, not a reference, because the board changes under the test while the snapshot is
  // compared with the old state.
  const Grid start = game.form->Session().Game().Board();
  EXPECT_FALSE(game.form->Button6->Enabled());

  game.Square(4, 3);
  EXPECT_EQ(game.form->Session().Game().Undoable().board, start);
  EXPECT_EQ(game.form->Session().Game().Undoable().side, cvBlack);
  EXPECT_TRUE(game.form->Button6->Enabled());
  EXPECT_EQ(game.form->Session().Game().Board()(4, 4), cvBlack);
  EXPECT_EQ(SquareColour(game, 4, 3), toolkit::clBlack);
  // Black has its two discs, the placed one and the captured (4, 4), which makes 4. White is left
  // with 1.
  EXPECT_EQ(game.form->Panel2->Caption(), "4");
  EXPECT_EQ(game.form->Panel3->Caption(), "1");

  // The refused clicks below are compared with this state. White is to move now, so each square is
  // judged for white.
  const Grid afterMove = game.form->Session().Game().Board();
  const std::size_t cues = game.Cues().size();
  game.Square(4, 4);  // occupied
  game.Square(1, 1);  // empty, captures nothing
  game.Square(4, 2);  // black's own disc next to it: white captures nothing there
  game.ClickBoardAt(5, 5);
  EXPECT_EQ(game.form->Session().Game().Board(), afterMove);
  // A refused click must not take a snapshot either, or Undo would lead back to the position after
  // the move instead of the one before it.
  EXPECT_EQ(game.form->Session().Game().Undoable().board, start);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvWhite);
  EXPECT_TRUE(game.form->Button6->Enabled());
  EXPECT_EQ(game.Cues().size(), cues);
}

// The pass is left to the player: after black's move the turn goes to white, which has no move,
// and the game waits until the button is clicked.
TEST(Flow, PassIsOfferedAndHandsTheTurnBack) {
  GameFixture game;
  game.Start();
  SetPosition(game, kWhiteMustPass, cvBlack);
  EXPECT_FALSE(game.form->Button3->Visible());

  game.Square(3, 1);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvWhite);
  EXPECT_TRUE(game.form->Button3->Visible());
  EXPECT_TRUE(game.form->Button3->Enabled());
  // A default MoveGrid has no square marked, so this says that white has nowhere to play.
  EXPECT_EQ(game.form->Session().Game().MoveMap(), MoveGrid{});
  EXPECT_EQ(game.form->Session().Game().PassFlag(), 0);

  game.Click(game.form->Button3);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  EXPECT_FALSE(game.form->Button3->Visible());
  EXPECT_FALSE(game.form->Button3->Enabled());
  // The flag stays 0 because black can move again. It becomes 1 when the pass finds the other side
  // stuck as well, as the next test shows.
  EXPECT_EQ(game.form->Session().Game().PassFlag(), 0);
  EXPECT_TRUE(game.form->Session().Game().MoveMap()(3, 4));
  EXPECT_TRUE(game.form->Image1->Enabled());
  EXPECT_EQ(CuesWithModes(game).back(), Async("m0wave"));

  // Plays on to show that the board really takes clicks after the pass: (3, 4) captures (2, 4)
  // against the black disc on (1, 4).
  game.Square(3, 4);
  EXPECT_EQ(game.form->Session().Game().Board()(2, 4), cvBlack);
}

TEST(Flow, PassEndsTheGameWhenNeitherSideCanMove) {
  GameFixture game;
  game.Start();
  // White's corner disc on (8, 8) can't be captured, and the black row beside it runs to the edge,
  // so it gives neither side a move.
  SetPosition(game, kNobodyCanMove, cvBlack);
  game.Square(3, 1);
  // White is still offered the pass although black is stuck too. The game ends on the click, not
  // on the move before it.
  ASSERT_TRUE(game.form->Button3->Visible());
  game.Click(game.form->Button3);

  EXPECT_EQ(game.form->Session().Game().PassFlag(), 1);
  EXPECT_FALSE(game.form->Button3->Enabled());
  EXPECT_FALSE(game.form->Button5->Enabled());
  EXPECT_FALSE(game.form->Button6->Enabled());
  EXPECT_FALSE(game.form->Image1->Enabled());
  // At the end the hint and undo buttons are disabled but stay in view.
  EXPECT_TRUE(game.form->Button5->Visible());
  EXPECT_TRUE(game.form->Button6->Visible());
  const std::vector<Cue> cues = CuesWithModes(game);
  // Looks at the last three cues only, which leaves out the one from Start. The subtraction needs
  // at least three cues in the list.
  const std::vector<Cue> ending(cues.end() - 3, cues.end());
  EXPECT_EQ(ending, (std::vector<Cue>{Async("Blackwave"), Async("m0wave"), Async("winwave")}));

  // From here on the board, Undo and Hint are all clicked once more, and none of them may change a
  // disc or sound a cue.
  const Grid final = game.form->Session().Game().Board();
  game.Square(4, 4);
  game.Click(game.form->Button6);
  game.Click(game.form->Button5);
  EXPECT_EQ(game.form->Session().Game().Board(), final);
  EXPECT_EQ(CuesWithModes(game).size(), cues.size());
}

TEST(Flow, TheMoveThatFillsTheLastSquareEndsTheGameWithoutAPass) {
  GameFixture game;
  game.Start();
  Grid board;
  board.Fill(cvBlack);
  board(8, 8) = cvEmpty;
  // The disc to be captured: black on (8, 8) encloses it against (6, 8).
  board(7, 8) = cvWhite;
  // Stays white, as the next disc on the diagonal from (8, 8) is black and nothing is enclosed
  // there. The count is therefore 63 to 1.
  board(1, 1) = cvWhite;
  SetPosition(game, board, cvBlack);
  game.Square(8, 8);

  EXPECT_FALSE(game.form->Button3->Visible());
  EXPECT_FALSE(game.form->Image1->Enabled());
  EXPECT_FALSE(game.form->Button5->Enabled());
  EXPECT_EQ(game.form->Panel2->Caption(), "63");
  EXPECT_EQ(game.form->Panel3->Caption(), "1");
  // A full board leaves nothing to pass, so the end cue has to follow the move directly.
  EXPECT_EQ(CountOf(game, "m0wave"), 0);
  EXPECT_EQ(CountOf(game, "winwave"), 1);
}

// The snapshot is taken at black's move and the pass leaves it alone, so a single Undo goes back
// over both.
TEST(Flow, UndoTakesBackAMoveTogetherWithThePassThatFollowedIt) {
  GameFixture game;
  game.Start();
  SetPosition(game, kWhiteMustPass, cvBlack);
  game.Square(3, 1);
  game.Click(game.form->Button3);
  ASSERT_EQ(game.form->Session().Game().SideToMove(), cvBlack);

  game.Click(game.form->Button6);
  EXPECT_EQ(game.form->Session().Game().Board(), kWhiteMustPass);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  EXPECT_FALSE(game.form->Button3->Visible());
  EXPECT_FALSE(game.form->Button6->Enabled());
  // The legal moves have to be worked out again for the restored board. A map left over from after
  // the pass would lack (3, 1) as a move.
  EXPECT_EQ(game.form->Session().Game().MoveMap(), LegalMoves(kWhiteMustPass, cvBlack));
  EXPECT_EQ(SquareColour(game, 3, 1), clBoardGreen);  // the placed disc is erased
  EXPECT_EQ(SquareColour(game, 2, 1), clWhiteDisc);   // the captured one turns back
  EXPECT_EQ(CuesWithModes(game).back(), Async("m2wave"));

  game.Click(game.form->Button6);  // one level only: the button is disabled now
  EXPECT_EQ(CuesWithModes(game).back(), Async("m2wave"));
  // The last cue alone can't tell one undo from two, so the cues are counted as well.
  EXPECT_EQ(CountOf(game, "m2wave"), 1);
}

TEST(Flow, UndoAfterAnOrdinaryMoveRestoresTheStart) {
  GameFixture game;
  game.Start();
  const Grid start = game.form->Session().Game().Board();
  // Start leaves no move to take back, so the click must be ignored without a cue.
  game.Click(game.form->Button6);  // disabled right after Start
  EXPECT_EQ(CountOf(game, "m2wave"), 0);

  game.Square(4, 3);
  game.Click(game.form->Button6);
  EXPECT_EQ(game.form->Session().Game().Board(), start);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  EXPECT_EQ(game.form->Panel2->Caption(), "2");
  EXPECT_EQ(game.form->Panel3->Caption(), "2");
  EXPECT_EQ(SquareColour(game, 4, 3), clBoardGreen);
  EXPECT_EQ(SquareColour(game, 4, 4), clWhiteDisc);
}

TEST(Flow, AWhiteHandicapOfThreeTakesThreeCorners) {
  GameFixture game;
  // Item 1 gives the handicap to white and item 3 of the next group makes it three discs. Both are
  // chosen before Start, which reads them when it sets up the board.
  game.user.SelectItem(*game.form->RadioGroup2, 1);
  game.user.SelectItem(*game.form->RadioGroup3, 3);
  game.Start();
  EXPECT_EQ(game.form->Session().Game().Board()(1, 1), cvWhite);
  EXPECT_EQ(game.form->Session().Game().Board()(8, 1), cvWhite);
  EXPECT_EQ(game.form->Session().Game().Board()(1, 8), cvWhite);
  // The corners are filled in a fixed order and (8, 8) comes last, so three discs leave it empty.
  EXPECT_EQ(game.form->Session().Game().Board()(8, 8), cvEmpty);
  EXPECT_EQ(SquareColour(game, 1, 8), clWhiteDisc);
  EXPECT_EQ(game.form->Panel2->Caption(), "2");
  // White's two starting discs and the three corners.
  EXPECT_EQ(game.form->Panel3->Caption(), "5");
}

TEST(Flow, WhiteMovesFirstWhenChosen) {
  GameFixture game;
  game.user.SelectItem(*game.form->RadioGroup1, 1);
  game.Start();
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvWhite);
  EXPECT_EQ(game.form->Session().Game().MoveMap(),
            LegalMoves(game.form->Session().Game().Board(), cvWhite));

  // Pressed without a release, because the marks are shown only while the button is held.
  game.user.Press(*game.form->Button5);
  // White on (6, 4) would capture (5, 4) against its own disc on (4, 4).
  EXPECT_EQ(SquareColour(game, 6, 4), clLime);
  EXPECT_EQ(SquareColour(game, 4, 3), clBoardGreen);  // black's move, not white's
  // Ends the hint before the move, so that no button is still held when the board is clicked.
  game.user.Release(*game.form->Button5);

  game.Square(6, 4);
  EXPECT_EQ(game.form->Session().Game().Board()(6, 4), cvWhite);
  EXPECT_EQ(game.form->Session().Game().Board()(5, 4), cvWhite);
  EXPECT_EQ(CuesWithModes(game).back(), Async("Whitewave"));
}

// The two ways a held hint can end: the button that was pressed is released, or the pointer leaves
// the window while it is still down.
enum class HintEnd { ReleaseSameButton, PointerLeavesWindow };

struct HintCase {
  toolkit::TMouseButton button;
  HintEnd end;
};

class HintMarks : public testing::TestWithParam<HintCase> {};

TEST_P(HintMarks, ShowInLimeWhileHeldAndAreErasedWhenLetGo) {
  const HintCase& c = GetParam();
  GameFixture game;
  game.Start();
  // Black's four opening moves. Their columns all differ, so the column printed on a failure is
  // enough to name the square.
  const std::vector<Square> moves{{4, 3}, {3, 4}, {6, 5}, {5, 6}};

  game.user.Press(*game.form->Button5, c.button);
  for (const Square& m : moves) EXPECT_EQ(SquareOnScreen(game, m.x, m.y), clLime) << m.x;
  // An empty square without a move and a disc must both keep their colours, so the marks are drawn
  // on legal moves alone.
  EXPECT_EQ(SquareOnScreen(game, 1, 1), clBoardGreen);
  EXPECT_EQ(SquareOnScreen(game, 4, 4), clWhiteDisc);
  EXPECT_EQ(CuesWithModes(game).back(), Async("m1wave"));

  if (c.end == HintEnd::ReleaseSameButton) game.user.Release(*game.form->Button5, c.button);
  // No release is sent in this case, so leaving the window has to erase the marks by itself.
  if (c.end == HintEnd::PointerLeavesWindow) game.form->PointerLeft();
  for (const Square& m : moves) EXPECT_EQ(SquareOnScreen(game, m.x, m.y), clBoardGreen) << m.x;
  // The marks are paint only, and the board must still equal a start without a handicap.
  EXPECT_EQ(game.form->Session().Game().Board(), StartingBoard(cvBlack, 0));
}

INSTANTIATE_TEST_SUITE_P(Endings, HintMarks,
                         testing::Values(HintCase{toolkit::mbLeft, HintEnd::ReleaseSameButton},
                                         HintCase{toolkit::mbRight, HintEnd::ReleaseSameButton},
                                         HintCase{toolkit::mbLeft, HintEnd::PointerLeavesWindow}),
                         [](const auto& info) {
                           const HintCase& c = info.param;
                           // Gives LeftReleased, RightReleased and LeftPointerLeft. A button other
                           // than the left one is called Right, so a third button would need a
                           // name of its own.
                           return std::string(c.button == toolkit::mbLeft ? "Left" : "Right") +
                                  (c.end == HintEnd::ReleaseSameButton ? "Released"
                                                                       : "PointerLeft");
                         });

TEST(Flow, HintWithNothingToMarkStillSounds) {
  GameFixture game;
  game.Start();
  SetPosition(game, kWhiteMustPass, cvBlack);
  game.Square(3, 1);
  // Copied after black's move is painted and before the press, as the image's own pixels could
  // change with the next drawing.
  const std::vector<TColor> before(game.form->Image1->Picture().Pixels().begin(),
                                   game.form->Image1->Picture().Pixels().end());
  game.user.Press(*game.form->Button5);
  EXPECT_EQ(CuesWithModes(game).back(), Async("m1wave"));
  EXPECT_TRUE(std::ranges::equal(game.form->Image1->Picture().Pixels(), before));
  game.user.Release(*game.form->Button5);
}

// A click lands where it happens, with no pointer move before it: the pointer rests where the
// board comes to lie, Return starts, and the click plays the square under the pointer.
TEST(Flow, AClickWithoutAMoveBeforeItPlaysWhereItLands) {
  GameFixture game;
  // A second window is started only to learn where the board will lie, since the first must have
  // its pointer in place before its own Start.
  GameFixture started;
  started.Start();
  const toolkit::TRect board = started.form->Image1->WindowRect();
  const toolkit::TPoint centre = started.form->CellCentre(4, 3);
  const int x = board.Left + centre.X, y = board.Top + centre.Y;
  game.form->MouseMove(x, y);
  game.Key("Return");
  // If the two layouts differed, x and y would point at another square and the result would prove
  // nothing.
  ASSERT_EQ(game.form->Image1->WindowRect(), board);
  // Sent straight to the form, so that no helper can slip in a pointer move.
  game.form->MouseDown(toolkit::mbLeft, x, y);
  game.form->MouseUp(toolkit::mbLeft, x, y);
  EXPECT_EQ(game.form->Session().Game().Board()(4, 3), cvBlack);
  EXPECT_EQ(game.Cues().back(), "Blackwave");
}

TEST(Flow, TheBoardTakesNoClicksBeforeTheFirstStart) {
  GameFixture game;
  EXPECT_FALSE(game.form->Image1->Enabled());
  game.Hover(50, 20);
  game.ClickBoardAt(50, 20);
  // The disabled board must not take note of the pointer either, so the recorded position stays at
  // 0.
  EXPECT_EQ(game.form->MouseX(), 0);
  EXPECT_EQ(game.form->Session().Game().Board(), Grid{});
  EXPECT_TRUE(game.Cues().empty());

  // Even a click that reached the board would find no squares laid out yet.
  game.form->Image1Click(50, 50);
  // The direct call goes round the disabled state, so what stops the move here is the layout that
  // Start has yet to make.
  EXPECT_EQ(game.form->Session().Game().Board(), Grid{});
  EXPECT_EQ(game.form->Session().Game().Undoable().board, Grid{});
  EXPECT_FALSE(game.form->Button6->Enabled());
  EXPECT_TRUE(game.Cues().empty());
}
