// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_analyst.h"

#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/bitboard.h"
#include "engine/levels.h"
#include "engine/transposition.h"
#include "game/engine_position.h"

namespace game {

namespace {

int EngineMove(const PlayedMove& move) {
  return move.square ? SquareIndex(*move.square) : engine::kPass;
}

PlayedMove PlayedMoveOf(int engineMove) {
  if (engineMove == engine::kPass) return PlayedMove::Pass();
  const Square square = SquareOf(engineMove);
  return PlayedMove::At(square.x, square.y);
}

constexpr std::size_t kTableBytes = std::size_t{4} << 20;
// The tables of all the analysis threads together stay within this, however many cores there are:
// two threads have a whole table each, more threads share the same memory.
constexpr std::size_t kAllTablesBytes = std::size_t{8} << 20;

// The strongest level's look-ahead: its depth, its cuts and its node budget.
engine::AnalysisLimits StrongestSearch() {
  const engine::LevelSettings& strongest = engine::SettingsOf(engine::kMaxLevel);
  return {.depth = strongest.depth,
          .exactEmpties = 0,
          .tableBytes = kTableBytes,
          .probCut = true,
          .searchNodes = strongest.searchNodes};
}

// Each thread's table: as large as the passes ask, as long as all of them together stay within
// kAllTablesBytes.
std::size_t ThreadTableBytes(const std::vector<AnalysisPass>& passes, int threads) {
  std::size_t bytes = 0;
  for (const AnalysisPass& pass : passes) bytes = std::max(bytes, pass.limits.tableBytes);
  return std::min(bytes, kAllTablesBytes / std::size_t(threads));
}

// The analysis yields the processor to the window and to the computer's search, whose threads
// keep the usual priority.
void YieldToOtherThreads() {
  constexpr int kNiceness = 10;
  setpriority(PRIO_PROCESS, id_t(gettid()), kNiceness);
}

// What the allocator keeps of the memory an analysis freed goes back to the system.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// One turn of one pass to score.
struct AnalysisJob {
  std::size_t ply;
  std::size_t pass;
};

// The passes' turns in the order they are scored.
std::vector<AnalysisJob> JobsOf(const std::vector<PlayedTurn>& turns,
                                const std::vector<AnalysisPass>& passes) {
  std::vector<AnalysisJob> jobs;
  for (std::size_t pass = 0; pass < passes.size(); ++pass) {
    const AnalysisPass& each = passes[pass];
    const std::size_t first = jobs.size();
    for (std::size_t ply = 0; ply < turns.size(); ++ply) {
      const int empties =
          engine::EmptyCount(PositionOf(turns[ply].before.board, turns[ply].before.side));
      if (empties >= each.fewestEmpties && empties <= each.mostEmpties) {
        jobs.push_back({.ply = ply, .pass = pass});
      }
    }
    if (each.lastFirst) std::reverse(jobs.begin() + std::ptrdiff_t(first), jobs.end());
  }
  return jobs;
}

}  // namespace

std::optional<MoveAnalysis> JudgeMove(const engine::Analysis& analysis, const PlayedMove& played) {
  if (analysis.moves.empty()) return std::nullopt;
  const engine::MoveScore& best = analysis.moves.front();
  const auto found =
      std::ranges::find(analysis.moves, EngineMove(played), &engine::MoveScore::move);
  if (found == analysis.moves.end()) return std::nullopt;
  // A move as good as the best is named best itself: a tie gives nothing away.
  return MoveAnalysis{.best = found->score >= best.score ? played : PlayedMoveOf(best.move),
                      .loss = best.score - found->score,
                      .exact = best.exact && found->exact,
                      .score = found->score};
}

bool FullyAnalysed(const Game& game) {
  const std::vector<PlayedTurn> turns = TurnsOf(game);
  for (std::size_t ply = 0; ply < turns.size(); ++ply) {
    const std::optional<MoveAnalysis>& found = game.Analysis()[ply];
    const GamePosition& before = turns[ply].before;
    const bool solvable =
        engine::EmptyCount(PositionOf(before.board, before.side)) <= GameAnalyst::kExactReach;
    if (!found || (solvable && !found->exact)) return false;
  }
  return true;
}

std::vector<PlayedTurn> TurnsOf(const Game& game) {
  std::vector<PlayedTurn> turns;
  const std::vector<PlayedMove>& moves = game.Moves();
  for (std::size_t ply = 0; ply < moves.size(); ++ply) {
    turns.push_back({.before = game.PositionAfter(ply), .played = moves[ply]});
  }
  return turns;
}

// The cores the program may run on: fewer than the machine's where it is held to some.
int AnalysisThreads() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(CPU_COUNT(&allowed), 1);
  return int(std::max(std::thread::hardware_concurrency(), 1u));
}

