// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/state_checks.h"

#include <cstdio>
#include <string>

#include "tests/fuzz/describe.h"
#include "tests/fuzz/plain_rules.h"
#include "tests/fuzz/shown.h"
#include "view/contrast_look.h"
#include "view/palette.h"

namespace fuzz {

namespace {

// Squares smaller than this have their middle, or their corner, covered by outlines; in the
// high-contrast look the inner circle of a white disc and the grid lines need more room.
constexpr int kMiddleCheckedFrom = 8;
constexpr int kCornerCheckedFrom = 20;
constexpr int kContrastCheckedFrom = 20;

// A cell size of 0 stands for no game begun yet; the checks of counts and play state then have
// nothing to compare and report nothing.
bool Started(const TForm1& form) { return form.CellSize() > 0; }
// An enabled board does not prove that the game is on: it is enabled in the review of a finished
// game too, so callers have to rule that case out themselves.
bool Playing(const TForm1& form) { return Started(form) && form.Image1->Enabled(); }

std::string Hex(toolkit::TColor colour) {
  // Twelve bytes are enough for the dollar sign, the at most eight digits of a 32-bit value and
  // the closing zero. Short values are padded to six digits: 0xFF reads $0000FF.
  char text[12];
  std::snprintf(text, sizeof text, "$%06X", unsigned(colour));
  return text;
}

// Whether a pixel of the picture, where there is one, has the colour expected.
bool Shows(const toolkit::Bitmap& picture, int px, int py, toolkit::TColor expected) {
  // A point outside the picture counts as right, and the short circuit keeps Pixel from being
  // asked for it.
  return !picture.Contains(px, py) || picture.Pixel(px, py) == expected;
}

// What the board shows beside the discs, and in which look.
struct BoardMarks {
  bool contrast = false;
  bool coordinates = false;
  bool hints = false;              // Hint's marks on the game's legal moves
  // At most one of lastMove and reviewed is set, as MarksOf fills them in opposite branches.
  std::optional<Square> lastMove;  // the last move's mark
  std::optional<Square> reviewed;  // the review's dot on the move looked at
  bool lossShown = false;          // with the discs it lost in its corner
};

// Walks back from the newest move past the passes: after f5, d6 and a pass the answer is d6. With
// no moves, or passes alone, there is no square.
std::optional<Square> LastPlaced(const std::vector<PlayedMove>& moves) {
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
    if (!move->IsPass()) return move->square;
  }
  return std::nullopt;
}

// Gathers once what holds for the whole board, so that CheckSquare need not ask the session again
// for every square.
BoardMarks MarksOf(const TForm1& form, bool marksShown) {
  BoardMarks marks;
  marks.contrast = form.Look().highContrast;
  // High contrast counts as showing coordinates even with their own setting off, so the top row's
  // corners are left out of the check there as well.
  marks.coordinates = form.Look().highContrast || form.Look().coordinates;
  marks.hints = marksShown && !form.Session().Reviewing();
  // The ply counts the moves played up to the position looked at, so ply 3 was reached by
  // Moves()[2]. Ply 0 is the start, which no move led to; without the test for it the index would
  // wrap round.
  if (const std::optional<std::size_t> ply = form.Session().Game().Reviewed(); ply && *ply > 0) {
    marks.reviewed = form.Session().Game().Moves()[*ply - 1].square;
    const auto& analysis = form.Session().Game().Analysis()[*ply - 1];
    // A move without an analysis, or with a loss of 0, leaves its corner to be checked as plain
    // felt.
    marks.lossShown = analysis && analysis->loss > 0;
  } else if (!ply && form.Look().MarksLastMove() && !form.Session().Game().IsOver()) {
    // The condition asks for no ply at all because a review standing at ply 0 also falls through
    // to this branch, and there the game's last move is not on the board shown.
    marks.lastMove = LastPlaced(form.Session().Game().Moves());
  }
  return marks;
}

// The order of the tests is the order in which marks cover each other: the review's dot hides
// whatever is below it, then come a hint on an empty square and the last move's mark on a disc,
// and only then the bare disc or felt.
toolkit::TColor MiddleOf(const TForm1& form, const BoardMarks& marks, Disc cell, Square square) {
  // An empty optional equals no square, so outside a review this test fails without a check of its
  // own.
  if (marks.reviewed == square) return toolkit::clRed;
  // MoveMap belongs to the game's own position, not to one looked at in review. The two agree here
  // because MarksOf turns hints off during a review.
  if (marks.hints && cell == cvEmpty && form.Session().Game().MoveMap()(square.x, square.y))
    return marks.contrast ? clContrastMark : toolkit::clLime;
  if (marks.lastMove == square && cell != cvEmpty) {
    // The mark takes the colour opposite to its disc: black on a white disc, and on a black one
    // the white of the current look.
    if (cell == cvWhite) return toolkit::clBlack;
    return marks.contrast ? toolkit::clWhite : clWhiteDisc;
  }
  if (marks.contrast)
    return cell == cvBlack   ? toolkit::clBlack
           : cell == cvWhite ? toolkit::clWhite
                             : clContrastBoard;
  return cell == cvBlack ? toolkit::clBlack : cell == cvWhite ? clWhiteDisc : clBoardGreen;
}

// Reads the pixel again for the message, so it may be called only for a point inside the picture.
// Shows returning false ensures that. The result always holds a finding; it is optional so that
// CheckSquare can return it as it is.
std::optional<Broken> WrongPixel(const TForm1& form, int x, int y, const char* where, int px,
                                 int py, toolkit::TColor expected, const Grid& shown) {
  return Broken{"picture", std::string(where) + " of square " + SquareText(x, y) + " at pixel " +
                               SquareText(px, py) + " shows " +
                               Hex(form.Image1->Picture().Pixel(px, py)) + ", not " +
                               Hex(expected) + (form.Session().Reviewing() ? " in review" : "") +
                               (form.Look().highContrast ? " in high contrast" : "") +
                               "; the board shown:" + BoardText(shown)};
}

// Samples at most two pixels: the middle, which tells disc, mark and felt apart, and a point near
// the top left corner, which has to be bare felt.
std::optional<Broken> CheckSquare(const TForm1& form, const BoardMarks& marks, const Grid& shown,
                                  int x, int y) {
  const toolkit::Bitmap& picture = form.Image1->Picture();
  const int cell = form.CellSize(), left = form.CellLeft(x), top = form.CellTop(y);
  const toolkit::TPoint centre = form.CellCentre(x, y);
  const toolkit::TColor middle = MiddleOf(form, marks, shown(x, y), {x, y});
  const int mx = centre.X, my = centre.Y;
  if (!Shows(picture, mx, my, middle))
    return WrongPixel(form, x, y, "the middle", mx, my, middle, shown);
  // The coordinates lie in the top left corner of the top row's squares, a loss in the corner
  // of the move looked at.
  const bool cornerFree =
      !(marks.coordinates && y == 1) && !(marks.lossShown && marks.reviewed == Square{x, y});
  // The sample moves inwards by one pixel for every 40 of the cell's size: 3 pixels at a cell of
  // 20, 4 at 40 and 5 at 80.
  const int corner = cell / 40 + 3;
  const int cx = left + corner, cy = top + corner;
  const toolkit::TColor felt = marks.contrast ? clContrastBoard : clBoardGreen;
  // All three conditions are needed: on small cells an outline may cover this point, and on others
  // the coordinates or a loss may be written there.
  if (cell >= kCornerCheckedFrom && cornerFree && !Shows(picture, cx, cy, felt))
    return WrongPixel(form, x, y, "the corner", cx, cy, felt, shown);
  return std::nullopt;
}

std::optional<Broken> CheckMoveMap(const TForm1& form, const std::vector<Square>& moves) {
  MoveGrid expected;
  for (const Square& s : moves) expected(s.x, s.y) = true;
  // Comparing whole grids finds a legal move missing from the map as well as a square marked
  // without being legal.
  if (form.Session().Game().MoveMap() == expected) return std::nullopt;
  return Broken{"move map", "MoveMap:" + MoveText(form.Session().Game().MoveMap()) +
                                "\ndiffers from the moves of " +
                                std::to_string(form.Session().Game().SideToMove()) + " on" +
                                BoardText(form.Session().Game().Board())};
}

// Pass counts as offered only when it can be both seen and pressed; GameOverAt takes this beside
// the board to decide whether the game has ended.
bool PassOffered(const TForm1& form) { return form.Button3->Visible() && form.Button3->Enabled(); }

std::optional<Broken> CheckGameOn(const TForm1& form) {
  // This comes first, since the checks of the move map and the buttons below only mean something
  // while the game can go on.
  if (GameOverAt(form.Session().Game().Board(), PassOffered(form)))
    return Broken{"game over", "the game goes on at a final position:" +
                                   BoardText(form.Session().Game().Board())};
  const std::vector<Square> moves =
      Moves(form.Session().Game().Board(), form.Session().Game().SideToMove());
  if (auto broken = CheckMoveMap(form, moves)) return broken;
  const bool offered = form.Button3->Visible() && form.Button3->Enabled();
  // Pass has to be offered exactly when there is no legal move, and its two properties have to
  // agree. With 4 moves and a button visible but disabled, the first comparison finds nothing
  // wrong and the second reports it.
  if (offered != moves.empty() || form.Button3->Visible() != form.Button3->Enabled()) {
    return Broken{"pass offer", "Pass is " + std::string(form.Button3->Visible() ? "" : "not ") +
                                    "visible and " + (form.Button3->Enabled() ? "" : "not ") +
                                    "enabled with " + std::to_string(moves.size()) +
                                    " legal moves on" + BoardText(form.Session().Game().Board())};
  }
  if (!form.Button5->Visible() || !form.Button5->Enabled())
    return Broken{"hint offer", "Hint cannot be pressed during a game"};
  return std::nullopt;
}

std::optional<Broken> CheckGameOver(const TForm1& form) {
  if (!IsFinished(form.Session().Game().Board()))
    return Broken{"game over", "the game ended on a board with moves left:" +
                                   BoardText(form.Session().Game().Board())};
  std::string enabled;
  // Collects every button still enabled before reporting, so one message names them all, separated
  // by commas.
  for (const toolkit::TButton* button : {form.Button3, form.Button5, form.Button6}) {
    if (button->Enabled()) enabled += (enabled.empty() ? "" : ", ") + button->Caption();
  }
  if (!enabled.empty())
    return Broken{"game over", enabled + " still enabled after the game" +
                                   (form.Session().Reviewing() ? std::string(" in review") : "")};
  return std::nullopt;
}

}  // namespace

