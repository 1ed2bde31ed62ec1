// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/state_checks.h"

#include <cstdio>
#include <string>

#include "tests/fuzz/describe.h"
#include "tests/fuzz/plain_rules.h"
#include "view/palette.h"

namespace fuzz {

namespace {

// Squares smaller than this have their middle, or their corner, covered by outlines.
constexpr int kMiddleCheckedFrom = 8;
constexpr int kCornerCheckedFrom = 20;

bool Started(const TForm1& form) { return form.CellSize > 0; }
bool Playing(const TForm1& form) { return Started(form) && form.Image1->Enabled(); }

std::string Hex(toolkit::TColor colour) {
  char text[12];
  std::snprintf(text, sizeof text, "$%06X", unsigned(colour));
  return text;
}

toolkit::TColor DiscColour(std::int32_t value) {
  return value == cvBlack ? toolkit::clBlack : value == cvWhite ? clWhiteDisc : clBoardGreen;
}

// Whether a pixel of the picture, where there is one, has the colour expected.
bool Shows(const toolkit::Bitmap& picture, int px, int py, toolkit::TColor expected) {
  return !picture.Contains(px, py) || picture.Pixel(px, py) == expected;
}

std::optional<Broken> WrongPixel(const TForm1& form, int x, int y, const char* where, int px,
                                 int py, toolkit::TColor expected) {
  return Broken{"picture", std::string(where) + " of square " + SquareText(x, y) + " at pixel " +
                               SquareText(px, py) + " shows " +
                               Hex(form.Image1->Picture().Pixel(px, py)) + ", not " +
                               Hex(expected) +
                               "; Board:" + BoardText(form.Session().Game().Board())};
}

std::optional<Broken> CheckSquare(const TForm1& form, int x, int y, bool marksShown) {
  const toolkit::Bitmap& picture = form.Image1->Picture();
  const int cell = form.CellSize, left = form.CellLeft(x), top = form.CellTop(y);
  const toolkit::TPoint centre = form.CellCentre(x, y);
  const bool marked = marksShown && form.Session().Game().MoveMap()(x, y);
  const toolkit::TColor middle =
      marked ? toolkit::clLime : DiscColour(form.Session().Game().Board()(x, y));
  const int mx = centre.X, my = centre.Y;
  if (!Shows(picture, mx, my, middle)) return WrongPixel(form, x, y, "the middle", mx, my, middle);
  const int corner = cell / 40 + 3;
  const int cx = left + corner, cy = top + corner;
  if (cell >= kCornerCheckedFrom && !Shows(picture, cx, cy, clBoardGreen))
    return WrongPixel(form, x, y, "the corner", cx, cy, clBoardGreen);
  return std::nullopt;
}

std::optional<Broken> CheckMoveMap(const TForm1& form, const std::vector<Square>& moves) {
  MoveGrid expected;
  for (const Square& s : moves) expected(s.x, s.y) = true;
  if (form.Session().Game().MoveMap() == expected) return std::nullopt;
  return Broken{"move map", "MoveMap:" + MoveText(form.Session().Game().MoveMap()) +
                                "\ndiffers from the moves of " +
                                std::to_string(form.Session().Game().SideToMove()) + " on" +
                                BoardText(form.Session().Game().Board())};
}

std::optional<Broken> CheckGameOn(const TForm1& form) {
  const std::vector<Square> moves =
      Moves(form.Session().Game().Board(), form.Session().Game().SideToMove());
  if (auto broken = CheckMoveMap(form, moves)) return broken;
  const bool offered = form.Button3->Visible() && form.Button3->Enabled();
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
  if (form.Button3->Enabled() || form.Button5->Enabled() || form.Button6->Enabled())
    return Broken{"game over", "Pass, Hint or Undo is still enabled after the game"};
  return std::nullopt;
}

}  // namespace

std::optional<Broken> CheckCounts(const TForm1& form) {
  if (!Started(form)) return std::nullopt;
  const std::string black = std::to_string(Count(form.Session().Game().Board(), cvBlack));
  const std::string white = std::to_string(Count(form.Session().Game().Board(), cvWhite));
  if (form.Panel2->Caption() == black && form.Panel3->Caption() == white) return std::nullopt;
  return Broken{"counts", "the captions read " + form.Panel2->Caption() + " and " +
                              form.Panel3->Caption() + ", Board holds " + black + " and " + white};
}

std::optional<Broken> CheckPlayState(const TForm1& form) {
  if (!Started(form)) return std::nullopt;
  return Playing(form) ? CheckGameOn(form) : CheckGameOver(form);
}

std::optional<Broken> CheckComputerTurn(const TForm1& form) {
  if (form.Closed()) return std::nullopt;
  const bool itsTurn =
      Playing(form) && form.Session().ComputerPlays(form.Session().Game().SideToMove());
  if (form.Session().ComputerThinking() == itsTurn) return std::nullopt;
  return Broken{"computer turn", itsTurn ? "the computer is to move and does not search"
                                         : "the computer searches out of its turn"};
}

std::optional<Broken> CheckPicture(const TForm1& form, bool marksShown) {
  // A closed window shows nothing, whatever its board image last held.
  if (form.Closed() || !Playing(form) || form.CellSize < kMiddleCheckedFrom) return std::nullopt;
  for (int x = 1; x <= BoardSize; ++x) {
    for (int y = 1; y <= BoardSize; ++y) {
      if (auto broken = CheckSquare(form, x, y, marksShown)) return broken;
    }
  }
  return std::nullopt;
}

}  // namespace fuzz
