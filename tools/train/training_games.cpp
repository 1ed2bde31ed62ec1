// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/train/training_games.h"

#include <algorithm>
#include <atomic>
#include <random>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/evaluation.h"
#include "engine/search.h"
#include "engine/transposition.h"

namespace training {
namespace {

// Self-play appends unlabelled samples to the caller's vector, and two labellers score them later,
// by exact solving or by a depth-limited search. Move choice and both labellers share one
// transposition table, so calls must not overlap. Moves and search labels follow the evaluation
// weights in use at the time.
constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};
constexpr std::size_t kTableBytes = std::size_t{16} << 20;
const std::atomic<bool> kNeverStop{false};

// Built at first use; NewSearch runs at every fetch, so each search fetches the table anew.
engine::TranspositionTable& Table() {
  static engine::TranspositionTable table(kTableBytes);
  table.NewSearch();
  return table;
}

// Clears the lowest set bit as often as drawn: with squares 19, 26, 37 and 44 set, a draw of 6
// gives 6 % 4 = 2 and returns 37. An empty set would divide by zero.
int RandomMove(engine::Bitboard moves, std::mt19937_64& random) {
  for (int skip = int(random() % std::uint64_t(engine::DiscCount(moves))); skip > 0; --skip) {
    moves &= moves - 1;
  }
  return std::countr_zero(moves);
}

int BestMove(const engine::Position& position, int depth) {
  engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
  return engine::MidgameSearch(Table(), control).Run(position, depth).move;
}

}  // namespace

void PlayGames(int games, int depth, std::uint64_t seed, std::vector<Sample>& samples) {
  std::mt19937_64 random(seed);
  for (int game = 0; game < games; ++game) {
    engine::Position position = kStart;
    const int randomPlies = 2 + int(random() % 15);
    for (int ply = 0; !engine::IsGameOver(position); ++ply) {
      const engine::Bitboard moves = engine::LegalMoves(position);
      // A pass still uses up a ply of the random opening.
      if (!moves) {
        position = engine::AfterPass(position);
        continue;
      }
      if (ply >= randomPlies) {
        samples.push_back({.position = position, .empties = engine::EmptyCount(position)});
      }
      // Draws happen in a fixed order; changing it changes the games a seed gives.
      const bool randomly = ply < randomPlies || random() % 10 == 0;
      const int move = randomly ? RandomMove(moves, random) : BestMove(position, depth);
      position = engine::AfterMove(position, move);
    }
  }
}

void LabelExactly(std::vector<Sample>& samples, int empties) {
  for (Sample& sample : samples) {
    // Skipping solved samples lets a repeated call solve only newly added ones.
    if (sample.empties > empties || sample.exact) continue;
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    const engine::Solution solution =
        engine::EndgameSolver(Table(), control).SolveRoot(sample.position);
    sample.label = solution.score * engine::kDiscValue;
    sample.exact = sample.labelled = true;
  }
}

int SearchLabel(const engine::Position& position, int depth) {
  engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
  const int score = engine::MidgameSearch(Table(), control).Run(position, depth).score;
  // Takes the bonus off a proven score, which would otherwise swamp the fit's squared error.
  if (score > engine::kEstimateBound) return score - engine::kWinBonus;
  if (score < -engine::kEstimateBound) return score + engine::kWinBonus;
  return score;
}

}  // namespace training
