// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-truth-bench: how far a level's moves and the game analysis's estimates fall from the
// exact truth.
//   kandrix-truth-bench --level L --openings FILE [--games N] [--seed S] [--threads T]
//                       [--most-empties E] [--analysis-games M]
// The level plays itself from each opening of the file (games cycle through it, game g with
// seed S + g). Every move it made with a choice of moves and at most E empty squares (26 by
// default) is then solved exactly: the discs it gave away against the best move, and whether
// it missed a best move. The positions with 23 to E empty squares, and in the first M games (4 by
// default) those with E + 1 to 30, are also scored as the game analysis scores them, beside
// their exact scores. Games
// and solves run on T threads (1 by default), one table each; every figure is the same for any
// T. A progress line goes to standard error.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/engine/cpu_time.h"
#include "bench/engine/opening_lines.h"
#include "engine/analysis.h"
#include "engine/bitboard.h"
#include "engine/engine.h"
#include "engine/transposition.h"
#include "game/game_analyst.h"
#include "tools/option_pairs.h"

namespace {

constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};
constexpr std::size_t kTableBytes = std::size_t{64} << 20;
constexpr int kFewestAnalysed = 23;
constexpr int kMostAnalysed = 30;
const std::atomic<bool> kNeverStop{false};

struct Options {
  int level = 0;
  std::string openings;
  int games = 0;  // every opening once
  std::uint64_t seed = 1;
  int threads = 1;
  int mostEmpties = 26;
  int analysisGames = 4;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  return tools::OptionPairs()
             .Whole("--level", options.level)
             .Text("--openings", options.openings)
             .Whole("--games", options.games)
             .Whole("--seed", options.seed)
             .Whole("--threads", options.threads)
             .Whole("--most-empties", options.mostEmpties)
             .Whole("--analysis-games", options.analysisGames)
             .Read(argc, argv) &&
         options.level >= engine::kMinLevel && options.level <= engine::kMaxLevel &&
         !options.openings.empty() && options.threads >= 1;
}

// Runs job(0) … job(count − 1) on `threads` threads, each job once, with a progress line.
void RunJobs(std::size_t count, int threads, const char* what,
             const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex printing;
  const auto work = [&] {
    for (std::size_t index = next++; index < count; index = next++) {
      job(index);
      const std::size_t finished = ++done;
      const std::lock_guard lock(printing);
      std::fprintf(stderr, "\r%s: %zu of %zu", what, finished, count);
    }
  };
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  std::fprintf(stderr, "\n");
}

// A move the level made, and what the truth and the analysis make of it.
struct LevelMove {
  engine::Position position;
  int move;
  int choices;  // legal moves
  double cpuMs;
  bool analysed = false;  // also scored as the game analysis scores it
  // Exact scores, for the side to move, of the best move and of the move made.
  std::optional<int> bestScore{};
  std::optional<int> playedScore{};
  // The analysis's estimates of the same.
  std::optional<int> estimatedBest{};
  std::optional<int> estimatedPlayed{};

  int Empties() const { return engine::EmptyCount(position); }
};

std::vector<LevelMove> PlayGame(const std::vector<int>& opening, int level, std::uint64_t seed) {
  engine::Position position = kStart;
  for (const int square : opening) position = engine::AfterMove(position, square);
  engine::Searcher searcher(kTableBytes);
  std::vector<LevelMove> moves;
  while (!engine::IsGameOver(position)) {
    const double start = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    const int move = searcher.ChooseMove(position, level, seed, kNeverStop);
    if (move == engine::kPass) {
      position = engine::AfterPass(position);
      continue;
    }
    moves.push_back({.position = position,
                     .move = move,
                     .choices = engine::DiscCount(engine::LegalMoves(position)),
                     .cpuMs = CpuMs(CLOCK_THREAD_CPUTIME_ID) - start});
    position = engine::AfterMove(position, move);
  }
  return moves;
}

// The best move's score and the move played's, from an analysis of the move played.
std::pair<int, int> BestAndPlayed(const engine::Analysis& analysis) {
  return {analysis.moves.front().score, analysis.moves.back().score};
}

// The limits of the analysis pass that scores a position of `empties` last, and so best.
engine::AnalysisLimits AnalysisLimitsAt(int empties) {
  engine::AnalysisLimits limits;
  for (const game::AnalysisPass& pass : game::GameAnalyst::StandardPasses()) {
    if (empties >= pass.fewestEmpties && empties <= pass.mostEmpties) limits = pass.limits;
  }
  return limits;
}

void Score(LevelMove& made, engine::TranspositionTable& table) {
  const engine::AnalysisLimits exact{.exactEmpties = 64};
  std::tie(made.bestScore, made.playedScore) =
      BestAndPlayed(engine::AnalysePlayedMove(made.position, made.move, exact, table, kNeverStop));
  if (!made.analysed) return;
  const engine::AnalysisLimits limits = AnalysisLimitsAt(made.Empties());
  engine::TranspositionTable analysisTable(limits.tableBytes);
  std::tie(made.estimatedBest, made.estimatedPlayed) = BestAndPlayed(
      engine::AnalysePlayedMove(made.position, made.move, limits, analysisTable, kNeverStop));
}

struct Tally {
  int count = 0;
  double sum = 0;
  int hits = 0;  // cases that count, such as missed best moves
  double worst = 0;

  void Add(double value, bool hit) {
    ++count;
    sum += value;
    hits += hit;
    worst = std::max(worst, value);
  }
  double Mean() const { return count ? sum / count : 0; }
  double Percent() const { return count ? 100.0 * hits / count : 0; }
};