const std::vector<AnalysisPass>& GameAnalyst::StandardPasses() {
  static const std::vector<AnalysisPass> passes{
      {.limits = {.depth = 6, .exactEmpties = 14, .tableBytes = kTableBytes}},
      {.limits = {.exactEmpties = kExactReach, .tableBytes = kTableBytes},
       .fewestEmpties = 15,
       .mostEmpties = kExactReach,
       .lastFirst = false},
      {.limits = StrongestSearch(), .fewestEmpties = kExactReach + 1},
  };
  return passes;
}

// One analysis, shared by its threads: each takes the next job not yet taken; the thread that
// ends last hands over the end of the analysis.
struct GameAnalyst::Work {
  Work(std::vector<PlayedTurn> turns, const std::vector<AnalysisPass>& passes, std::uint64_t round,
       Found found, Finished finished, PassDone passDone, int threads)
      : turns(std::move(turns)),
        jobs(JobsOf(this->turns, passes)),
        round(round),
        found(std::move(found)),
        finished(std::move(finished)),
        passDone(std::move(passDone)),
        running(threads),
        unscored(passes.size()),
        handedPass(this->turns.size(), -1) {
    for (const AnalysisJob& job : jobs) ++unscored[job.pass];
  }

  // The next job, or nothing once every job is taken.
  std::optional<AnalysisJob> Take() {
    const std::size_t job = next.fetch_add(1);
    return job < jobs.size() ? std::optional(jobs[job]) : std::nullopt;
  }

  const std::vector<PlayedTurn> turns;
  const std::vector<AnalysisJob> jobs;
  const std::uint64_t round;
  const Found found;
  const Finished finished;
  const PassDone passDone;
  std::atomic<int> running;
  std::atomic<std::size_t> next{0};
  std::vector<std::atomic<std::size_t>> unscored;  // each pass's jobs not yet done
  // On the window's thread: the latest pass whose finding was handed over for each ply, so that
  // a finding that arrives after a better one is dropped.
  std::vector<int> handedPass;
};

GameAnalyst::GameAnalyst(ComputerPlayer::Poster post, std::vector<AnalysisPass> passes, int threads)
    : post_(std::move(post)),
      passes_(std::move(passes)),
      threadCount_(std::max(threads, 1)),
      self_(std::make_shared<GameAnalyst*>(this)) {}

GameAnalyst::~GameAnalyst() { Cancel(); }

void GameAnalyst::Analyse(std::vector<PlayedTurn> turns, Found found, Finished finished,
                          PassDone passDone) {
  Cancel();
  busy_ = true;
  const auto work = std::make_shared<Work>(std::move(turns), passes_, ++round_, std::move(found),
                                           std::move(finished), std::move(passDone), threadCount_);
  progress_ = {.done = 0, .total = work->jobs.size()};
  for (int i = 0; i < threadCount_; ++i) {
    threads_.emplace_back([this, work] { Run(work); });
  }
}

void GameAnalyst::Cancel() {
  stop_ = true;
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
  stop_ = false;
  ++round_;
  busy_ = false;
}

// Runs on each of the analyst's threads, with a table of its own for the whole analysis. Each
// finding is posted at once, so a long analysis shows its progress; the posted tasks check that
// the analysis is still the current one.
void GameAnalyst::Run(const std::shared_ptr<Work>& shared) {
  Work& work = *shared;
  const std::weak_ptr<GameAnalyst*> analyst = self_;
  const auto current = [analyst, round = work.round] {
    const auto alive = analyst.lock();
    return alive && (*alive)->round_ == round && (*alive)->busy_ ? *alive : nullptr;
  };
  YieldToOtherThreads();
  {
    engine::TranspositionTable table(ThreadTableBytes(passes_, threadCount_));
    while (const std::optional<AnalysisJob> job = work.Take()) {
      const PlayedTurn& turn = work.turns[job->ply];
      const engine::Analysis analysis = engine::AnalysePlayedMove(
          PositionOf(turn.before.board, turn.before.side), EngineMove(turn.played),
          passes_[job->pass].limits, table, stop_);
      if (stop_) break;
      post_(
          [current, shared, job = *job, judged = JudgeMove(analysis, turn.played)] {
            GameAnalyst* analyst = current();
            if (!analyst) return;
            ++analyst->progress_.done;
            if (!judged || shared->handedPass[job.ply] > int(job.pass)) return;
            shared->handedPass[job.ply] = int(job.pass);
            shared->found(job.ply, *judged);
          },
          ComputerPlayer::Clock::now());
      // The pass's last job to end hands over its end, after every finding of the pass.
      if (work.unscored[job->pass].fetch_sub(1) == 1 && work.passDone) {
        post_(
            [current, shared, pass = job->pass] {
              if (current()) shared->passDone(pass);
            },
            ComputerPlayer::Clock::now());
      }
    }
  }
  if (work.running.fetch_sub(1) != 1) return;
  ReturnFreedMemory();
  post_(
      [current, finished = work.finished] {
        if (GameAnalyst* analyst = current()) {
          analyst->busy_ = false;
          if (finished) finished();
        }
      },
      ComputerPlayer::Clock::now());
}

}  // namespace game
