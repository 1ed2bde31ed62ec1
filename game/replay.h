// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/moves.h"
#include "game/result.h"

// A game's position as its turns are replayed, under the rules of the turn check: a move must
// capture; a pass is allowed only to a side without a move; the game ends when a colour or the
// empty squares run out, or when the side to move after a pass has no move either. Every move
// list becomes positions here: records read and written, the game's history, review, speech.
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
  // The turns played so far, and how many discs the last of them turned (none for a pass).
  std::size_t Played() const { return played_; }
  int LastTurned() const { return lastTurned_; }

  // Plays one turn, or says why it is not allowed here and leaves the position as it was.
  std::optional<Failure> Play(const PlayedMove& move);

 private:
  Grid board_;
  Disc sideToMove_;
  bool over_ = false;
  std::size_t played_ = 0;
  int lastTurned_ = 0;
};

// The first plies turns of the moves replayed from start, up to the first that does not fit.
Replay ReplayMoves(const StartPosition& start, const std::vector<PlayedMove>& moves,
                   std::size_t plies = std::numeric_limits<std::size_t>::max());

// Whether the side has a move on the board.
bool HasMove(const Grid& board, Disc side);

// "Black" or "White".
std::string SideName(Disc side);
// The same in the words of the program's texts (game/text.h), for a player to read.
std::string SideWord(Disc side);
// "a1" … "h8", or "pass".
std::string MoveName(const PlayedMove& move);
