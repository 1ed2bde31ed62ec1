// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/moves.h"
#include "game/replay.h"
#include "game/result.h"

namespace protocol {

// A game told move by move by another program, with the engine to find moves in it.
class EngineGame {
 public:
  EngineGame();

  // Starts over from the position with the turns given, which must have been checked.
  void Begin(const StartPosition& start, const std::vector<PlayedMove>& turns = {});

  // Plays the side's move; the other side's pass comes first when it is due. A move that does
  // not fit says why and changes nothing.
  std::optional<Failure> Play(Disc side, const PlayedMove& move);
  // Takes back the last turn; false when there is none.
  bool Undo();
  // The move the level chooses for the side to move: a pass when it has none.
  PlayedMove Choose(int level);

  const Replay& Now() const { return replay_; }
  // Neither side can move any more.
  bool Ended() const { return replay_.Over() || replay_.StuckBeforeFinalPass(); }
  // Black's margin: at the end with the empty squares for the winner, before it the discs.
  int BlackMargin() const;
  // The board as rows of X, O and -, with the column letters and row numbers around it.
  std::string Picture() const;

 private:
  StartPosition start_;
  std::vector<PlayedMove> turns_;
  Replay replay_;
  engine::Searcher searcher_;
};

}  // namespace protocol