std::optional<Broken> CheckCounts(const TForm1& form) {
  if (!Started(form)) return std::nullopt;
  const Grid shown = ShownPosition(form).board;
  const std::string black = std::to_string(Count(shown, cvBlack));
  const std::string white = std::to_string(Count(shown, cvWhite));
  // Compares text, not numbers, so a caption with a leading zero or a space is reported even if
  // its value is right.
  if (form.Panel2->Caption() == black && form.Panel3->Caption() == white) return std::nullopt;
  return Broken{"counts", "the captions read " + form.Panel2->Caption() + " and " +
                              form.Panel3->Caption() + ", the board shown holds " + black +
                              " and " + white + (form.Session().Reviewing() ? " in review" : "")};
}

// A game reviewed after its end lets the board take a move, and is over all the same.
std::optional<Broken> CheckPlayState(const TForm1& form) {
  if (!Started(form)) return std::nullopt;
  const bool reviewedOver =
      form.Session().Reviewing() && GameOverAt(form.Session().Game().Board(), PassOffered(form));
  // The review of a finished game passes Playing, and it is reviewedOver that sends it to the
  // checks for an ended game.
  return Playing(form) && !reviewedOver ? CheckGameOn(form) : CheckGameOver(form);
}

// In review the computer waits for the game to be taken up again.
std::optional<Broken> CheckComputerTurn(const TForm1& form) {
  if (form.Closed()) return std::nullopt;
  const bool itsTurn = Playing(form) && !form.Session().Reviewing() &&
                       !GameOverAt(form.Session().Game().Board(), PassOffered(form)) &&
                       form.Session().ComputerPlays(form.Session().Game().SideToMove());
  // One comparison covers both faults: a search missing on the computer's turn, and a search
  // running in review, after the end or on the other side's turn.
  if (form.Session().ComputerThinking() == itsTurn) return std::nullopt;
  return Broken{"computer turn", itsTurn ? "the computer is to move and does not search"
                                         : "the computer searches out of its turn"};
}

