// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/record.h"
#include "game/replay.h"
#include "game/rules.h"
#include "tests/fuzz/split_mix.h"

// Moves in test messages as the move list writes them.
inline void PrintTo(const PlayedMove& move, std::ostream* out) { *out << MoveName(move); }

namespace random_games {

// The squares the side may play, found square by square with the rules.
inline std::vector<Square> Playable(const Grid& board, Disc side) {
  std::vector<Square> squares;
  ForEachSquare([&](int x, int y) {
    if (IsPlayable(board, x, y, side)) squares.push_back({x, y});
  });
  return squares;
}

struct Finished {
  DiscCounts counts;
  bool over = false;
};

// Plays random legal turns from the record's start as two people would: a move while there is
// one, the pass when there is none, the last pass too. It stops at the end of the game or, by
// chance, at a turn where the side to move has a move. Fills in what the record then holds.
inline Finished PlayRandomTurns(GameRecord& record, fuzz::SplitMix& random) {
  Grid board = record.start.board;
  Disc side = record.start.firstMover;
  const int stopChance = random.Chance(50) ? 0 : 3;
  bool justPassed = false;
  for (;;) {
    const DiscCounts counts = CountDiscs(board);
    if (counts.black * counts.white * counts.empty == 0) return {counts, true};
    const std::vector<Square> moves = Playable(board, side);
    if (moves.empty()) {
      if (justPassed) return {counts, true};
      record.moves.push_back(PlayedMove::Pass());
      justPassed = true;
      side = Opponent(side);
      continue;
    }
    if (random.Chance(stopChance)) return {counts, false};
    const Square square = moves[std::size_t(random.Below(int(moves.size())))];
    board(square.x, square.y) = side;
    FlipFrom(board, square.x, square.y, side, [](int, int, Disc) {});
    record.moves.push_back(PlayedMove{square});
    justPassed = false;
    side = Opponent(side);
  }
}

// A random analysis for some of the turns, none after the last analysed one.
inline void AnalyseSome(GameRecord& record, fuzz::SplitMix& random) {
  const int analysed = random.Chance(50) ? 0 : random.Between(0, int(record.moves.size()));
  for (int i = 0; i < analysed; ++i) {
    if (i + 1 < analysed && random.Chance(20)) {
      record.analysis.emplace_back();
      continue;
    }
    const Square best{random.Between(1, 8), random.Between(1, 8)};
    record.analysis.push_back(
        MoveAnalysis{random.Chance(10) ? PlayedMove::Pass() : PlayedMove{best},
                     random.Between(0, 64), random.Chance(50)});
  }
}

// A random game: from the standard start or with handicap discs and either first mover, with
// names, a date and some analysis.
inline GameRecord RandomGame(std::uint64_t seed, Finished* finished = nullptr) {
  fuzz::SplitMix random(seed);
  GameRecord record;
  if (random.Chance(50)) {
    record.start.board = StartingBoard(random.Chance(50) ? cvBlack : cvWhite, random.Between(1, 4));
    record.start.firstMover = random.Chance(50) ? cvBlack : cvWhite;
  }
  const Finished end = PlayRandomTurns(record, random);
  if (finished) *finished = end;
  AnalyseSome(record, random);
  record.blackName =
      random.Chance(50) ? "Player" : "Kandrix level " + std::to_string(random.Between(1, 5));
  record.whiteName = random.Chance(20) ? "a ]tricky\\ name" : "Player";
  record.date = "2026.12.17_13:" + std::to_string(10 + random.Below(50)) + ":00.UTC";
  return record;
}

}  // namespace random_games
