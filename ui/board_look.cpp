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
  look.lastMove = look.cell != cvEmpty && markedMove_ == Square{x, y};
  PaintContrastSquare(Image1->Canvas(), cellSize_, {x, y}, look);
}

void TForm1::ForgetSpeechAndLooks() {
  speechOn_ = false;
  Narrator_.Forget();
  look_ = {};
  markedMove_.reset();
}

void TForm1::SwitchHighContrast(bool on) {
  if (look_.highContrast == on) return;
  look_.highContrast = on;
  RepaintBoardInLook();
}

void TForm1::SwitchCoordinates(bool on) {
  if (look_.coordinates == on) return;
  look_.coordinates = on;
  RepaintBoardInLook();
}

void TForm1::SwitchLastMoveMark(bool on) {
  if (look_.lastMove == on) return;
  look_.lastMove = on;
  RepaintBoardInLook();
}

// The whole board afresh in the look asked for: the position shown, with the review's marks and
// Hint's where they are on show. While no game has begun, or over a game's end, the picture
// stays: the next game shows the look.
void TForm1::RepaintBoardInLook() {
  markedMove_.reset();
  if (!session_.Begun() || (session_.Game().IsOver() && !session_.Reviewing())) return;
  PaintWholeBoard();
}

// A board painted whole in the looks asked for; the last move is marked once the event that
// painted it has had its effect.
void TForm1::PaintSquaresInLook(const Grid& board) {
  toolkit::TCanvas& canvas = Image1->Canvas();
  markedMove_.reset();
  if (look_.highContrast) {
    FillContrastBoard(canvas, Image1->Width(), Image1->Height());
    ForEachSquare([this, &canvas, &board](int x, int y) {
      PaintContrastSquare(canvas, cellSize_, {x, y}, {.cell = board(x, y), .coordinates = true});
    });
    return;
  }
  ForEachSquare([this, &board](int x, int y) {
    view::DrawCell(Image1->Canvas(), Geometry(), x, y, dkFrame);
    if (board(x, y) != cvEmpty)
      view::DrawCell(Image1->Canvas(), Geometry(), x, y, KindOf(board(x, y)));
  });
  if (look_.coordinates) DrawCoordinates(canvas, cellSize_, toolkit::clBlack);
}

// The last disc played, marked in its middle; the square marked before is painted plain.
void TForm1::MarkLastMove() {
  const game::Game& game = session_.Game();
  if (!look_.MarksLastMove() || !session_.Begun() || game.IsOver() || session_.Reviewing()) return;
  const std::vector<PlayedMove>& moves = game.Moves();
  const auto played = std::find_if(moves.rbegin(), moves.rend(),
                                   [](const PlayedMove& move) { return !move.IsPass(); });
  const std::optional<Square> last = played == moves.rend() ? std::nullopt : played->square;
  if (last == markedMove_) return;
  const std::optional<Square> before = std::exchange(markedMove_, last);
  const Grid& board = game.Board();
  if (before) DrawCell(before->x, before->y, KindOf(board(before->x, before->y)));
  if (!last) return;
  const Disc disc = board(last->x, last->y);
  if (look_.highContrast) {
    DrawCell(last->x, last->y, KindOf(disc));
  } else {
    DrawLastMoveMark(Image1->Canvas(), cellSize_, *last,
                     disc == cvBlack ? clWhiteDisc : toolkit::clBlack);
  }
}
