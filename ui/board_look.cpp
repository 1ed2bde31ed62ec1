// SPDX-License-Identifier: GPL-3.0-or-later
// The board's looks beside the specified one: high contrast, the coordinates and the last move
// marked. Each is repainted from the game as it stands; with all of them off nothing here
// paints, and the board is exactly the specified picture.
#include <algorithm>
#include <utility>

#include "ui/form1.h"
#include "view/board_marks.h"
#include "view/board_painter.h"
#include "view/contrast_look.h"

// The square whole, in the high-contrast look, with what the kind asks for on it: its outline
// comes with the disc the board holds there, as a new game paints the two in a row.
void TForm1::PaintContrastCell(int x, int y, DrawKind kind) {
  ContrastSquare look{.coordinates = true};
  switch (kind) {
    case dkBlack:
    case dkWhite:
      look.cell = Disc(kind);
      break;
    case dkFrame:
      look.cell = Game.Board()(x, y);
      break;
    case dkHint:
      look.legalMark = true;
      break;
    case dkErase:
      break;
    default:
      return;
  }
  look.lastMove = look.cell != cvEmpty && MarkedMove == Square{x, y};
  PaintContrastSquare(Image1->Canvas(), CellSize, {x, y}, look);
}

void TForm1::ForgetSpeechAndLooks() {
  SpeechOn = false;
  GamesBegun = 0;
  Narrator_.Forget();
  Look = {};
  MarkedMove.reset();
}

void TForm1::SwitchHighContrast(bool on) {
  if (Look.highContrast == on) return;
  Look.highContrast = on;
  RepaintBoardInLook();
}

void TForm1::SwitchCoordinates(bool on) {
  if (Look.coordinates == on) return;
  Look.coordinates = on;
  RepaintBoardInLook();
}

void TForm1::SwitchLastMoveMark(bool on) {
  if (Look.lastMove == on) return;
  Look.lastMove = on;
  RepaintBoardInLook();
}

// After a new game's board is painted in the specified look: the looks asked for go over it.
void TForm1::NewBoardPainted() {
  ++GamesBegun;
  MarkedMove.reset();
  if (Look != BoardLook{}) RepaintBoardInLook();
}

// The whole board again, in the look asked for. While no game is on, or over its end, the
// picture stays: the next game shows the look.
void TForm1::RepaintBoardInLook() {
  if (CellSize == 0 || Game.IsOver()) return;
  toolkit::TCanvas& canvas = Image1->Canvas();
  const Grid& board = Game.Board();
  MarkedMove.reset();
  if (Look.highContrast) {
    FillContrastBoard(canvas, Image1->Width(), Image1->Height());
    ForEachSquare([this, &board](int x, int y) { DrawCell(x, y, KindOf(board(x, y))); });
  } else {
    SetCanvasColours(*Image1, clBoardGreen, clBoardGreen);
    canvas.FillRect({0, 0, Image1->Width(), Image1->Height()});
    ForEachSquare([this, &board](int x, int y) {
      DrawCell(x, y, dkFrame);
      if (board(x, y) != cvEmpty) DrawCell(x, y, KindOf(board(x, y)));
    });
    if (Look.coordinates) DrawCoordinates(canvas, CellSize, toolkit::clBlack);
  }
  MarkLastMove();
}

// The last disc played, marked in its middle; the square marked before is painted plain.
void TForm1::MarkLastMove() {
  if (!Look.MarksLastMove() || CellSize == 0 || Game.IsOver()) return;
  const std::vector<PlayedMove>& moves = Game.Moves();
  const auto played = std::find_if(moves.rbegin(), moves.rend(),
                                   [](const PlayedMove& move) { return !move.IsPass(); });
  const std::optional<Square> last = played == moves.rend() ? std::nullopt : played->square;
  if (last == MarkedMove) return;
  const std::optional<Square> before = std::exchange(MarkedMove, last);
  const Grid& board = Game.Board();
  if (before) DrawCell(before->x, before->y, KindOf(board(before->x, before->y)));
  if (!last) return;
  const Disc disc = board(last->x, last->y);
  if (Look.highContrast) {
    DrawCell(last->x, last->y, KindOf(disc));
  } else {
    DrawLastMoveMark(Image1->Canvas(), CellSize, *last,
                     disc == cvBlack ? clWhiteDisc : toolkit::clBlack);
  }
}
