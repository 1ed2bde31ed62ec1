// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/train/training_games.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

#include "engine/bitboard.h"
#include "engine/endgame.h"
#include "engine/evaluation.h"
#include "engine/search.h"
#include "engine/transposition.h"

namespace training {
namespace {

constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};
constexpr std::size_t kTableBytes = std::size_t{16} << 20;
const std::atomic<bool> kNeverStop{false};

engine::TranspositionTable& Table() {
  thread_local engine::TranspositionTable table(kTableBytes);
  table.NewSearch();
  return table;
}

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

// Calls label on each chosen sample, shared out among `threads` threads; a run that lasts more
// than a second tells how many are done, once a second.
template <class Chosen, class Label>
void LabelEach(std::vector<Sample>& samples, Chosen chosen, int threads, const char* what,
               Label label) {
  std::vector<Sample*> todo;
  for (Sample& sample : samples) {
    if (chosen(sample)) todo.push_back(&sample);
  }
  std::atomic<std::size_t> next{0};
  std::size_t done = 0;
  std::mutex mutex;
  std::condition_variable allDone;
  std::vector<std::jthread> workers;
  for (int i = 0; i < std::max(threads, 1); ++i) {
    workers.emplace_back([&] {
      for (std::size_t task = next++; task < todo.size(); task = next++) {
        label(*todo[task]);
        const std::lock_guard lock(mutex);
        if (++done == todo.size()) allDone.notify_one();
      }
    });
  }
  std::unique_lock lock(mutex);
  bool told = false;
  while (!allDone.wait_for(lock, std::chrono::seconds(1), [&] { return done == todo.size(); })) {
    std::fprintf(stderr, "\r  %zu of %zu %s", done, todo.size(), what);
    told = true;
  }
  if (told) std::fprintf(stderr, "\r  %zu of %zu %s\n", done, todo.size(), what);
}

}  // namespace

void PlayGames(int games, int depth, std::uint64_t seed, std::vector<Sample>& samples) {
  std::mt19937_64 random(seed);
  for (int game = 0; game < games; ++game) {
    engine::Position position = kStart;
    const int randomPlies = 2 + int(random() % 15);
    for (int ply = 0; !engine::IsGameOver(position); ++ply) {
      const engine::Bitboard moves = engine::LegalMoves(position);
      if (!moves) {
        position = engine::AfterPass(position);
        continue;
      }
      if (ply >= randomPlies) {
        samples.push_back({.position = position, .empties = engine::EmptyCount(position)});
      }
      const bool randomly = ply < randomPlies || random() % 10 == 0;
      const int move = randomly ? RandomMove(moves, random) : BestMove(position, depth);
      position = engine::AfterMove(position, move);
    }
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

void LabelBySearch(std::vector<Sample>& samples, int empties, int depth, int threads) {
  const auto chosen = [empties](const Sample& sample) {
    return sample.empties == empties && !sample.exact;
  };
  LabelEach(samples, chosen, threads, "positions searched", [depth](Sample& sample) {
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    const int score = engine::MidgameSearch(Table(), control).Run(sample.position, depth).score;
    sample.label = score > engine::kEstimateBound    ? score - engine::kWinBonus
                   : score < -engine::kEstimateBound ? score + engine::kWinBonus
                                                     : score;
    sample.labelled = true;
  });
}

}  // namespace training