void PrintLevelTimes(const std::vector<LevelMove>& moves, int level, std::size_t games) {
  std::vector<double> cpuMs;
  for (const LevelMove& made : moves) cpuMs.push_back(made.cpuMs);
  std::printf(
      "level %d, %zu games against itself: %zu moves, processor time per move median %.1f ms, "
      "max %.1f ms\n",
      level, games, moves.size(), Median(cpuMs),
      cpuMs.empty() ? 0 : *std::max_element(cpuMs.begin(), cpuMs.end()));
}

void PrintLosses(const std::vector<LevelMove>& moves, int mostEmpties) {
  std::map<int, Tally, std::greater<>> byEmpties;
  Tally band;  // 20 to 26 empty squares
  for (const LevelMove& made : moves) {
    // Moves without a choice count for the times only.
    if (!made.bestScore || made.choices < 2 || made.Empties() > mostEmpties) continue;
    const int loss = *made.bestScore - *made.playedScore;
    byEmpties[made.Empties()].Add(loss, loss > 0);
    if (made.Empties() >= 20 && made.Empties() <= 26) band.Add(loss, loss > 0);
  }
  std::printf("\nmoves with a choice, scored exactly (up to %d empty squares)\n", mostEmpties);
  std::printf("empties  moves  mean loss  missed best  worst\n");
  const auto row = [](const std::string& empties, const Tally& tally) {
    std::printf("%7s  %5d  %9.2f  %9.1f %%  %5.0f\n", empties.c_str(), tally.count, tally.Mean(),
                tally.Percent(), tally.worst);
  };
  for (const auto& [empties, tally] : byEmpties) row(std::to_string(empties), tally);
  row("20-26", band);
}

void PrintAnalysisErrors(const std::vector<LevelMove>& moves) {
  std::map<int, Tally[3], std::greater<>> byEmpties;  // errors of best score, played score, loss
  Tally all[3];
  for (const LevelMove& made : moves) {
    if (!made.estimatedBest) continue;
    const int errors[3] = {std::abs(*made.estimatedBest - *made.bestScore),
                           std::abs(*made.estimatedPlayed - *made.playedScore),
                           std::abs((*made.estimatedBest - *made.estimatedPlayed) -
                                    (*made.bestScore - *made.playedScore))};
    for (int kind = 0; kind < 3; ++kind) {
      byEmpties[made.Empties()][kind].Add(errors[kind], errors[kind] > 0);
      all[kind].Add(errors[kind], errors[kind] > 0);
    }
  }
  std::printf("\nthe game analysis's estimates against the exact scores, in discs (mean, worst)\n");
  std::printf("empties  positions  best move's score  move played's score  loss of the move\n");
  const auto row = [](const std::string& empties, const Tally(&tally)[3]) {
    std::printf("%7s  %9d  %10.2f %6.0f  %12.2f %6.0f  %9.2f %6.0f\n", empties.c_str(),
                tally[0].count, tally[0].Mean(), tally[0].worst, tally[1].Mean(), tally[1].worst,
                tally[2].Mean(), tally[2].worst);
  };
  for (const auto& [empties, tally] : byEmpties) row(std::to_string(empties), tally);
  row("all", all);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(
        "usage: kandrix-truth-bench --level L --openings FILE [--games N] [--seed S]\n"
        "                           [--threads T] [--most-empties E] [--analysis-games M]\n",
        stderr);
    return 2;
  }
  const std::vector<std::vector<int>> openings =
      ReadOpenings(options.openings, "kandrix-truth-bench");
  if (openings.empty()) return 1;
  const std::size_t gameCount = options.games ? std::size_t(options.games) : openings.size();
  std::vector<std::vector<LevelMove>> games(gameCount);
  RunJobs(gameCount, options.threads, "games played", [&](std::size_t game) {
    games[game] = PlayGame(openings[game % openings.size()], options.level, options.seed + game);
  });

  std::vector<LevelMove> moves;
  std::vector<LevelMove*> toScore;
  for (std::size_t game = 0; game < gameCount; ++game) {
    for (LevelMove& made : games[game]) {
      const int empties = made.Empties();
      made.analysed = empties >= kFewestAnalysed &&
                      (empties <= options.mostEmpties ||
                       (empties <= kMostAnalysed && game < std::size_t(options.analysisGames)));
      moves.push_back(made);
    }
  }
  for (LevelMove& made : moves) {
    if (made.analysed || (made.choices > 1 && made.Empties() <= options.mostEmpties)) {
      toScore.push_back(&made);
    }
  }
  // The dearest solves first, so that no thread is left with a long one at the end.
  std::stable_sort(toScore.begin(), toScore.end(), [](const LevelMove* a, const LevelMove* b) {
    return a->Empties() > b->Empties();
  });
  std::vector<std::unique_ptr<engine::TranspositionTable>> tables;
  std::mutex tablesLock;
  thread_local engine::TranspositionTable* table = nullptr;
  RunJobs(toScore.size(), options.threads, "positions solved", [&](std::size_t index) {
    if (!table) {
      const std::lock_guard lock(tablesLock);
      table = tables.emplace_back(std::make_unique<engine::TranspositionTable>(kTableBytes)).get();
    }
    Score(*toScore[index], *table);
  });

  PrintLevelTimes(moves, options.level, gameCount);
  PrintLosses(moves, options.mostEmpties);
  PrintAnalysisErrors(moves);
  return 0;
}
