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
#include "tools/train/parallel.h"

namespace training {
namespace {

// Plays games of the engine against itself and turns their positions into labelled training
// samples. PlayGames appends unlabelled samples; LabelExactly and LabelBySearch then fill in
// labels in place, sharing the work through ForEach. Searches on one thread reuse that thread's
// table, renewed each time it is fetched. Solving before searching saves work, since the search
// skips exact samples, while solving overwrites searched labels.
constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};
constexpr std::size_t kTableBytes = std::size_t{16} << 20;
const std::atomic<bool> kNeverStop{false};

// The reference belongs to the calling thread, and the next call there renews the same table, so
// one search must end before another begins.
engine::TranspositionTable& Table() {
  thread_local engine::TranspositionTable table(kTableBytes);
  table.NewSearch();
  return table;
}

// Clears the lowest set bit `skip` times and returns the index of the lowest one left: with bits
// 4, 5 and 7 set and a draw of 8, skip is 8 % 3 = 2 and the result is 7. `moves` must not be
// empty, or the remainder would divide by zero.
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

// Calls label on each chosen sample, on `threads` threads.
template <class Chosen, class Label>
void LabelEach(std::vector<Sample>& samples, Chosen chosen, int threads, const char* what,
               Label label) {
  // The pointers hold only while `samples` is not resized. Each task gets a different sample, so
  // labels are written without a lock.
  std::vector<Sample*> todo;
  for (Sample& sample : samples) {
    if (chosen(sample)) todo.push_back(&sample);
  }
  ForEach(todo.size(), threads, what, [&](std::size_t task) { label(*todo[task]); });
}

// The positions of game number `game` where the side to move can move, played from its own
// random sequence.
std::vector<Sample> PlayGame(int game, int depth, std::mt19937_64& random) {
  std::vector<Sample> samples;
  engine::Position position = kStart;
  const int randomPlies = 2 + int(random() % 15);
  for (int ply = 0; !engine::IsGameOver(position); ++ply) {
    const engine::Bitboard moves = engine::LegalMoves(position);
    if (!moves) {
      // A pass leaves no sample but counts as a ply, because continue still runs ++ply.
      position = engine::AfterPass(position);
      continue;
    }
    if (ply >= randomPlies) {
      samples.push_back(
          {.position = position, .empties = engine::EmptyCount(position), .game = game});
    }
    // No one-in-ten draw is made during the opening; changing the order or number of draws changes
    // every game a seed gives.
    const bool randomly = ply < randomPlies || random() % 10 == 0;
    const int move = randomly ? RandomMove(moves, random) : BestMove(position, depth);
    position = engine::AfterMove(position, move);
  }
  return samples;
}

}  // namespace

void PlayGames(int games, int depth, std::uint64_t seed, int threads,
               std::vector<Sample>& samples) {
  std::vector<std::vector<Sample>> played(std::size_t(std::max(games, 0)));
  ForEach(played.size(), threads, "games played", [&](std::size_t game) {
    // seed_seq keeps 32 bits of each value, so the seed goes in as two halves.
    std::seed_seq gameSeed{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(game)};
    std::mt19937_64 random(gameSeed);
    played[game] = PlayGame(int(game), depth, random);
  });
  // Joined by game number after all threads are done, so finishing order does not matter.
  for (const std::vector<Sample>& game : played) {
    samples.insert(samples.end(), game.begin(), game.end());
  }
}

void LabelExactly(std::vector<Sample>& samples, int empties, int threads) {
  const auto chosen = [empties](const Sample& sample) {
    return sample.empties <= empties && !sample.exact;
  };
  LabelEach(samples, chosen, threads, "positions solved", [](Sample& sample) {
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    const engine::Solution solution =
        engine::EndgameSolver(Table(), control).SolveRoot(sample.position);
    sample.label = solution.score * engine::kDiscValue;
    sample.exact = sample.labelled = true;
  });
}

void LabelBySearch(std::vector<Sample>& samples, int fewest, int most, int depth, int threads) {
  const auto chosen = [fewest, most](const Sample& sample) {
    return sample.empties >= fewest && sample.empties <= most && !sample.exact;
  };
  LabelEach(samples, chosen, threads, "positions searched", [depth](Sample& sample) {
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    const int score = engine::MidgameSearch(Table(), control).Run(sample.position, depth).score;
    // Beyond kEstimateBound the bonus is taken off towards zero: kWinBonus + 12 becomes 12, and
    // -kWinBonus - 12 becomes -12.
    sample.label = score > engine::kEstimateBound    ? score - engine::kWinBonus
                   : score < -engine::kEstimateBound ? score + engine::kWinBonus
                                                     : score;
    sample.labelled = true;
  });
}

}  // namespace training
