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

// The square whole, in the high-contrast look, with what the kind asks for on it.
void TForm1::PaintContrastCell(int x, int y, DrawKind kind) {
  ContrastSquare look{.coordinates = true};
  switch (kind) {
    case dkBlack:
    case dkWhite:
      look.cell = Disc(kind);
      break;
    case dkFrame:  // a whole board in this look is painted by PaintSquaresInLook
      return;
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

void TForm1::ForgetSpeechSoundAndLooks() {
  SpeechOn = false;
  GamesBegun = 0;
  Narrator_.Forget();
  Look = {};
  MarkedMove.reset();
  SoundOn = true;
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

// The whole board afresh in the look asked for: the position shown, and the review's marks while
// a move is looked at. While no game has begun, or over a game's end, the picture stays: the
// next game shows the look.
void TForm1::RepaintBoardInLook() {
  MarkedMove.reset();
  if (CellSize == 0 || (Game.IsOver() && !Reviewing())) return;
  if (Reviewing()) {
    ShowReviewedPosition();
  } else {
    PaintBoard(Game.Board());
  }
}

// A board painted whole in the looks asked for; the last move is marked once the event that
// painted it has had its effect.
void TForm1::PaintSquaresInLook(const Grid& board) {
  toolkit::TCanvas& canvas = Image1->Canvas();
  MarkedMove.reset();
  if (Look.highContrast) {
    FillContrastBoard(canvas, Image1->Width(), Image1->Height());
    ForEachSquare([this, &canvas, &board](int x, int y) {
      PaintContrastSquare(canvas, CellSize, {x, y}, {.cell = board(x, y), .coordinates = true});
    });
    return;
  }
  ForEachSquare([this, &board](int x, int y) {
    view::DrawCell(Image1->Canvas(), Geometry(), x, y, dkFrame);
    if (board(x, y) != cvEmpty)
      view::DrawCell(Image1->Canvas(), Geometry(), x, y, KindOf(board(x, y)));
  });
  if (Look.coordinates) DrawCoordinates(canvas, CellSize, toolkit::clBlack);
}

// The last disc played, marked in its middle; the square marked before is painted plain.
void TForm1::MarkLastMove() {
  if (!Look.MarksLastMove() || CellSize == 0 || Game.IsOver() || Reviewing()) return;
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
