// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/engine_game.h"

#include <atomic>

#include "game/engine_position.h"
#include "game/final_margin.h"
#include "game/record.h"
#include "game/rules.h"

namespace protocol {

namespace {

// Keeps a game in three parts that change together: the start position, the turns played from it,
// and the replay that results. Playing a move tries it on copies and commits them only on success,
// and undoing rebuilds the replay from a shortened list. Choosing a move only searches; the caller
// has to play the answer.
constexpr std::size_t kTableBytes = std::size_t{16} << 20;
const std::atomic<bool> kNeverStop{false};

}  // namespace

// The start is declared before the replay in the class, so it is already set when the replay is
// built from it.
EngineGame::EngineGame() : start_(StandardStart()), replay_(start_), searcher_(kTableBytes, 1) {}

void EngineGame::Begin(const StartPosition& start, const std::vector<PlayedMove>& turns) {
  start_ = start;
  turns_.clear();
  replay_ = Replay(start);
  for (const PlayedMove& turn : turns) {
    if (!replay_.Play(turn)) turns_.push_back(turn);
  }
}

std::optional<Failure> EngineGame::Play(Disc side, const PlayedMove& move) {
  Replay next = replay_;
  std::vector<PlayedMove> turns = turns_;
  if (side != next.SideToMove() && next.PassDue()) {
    // The pass is recorded as a turn of its own, so one undo after this takes back the move and
    // leaves the pass.
    next.Play(PlayedMove::Pass());
    turns.push_back(PlayedMove::Pass());
  }
  if (side != next.SideToMove()) return Failure{"it is " + SideName(next.SideToMove()) + "'s turn"};
  if (auto failure = next.Play(move)) return failure;
  turns.push_back(move);
  replay_ = next;
  turns_ = std::move(turns);
  return std::nullopt;
}

bool EngineGame::Undo() {
  if (turns_.empty()) return false;
  // A copy is needed because Begin clears the member list before it reads the turns it was given.
  std::vector<PlayedMove> kept = turns_;
  kept.pop_back();
  Begin(start_, kept);
  return true;
}

PlayedMove EngineGame::Choose(int level) {
  const engine::Position position = PositionOf(replay_.Board(), replay_.SideToMove());
  const int square = searcher_.ChooseMove(position, level, turns_.size(), kNeverStop);
  return square == engine::kPass ? PlayedMove::Pass() : PlayedMove{SquareOf(square)};
}

int EngineGame::BlackMargin() const {
  if (Ended()) return BlackFinalMargin(replay_.Board());
  // During play empty squares count for nobody: 20 black discs against 14 white give 6.
  const DiscCounts counts = CountDiscs(replay_.Board());
  return counts.black - counts.white;
}

std::string EngineGame::Picture() const {
  const std::string letters = "  a b c d e f g h\n";
  std::string text = letters;
  for (int y = 1; y <= BoardSize; ++y) {
    text += char('0' + y);
    for (int x = 1; x <= BoardSize; ++x) {
      const Disc disc = replay_.Board()(x, y);
      text += disc == cvBlack ? " X" : disc == cvWhite ? " O" : " -";
    }
    text += ' ';
    text += char('0' + y);
    text += '\n';
  }
  return text + letters + SideName(replay_.SideToMove()) + " to move";
}

}  // namespace protocol
