// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/moves.h"
#include "game/rules.h"

namespace game {

// What a move changed on the board: the disc placed, then the discs it turned, in the order they
// turned, so that a view can repaint them one by one.
struct MoveChanges {
  Square placed;
  Disc side;
  std::vector<Square> turned;
};

// A square that Undo gives back its earlier cell.
struct RestoredSquare {
  Square square;
  Disc cell;
};

// What Undo changed: the squares that differ from the position it left, in whole-board order,
// and whether the Pass button was on offer at the moment it goes back to.
struct UndoChanges {
  std::vector<RestoredSquare> restored;
  bool passOffered = false;
};

// A position of the game: the board and the side to move there.
struct GamePosition {
  Grid board;
  Disc side = cvBlack;
  bool operator==(const GamePosition&) const = default;
};

// What the turn check finds for the side to move.
enum class Turn { Play, PassDue, Over };

// The moment the one-level Undo goes back to: the position before the last accepted move, whose
// side moved, whether Pass was on offer then, and how many moves had been played.
struct UndoPoint {
  Grid board;
  Disc side = cvBlack;
  bool passOffered = false;
  std::size_t plies = 0;
  bool operator==(const UndoPoint&) const = default;
};

// One game of Reversi: where it started, the moves played since (squares and passes) and the
// position they lead to, with the side to move, the legal moves found by the last turn check and
// the pass flag of the flow. It knows nothing of windows, pictures or clocks.
//
// Before the first game the board is all zeros, as the window's first status refresh shows it.
class Game {
 public:
  // A new game from the given start; the undo point is kept, as the flow leaves it to the window.
  void Begin(const StartPosition& start);
  // A game from the start through the moves, up to the first that does not fit the rules, as
  // the turn check would have had them played.
  void Begin(const StartPosition& start, const std::vector<PlayedMove>& moves);
  // Puts a position on the board with no moves behind it, as a game begun there would have it.
  void BeginAt(const Grid& board, Disc side);

  // The turn check: maps the side to move's legal moves and says whether it plays, must pass or
  // the game is over (no disc of a colour, no empty square, or a pass answered by none).
  Turn CheckTurn();

  // Whether the side to move may play on the square.
  bool IsLegal(Square square) const;
  // Plays a legal move of the side to move and hands the turn over.
  MoveChanges Play(Square square);
  // The side to move passes; the flag stays up until the turn check finds a move.
  void Pass();
  // Remembers the position before the move about to be played, for Undo.
  void TakeUndoPoint(bool passOffered);
  // Goes back to the undo point, dropping the moves played since.
  UndoChanges Undo();
  // Puts the pass flag down, as a new game's setting up does.
  void ClearPassFlag() { passFlag_ = 0; }

  // The position after the first ply moves of the game (0 is the start).
  GamePosition PositionAfter(std::size_t ply) const;
  // The game goes on from the position after the first ply moves; the later ones are dropped.
  // The move played next takes its own undo point.
  void TakeBackTo(std::size_t ply);

  // Review: which ply of the game is looked at, while the game itself stays where it is.
  void Review(std::size_t ply) { reviewed_ = ply < moves_.size() + 1 ? ply : moves_.size(); }
  void StopReview() { reviewed_.reset(); }
  std::optional<std::size_t> Reviewed() const { return reviewed_; }

  // What the engine found for each move of the game, by ply from 0; empty until analysed.
  const std::vector<std::optional<MoveAnalysis>>& Analysis() const { return analysis_; }
  void SetAnalysis(std::size_t ply, const MoveAnalysis& analysis);

  const StartPosition& Start() const { return start_; }
  const std::vector<PlayedMove>& Moves() const { return moves_; }
  const Grid& Board() const { return board_; }
  Disc SideToMove() const { return side_; }
  // Where the side to move may play, as the last turn check found.
  const MoveGrid& MoveMap() const { return moveMap_; }
  std::int32_t PassFlag() const { return passFlag_; }
  const UndoPoint& Undoable() const { return undo_; }
  DiscCounts Counts() const { return CountDiscs(board_); }
  bool IsOver() const { return over_; }

  // Replaces the undo point, for programs that check what a wrong one looks like.
  void SetUndoPoint(const UndoPoint& point) { undo_ = point; }

 private:
  StartPosition start_;
  std::vector<PlayedMove> moves_;
  Grid board_;
  Disc side_ = cvBlack;
  MoveGrid moveMap_;
  std::int32_t passFlag_ = 0;
  UndoPoint undo_;
  bool over_ = false;
  std::optional<std::size_t> reviewed_;
  std::vector<std::optional<MoveAnalysis>> analysis_;  // one per move

  void Truncate(std::size_t plies);
};

}  // namespace game
