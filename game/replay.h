// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "game/board.h"
#include "game/moves.h"
#include "game/result.h"

// A game's position as its turns are replayed, under the rules of the turn check: a move must
// capture; a pass is allowed only to a side without a move; the game ends when a colour or the
// empty squares run out, or when the side to move after a pass has no move either.
class Replay {
 public:
  explicit Replay(const StartPosition& start);

  const Grid& Board() const { return board_; }
  Disc SideToMove() const { return sideToMove_; }
  bool Over() const { return over_; }
  // The side to move has no move and the game goes on: the pass is due.
  bool PassDue() const;
  // Neither side has a move, yet the pass that ends the game has not been made.
  bool StuckBeforeFinalPass() const;

  // Plays one turn, or says why it is not allowed here and leaves the position as it was.
  std::optional<Failure> Play(const PlayedMove& move);

 private:
  Grid board_;
  Disc sideToMove_;
  bool over_ = false;
};

// Whether the side has a move on the board.
bool HasMove(const Grid& board, Disc side);

// "Black" or "White".
std::string SideName(Disc side);
// "a1" … "h8", or "pass".
std::string MoveName(const PlayedMove& move);
