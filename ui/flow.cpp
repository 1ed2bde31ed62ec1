// SPDX-License-Identifier: GPL-3.0-or-later
// The course of a game: each handler asks the game model, then tells the board picture, the
// status displays and the sounds what changed.
#include <optional>

#include "game/rules.h"
#include "toolkit/sound.h"
#include "ui/form1.h"
#include "view/palette.h"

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
// square. Kept, it goes into a file of its own.
void TForm1::Action1Execute() {
  const Disc firstMover = Disc(RadioGroup1->ItemIndex);
  if (Store) Store->BeginNewGame();
  GameDate.clear();
  GameSource = {};
  SetCanvasColours(*Image1, clBoardGreen, clBoardGreen);
  Image1->Canvas().FillRect({0, 0, Image1->Width(), Image1->Height()});
  Game.Begin({.board = StartingBoard(Disc(RadioGroup2->ItemIndex), RadioGroup3->ItemIndex),
              .firstMover = firstMover});
  PaintSquares(Game.Board());
  ++GamesBegun;
}

// Paints every square: its outline, then its disc if it holds one; or the board in the look
// asked for instead of the specified one.
void TForm1::PaintSquares(const Grid& board) {
  if (Look != BoardLook{}) {
    PaintSquaresInLook(board);
    return;
  }
  ForEachSquare([this, &board](int x, int y) {
    DrawCell(x, y, dkFrame);
    if (board(x, y) != cvEmpty) DrawCell(x, y, KindOf(board(x, y)));
  });
}

// The whole board picture afresh, over whatever was drawn on it.
void TForm1::PaintBoard(const Grid& board) {
  SetCanvasColours(*Image1, clBoardGreen, clBoardGreen);
  Image1->Canvas().FillRect({0, 0, Image1->Width(), Image1->Height()});
  PaintSquares(board);
}

// The board's click carries no position, so the last pointer position over it is kept.
void TForm1::Image1MouseMove(int x, int y) {
  MouseX = x;
  MouseY = y;
}

// A move attempt on the square under the pointer; a refused one changes nothing at all. While
// the computer is thinking the board is its own.
void TForm1::Image1Click() {
  if (ComputerThinking()) return;
  const auto square = SquareAt(MouseX, MouseY, Image1->Width(), Image1->Height(), CellSize);
  if (square && Reviewing()) return PlayInReview(*square);
  if (!square || !Game.IsLegal(*square)) return;
  PlayMove(*square, UndoSnapshot::Take);
  LetComputerMove();
}

// An accepted move of the side to move, by a click or by the computer: its cue, the new disc
// and the captured ones painted square by square, then the turn passes and is checked. The
// computer's reply keeps the snapshot of the move it answers, so that Undo takes back both.
void TForm1::PlayMove(Square square, UndoSnapshot snapshot) {
  const Disc side = Game.SideToMove();
  PlayDiscCue(side);
  if (snapshot == UndoSnapshot::Take) {
    Game.TakeUndoPoint(Button3->Visible());
    Button6->SetEnabled(true);
  }
  DrawCell(square.x, square.y, KindOf(side));
  FlipFrom(square.x, square.y, side);
  Action2Execute();
  Action3Execute();
}

// Turn check: the model maps the legal moves, then play goes on, Pass is offered or the game ends.
// It follows every turn, so the game is kept here.
void TForm1::Action3Execute() {
  KeepGame();
  switch (Game.CheckTurn()) {
    case game::Turn::Play:
      return;
    case game::Turn::PassDue:
      Button3->SetEnabled(true);
      Button3->Show();
      return;
    case game::Turn::Over:
      return EndGame();
  }
}

void TForm1::EndGame() {
  Button3->SetEnabled(false);
  Button5->SetEnabled(false);
  Button6->SetEnabled(false);
  Image1->SetEnabled(false);
  PlaceBoardCursor();  // a board that takes no moves shows no cursor
  Action4Execute();
  AnalyseGame();
}

// Pass: the other side moves; if it cannot either, the turn check ends the game. The computer
// presses it for itself once it has found that it cannot move.
void TForm1::Button3Click() {
  if (ComputerThinking()) return;
  if (Reviewing()) LeaveReview();
  PlayCue("m0wave", SND_ASYNC);
  Game.Pass();
  Action2Execute();
  Action3Execute();
  Button3->SetEnabled(false);
  Button3->Hide();
  LetComputerMove();
}

// Hint: the legal moves are marked while the button is held down; they are the person's, so
// there is nothing to mark while the computer thinks.
void TForm1::Button5MouseDown() {
  if (ComputerThinking()) return;
  if (Reviewing()) LeaveReview();
  PlayCue("m1wave", SND_ASYNC);
  const MoveGrid& moves = Game.MoveMap();
  ForEachSquare([this, &moves](int x, int y) {
    if (moves(x, y)) DrawCell(x, y, dkHint);
  });
}

// The marked squares are empty, so erasing the marks leaves them bare again.
void TForm1::Button5MouseUp() {
  const MoveGrid& moves = Game.MoveMap();
  ForEachSquare([this, &moves](int x, int y) {
    if (moves(x, y)) DrawCell(x, y, dkErase);
  });
}

// Undo: back to the moment before the last accepted move, repainting only what differs. Against
// the computer that is the person's last move, with the reply to it, found or still searched.
void TForm1::Button6Click() {
  if (Reviewing()) LeaveReview();
  Computer->Cancel();
  Analyst->Cancel();
  PlayCue("m2wave", SND_ASYNC);
  const bool passOffered = Game.Undoable().passOffered;
  Button3->SetVisible(passOffered);
  Button3->SetEnabled(passOffered);
  for (const game::RestoredSquare& restored : Game.Undo().restored) {
    DrawCell(restored.square.x, restored.square.y, KindOf(restored.cell));
  }
  Action2Execute();
  Action3Execute();
  Button6->SetEnabled(false);
}

// The side to move plays (x, y) in the model; each captured disc is repainted on the board image
// in the order it turned.
void TForm1::FlipFrom(int x, int y, Disc side) {
  for (const Square& turned : Game.Play({x, y}).turned) {
    DrawCell(turned.x, turned.y, KindOf(side));
  }
}