std::optional<Broken> CheckPicture(const TForm1& form, bool marksShown) {
  // A closed window shows nothing, whatever its board image last held.
  if (form.Closed() || !Playing(form) || form.CellSize() < kMiddleCheckedFrom) return std::nullopt;
  if (form.Look().highContrast && form.CellSize() < kContrastCheckedFrom) return std::nullopt;
  // The help and the score graph lie over the board; the coach's scores over legal squares.
  const TForm1::Teaching& teaching = form.TeachingShown();
  if (teaching.helpShown || teaching.graphShown) return std::nullopt;
  MoveGrid coached;
  // Advice excuses squares only while it belongs to the position shown. Advice for another
  // position leaves all squares to be checked.
  if (teaching.coachOn && teaching.coached == form.Session().Shown()) {
    for (const game::CoachedMove& move : teaching.advice.moves) {
      // A coached move without a square has no place on the board to leave out.
      if (move.move.square) coached(move.move.square->x, move.move.square->y) = true;
    }
  }
  const BoardMarks marks = MarksOf(form, marksShown);
  const Grid shown = ShownPosition(form).board;
  // Squares are numbered from 1, so both loops include BoardSize. The first wrong square ends the
  // check.
  for (int x = 1; x <= BoardSize; ++x) {
    for (int y = 1; y <= BoardSize; ++y) {
      if (coached(x, y)) continue;
      if (auto broken = CheckSquare(form, marks, shown, x, y)) return broken;
    }
  }
  return std::nullopt;
}

}  // namespace fuzz
