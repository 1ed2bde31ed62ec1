// SPDX-License-Identifier: GPL-3.0-or-later
// The games kept: finding the last unfinished one among 10,000 finished games, and what a move's
// keeping costs the window's thread against the synced write it hands over.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "game/record.h"
#include "ui/game_keeper.h"
#include "ui/game_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFinishedGames = 10'000;
constexpr const char* kFinished = "d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7";  // no side has a move after

GameRecord GameAfter(const char* moves) { return *ReadMoveList(moves); }

// A folder of its own under the temporary folder, gone with the object.
class BenchFolder {
 public:
  explicit BenchFolder(const char* name)
      : path_(fs::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") /
              (std::string(name) + "-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// 10,000 finished games, written after the one unfinished game, as a long-kept folder holds.
void FillWithFinishedGames(const fs::path& folder) {
  std::ofstream(folder / "0000-unfinished.ggf") << GgfText(GameAfter("f5d6c3")) << '\n';
  fs::last_write_time(folder / "0000-unfinished.ggf",
                      fs::file_time_type::clock::now() - std::chrono::hours(24));
  const std::string finished = GgfText(GameAfter(kFinished)) + "\n";
  for (int i = 1; i <= kFinishedGames; ++i) {
    std::ofstream(folder / ("finished-" + std::to_string(i) + ".ggf")) << finished;
  }
}

// Every finished game read, as at the first look, or as every look did before the index.
void BM_LastUnfinishedReadingEveryGame(benchmark::State& state) {
  const BenchFolder folder("kandrix-bench-every");
  FillWithFinishedGames(folder.Path());
  for (auto _ : state) {
    fs::remove(folder.Path() / ".finished");
    benchmark::DoNotOptimize(GameStore(folder.Path()).LastUnfinished());
  }
}
BENCHMARK(BM_LastUnfinishedReadingEveryGame)->Unit(benchmark::kMillisecond);

// The finished games known from the index: only their files' states are looked at.
void BM_LastUnfinishedWithTheIndex(benchmark::State& state) {
  const BenchFolder folder("kandrix-bench-index");
  FillWithFinishedGames(folder.Path());
  GameStore(folder.Path()).LastUnfinished();
  for (auto _ : state) benchmark::DoNotOptimize(GameStore(folder.Path()).LastUnfinished());
}
BENCHMARK(BM_LastUnfinishedWithTheIndex)->Unit(benchmark::kMillisecond);

// A move's record written and synced, as the window's thread did before the writer thread.
void BM_SyncedSaveOfAMove(benchmark::State& state) {
  const BenchFolder folder("kandrix-bench-save");
  GameStore store(folder.Path());
  const GameRecord record = GameAfter("f5d6c3d3c4f4f6f3e6e7");
  std::string reason;
  for (auto _ : state) benchmark::DoNotOptimize(store.Save(record, reason));
}
BENCHMARK(BM_SyncedSaveOfAMove)->Unit(benchmark::kMicrosecond);

// The same record handed to the writer thread: all the window's thread does now.
void BM_KeepOnTheWindowsThread(benchmark::State& state) {
  const BenchFolder folder("kandrix-bench-keep");
  GameKeeper keeper(
      folder.Path(), [](std::function<void()>, ComputerPlayer::Clock::time_point) {},
      [](const std::string&) {});
  const GameRecord record = GameAfter("f5d6c3d3c4f4f6f3e6e7");
  for (auto _ : state) keeper.Keep(record);
  keeper.Finish(std::chrono::seconds(60));
}
BENCHMARK(BM_KeepOnTheWindowsThread)->Unit(benchmark::kMicrosecond);

}  // namespace
