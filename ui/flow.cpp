// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: each handler asks the game model, then tells the board picture, the
// status displays and the sounds what changed.
#include <optional>

#include "game/rules.h"
#include "toolkit/sound.h"
#include "ui/form1.h"
#include "view/palette.h"
#include "view/review_marks.h"

using toolkit::SND_ASYNC;

namespace {

// The square under a pointer position on the board image, if any. Positions on the margin,
// and in the strip between the grid and the far margin, belong to no square; so does every
// position while no board has been laid out (a cell size below 1).
std::optional<Square> SquareAt(int mouseX, int mouseY, int imageWidth, int imageHeight,
                               int cellSize) {
  if (cellSize < 1) return std::nullopt;
  const bool insideMargins = mouseX > BoardMargin && mouseX < imageWidth - BoardMargin &&
                             mouseY > BoardMargin && mouseY < imageHeight - BoardMargin;
  if (!insideMargins) return std::nullopt;
  const Square square{(mouseX - BoardMargin) / cellSize + 1, (mouseY - BoardMargin) / cellSize + 1};
  if (square.x > BoardSize || square.y > BoardSize) return std::nullopt;
  return square;
}

}  // namespace

// New game: a bare green board with the starting discs and the handicap, painted square by
// square, set up from the settings read off the panel. Kept, it goes into a file of its own.
void TForm1::Action1Execute() {
  if (Store) Store->BeginNewGame();
  GameDate.clear();
  session_.Start(SettingsOnPanel());
  PaintWholeBoard();
}

// Paints every square: its outline, then its disc if it holds one; or the board in the look
// asked for instead of the specified one.
void TForm1::PaintSquares(const Grid& board) {
  if (look_ != BoardLook{}) {
    PaintSquaresInLook(board);
    return;
  }
  ForEachSquare([this, &board](int x, int y) {
    DrawCell(x, y, dkFrame);
    if (board(x, y) != cvEmpty) DrawCell(x, y, KindOf(board(x, y)));
  });
}

// The one painter of the whole board: every Start, record taken up, review step, look switched
// and game taken back comes here.
void TForm1::PaintWholeBoard() {
  markedMove_.reset();  // painted over: the last move's mark is drawn again once things settle
  SetCanvasColours(*Image1, clBoardGreen, clBoardGreen);
  Image1->Canvas().FillRect({0, 0, Image1->Width(), Image1->Height()});
  PaintSquares(session_.Shown().board);
  if (const std::optional<std::size_t> ply = session_.Game().Reviewed()) {
    view::DrawReviewMarks(Image1->Canvas(), Geometry(), MarksAt(*ply));
  }
  if (session_.HintShown()) PaintHintMarks(session_.Game().MoveMap(), dkHint);
  PaintTeaching();
}

void TForm1::PaintHintMarks(const MoveGrid& moves, DrawKind kind) {
  ForEachSquare([this, &moves, kind](int x, int y) {
    if (moves(x, y)) DrawCell(x, y, kind);
  });
}

// The last pointer position over the board is kept, as the window's own.
void TForm1::Image1MouseMove(int x, int y) {
  mouseX_ = x;
  mouseY_ = y;
}

// A move attempt on the square the click lands on, wherever the pointer last moved; a refused
// one changes nothing at all. While the computer is thinking the board is its own.
void TForm1::Image1Click(int x, int y) {
  if (TeachingTakesClick(x, y)) return;
  if (session_.ComputerThinking()) return;
  const auto square = SquareAt(x, y, Image1->Width(), Image1->Height(), cellSize_);
  if (!square) return;
  if (session_.Reviewing()) return PlayInReview(*square);
  if (!session_.AcceptMove(*square)) return;
  PlayMove(*square);
  LetComputerMove();
}

// An accepted move of the side to move, by a click or by the computer: its cue, the new disc
// and the captured ones painted square by square, then the turn passes and is checked.
void TForm1::PlayMove(Square square) {
  const Disc side = session_.Game().SideToMove();
  PlayDiscCue(side);
  ShowStateOfPlay();  // Undo takes a press from here on
  DrawCell(square.x, square.y, KindOf(side));
  FlipFrom(square.x, square.y, side);
  Action2Execute();
  Action3Execute();
}

// Turn check: the session maps the legal moves, then play goes on, Pass is offered or the game
// ends. It follows every turn, so the game is kept here.
void TForm1::Action3Execute() {
  KeepGame();
  const game::Turn turn = session_.CheckTurn();
  ShowStateOfPlay();
  if (turn == game::Turn::Over) EndGame();
}

// The session has put Pass, Hint, Undo and the board out of play; the game-over screen follows.
void TForm1::EndGame() {
  Action4Execute();
  AnalyseGame();
}

// Pass: the other side moves; if it cannot either, the turn check ends the game. The computer
// presses it for itself once it has found that it cannot move. In review, the game itself is
// back on the board before anything else.
void TForm1::Button3Click() {
  if (session_.Reviewing()) LeaveReview();
  if (session_.ComputerThinking()) return;
  PlayCue("m0wave", SND_ASYNC);
  session_.PressPass();
  Action2Execute();
  Action3Execute();
  ShowStateOfPlay();
  LetComputerMove();
}

// Hint: the legal moves are marked while the button is held down; they are the person's, so
// there is nothing to mark while the computer thinks. In review, the game itself is back on the
// board first, and with it the computer's turn.
void TForm1::Button5MouseDown() {
  if (session_.Reviewing()) LeaveReview();
  if (session_.ComputerThinking()) return;
  PlayCue("m1wave", SND_ASYNC);
  if (const std::optional<MoveGrid> moves = session_.ShowHint()) PaintHintMarks(*moves, dkHint);
}

// The marked squares are empty, so erasing the marks leaves them bare again.
void TForm1::Button5MouseUp() {
  session_.HideHint();
  PaintHintMarks(session_.Game().MoveMap(), dkErase);
}

// Undo: back to the moment before the last accepted move, repainting only what differs. Against
// the computer that is the person's last move, with the reply to it, found or still searched.
void TForm1::Button6Click() {
  if (session_.Reviewing()) LeaveReview();
  PlayCue("m2wave", SND_ASYNC);
  for (const game::RestoredSquare& restored : session_.Undo().restored) {
    DrawCell(restored.square.x, restored.square.y, KindOf(restored.cell));
  }
  ShowStateOfPlay();
  Action2Execute();
  Action3Execute();
}

// The side to move plays (x, y) in the session; each captured disc is repainted on the board
// image in the order it turned.
void TForm1::FlipFrom(int x, int y, Disc side) {
  for (const Square& turned : session_.Play({x, y}).turned) {
    DrawCell(turned.x, turned.y, KindOf(side));
  }
}
