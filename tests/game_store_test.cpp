// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <barrier>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/record_players.h"
#include "ui/game_keeper.h"
#include "ui/game_store.h"

namespace {

namespace fs = std::filesystem;

// A game from the standard start after the given moves.
GameRecord GameAfter(const char* moves) {
  Result<GameRecord> record = ReadMoveList(moves);
  EXPECT_TRUE(record) << record.Error();
  return *record;
}

// After these neither side has a move: the game is over.
constexpr const char* kFinished = "d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7";

// A folder of its own for each test.
class GameStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) /
              ("kandrix-store-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was broken off never reached TearDown, and files it left would upset the file
    // counts.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) {
    // Binary mode keeps the bytes as they are, so comparisons include the final line end.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  static void Put(const fs::path& path, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // Put returns.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Counts entries of every kind, hidden files and subfolders included, so a leftover temporary
  // file raises the number.
  int FileCount(const fs::path& folder) const {
    return int(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }

  fs::path folder_;
};

TEST(GamesFolder, FollowsXdgDataHomeElseTheHomeFolder) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* folder;
  } const cases[] = {
      {"/data", "/home/ann", "/data/kandrix/games"},
      {nullptr, "/home/ann", "/home/ann/.local/share/kandrix/games"},
      {"", "/home/ann", "/home/ann/.local/share/kandrix/games"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/kandrix/games"},
  };
  // An empty or a relative XDG_DATA_HOME is treated like an unset one and gives way to the home
  // folder.
  for (const Case& c : cases) {
    EXPECT_EQ(GamesFolder(c.xdgDataHome, c.home), fs::path(c.folder))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

// The process id of a program that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  // _exit leaves the child without running the exit handlers or flushing the buffers it inherited
  // from the test program.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child stays in the process table and its id still looks like
  // that of a running program.
  waitpid(child, nullptr, 0);
  return child;
}

// An environment variable set for the life of the object, as it was before afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied, since the text getenv points to may change with the next setenv. An
    // empty optional means the variable was unset, which is not the same as set to an empty text.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name has to outlive the object; the string literals used here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(GamesFolder, AnEmptyHomeIsNoHome) {
  // Unset so that the choice of folder depends on HOME.
  const ScopedVariable data("XDG_DATA_HOME", nullptr);
  const ScopedVariable home("HOME", "");
  const fs::path folder = GamesFolder();
  // An empty home simply joined to the rest would give a path relative to wherever the program was
  // started.
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(folder.filename(), "games");
}

TEST_F(GameStoreTest, GamesBegunAtOnceByManyProgramsEachGetAFileOfTheirOwn) {
  constexpr int kPrograms = 8;
  // Holds every thread until all eight have made their store, so that the saves run at the same
  // time and compete for file names.
  std::barrier start(kPrograms);
  std::vector<std::string> reasons(kPrograms);
  std::vector<std::optional<fs::path>> files(kPrograms);
  std::vector<std::jthread> programs;
  for (int i = 0; i < kPrograms; ++i) {
    // The index is captured by value because the loop goes on changing it. Each thread writes only
    // to its own elements of reasons and files, so they need no lock.
    programs.emplace_back([&, i] {
      GameStore store(folder_);
      start.arrive_and_wait();
      if (store.Save(GameAfter(i % 2 ? "f5" : "d3"), reasons[i])) files[i] = store.File();
    });
  }
  // Destroying a jthread joins it, so all saves are finished before the results are read.
  programs.clear();
  std::set<fs::path> distinct;
  for (int i = 0; i < kPrograms; ++i) {
    ASSERT_TRUE(files[i]) << reasons[i];
    distinct.insert(*files[i]);
    EXPECT_EQ(Read(*files[i]), GgfText(GameAfter(i % 2 ? "f5" : "d3")) + "\n") << *files[i];
  }
  EXPECT_EQ(int(distinct.size()), kPrograms);
  EXPECT_EQ(FileCount(folder_), kPrograms) << "and no temporary file left";
}

TEST_F(GameStoreTest, AGameWhoseFileAnotherProgramRewroteGoesOnInAFileOfItsOwn) {
  GameStore first(folder_);
  std::string reason;
  ASSERT_TRUE(first.Save(GameAfter("f5"), reason)) << reason;
  const fs::path shared = *first.File();
  GameStore second(folder_);  // the same game taken up in another program
  second.ContinueIn(shared);
  ASSERT_TRUE(second.Save(GameAfter("f5f6"), reason)) << reason;

  // The first store last wrote f5 and now finds f5f6 in the file. It has to leave that game alone
  // and put its own in a new file.
  ASSERT_TRUE(first.Save(GameAfter("f5d6"), reason)) << reason;
  EXPECT_NE(*first.File(), shared);
  EXPECT_EQ(Read(shared), GgfText(GameAfter("f5f6")) + "\n") << "the other program's game stays";
  EXPECT_EQ(Read(*first.File()), GgfText(GameAfter("f5d6")) + "\n");
  ASSERT_TRUE(second.Save(GameAfter("f5f6e6"), reason)) << reason;
  EXPECT_EQ(*second.File(), shared) << "the file is still the second program's own";
}

// A keeper whose messages to the window are run when the test asks, as the window's queue would.
struct KeeperWithMessages {
  explicit KeeperWithMessages(const fs::path& folder)
      : keeper(
            folder,
            [this](std::function<void()> task, ComputerPlayer::Clock::time_point) {
              // The keeper may post from a thread of its own while the test reads the list, hence
              // the lock. The time asked for is ignored; Settle decides when the tasks run.
              const std::lock_guard lock(mutex);
              posted.push_back(std::move(task));
            },
            [this](const std::string& message) { told.push_back(message); }) {}
  // Waits for the writes, then runs what they posted.
  void Settle() {
    // Waiting comes first: a write still under way could post its message after the list had been
    // run and cleared.
    ASSERT_TRUE(keeper.Finish(std::chrono::seconds(60)));
    const std::lock_guard lock(mutex);
    for (const auto& task : posted) task();
    posted.clear();
  }

  std::mutex mutex;
  std::vector<std::function<void()>> posted;
  std::vector<std::string> told;
  // Declared last on purpose: members are made in order and destroyed in reverse, so the mutex and
  // the lists that the keeper's callbacks use exist for its whole life.
  GameKeeper keeper;
};

TEST_F(GameStoreTest, AProgramWhoseGameAnotherRewroteIsToldOnceWhereItsGameGoesOn) {
  KeeperWithMessages first(folder_);
  first.keeper.BeginNewGame();
  first.keeper.Keep(GameAfter("f5"));
  first.Settle();
  // The folder holds a single file at this point, so the first entry is the game just kept.
  const fs::path shared = fs::directory_iterator(folder_)->path();
  KeeperWithMessages second(folder_);
  second.keeper.ContinueIn(shared);
  second.keeper.Keep(GameAfter("f5f6"));
  second.Settle();

  // Only the first of these saves meets the rewritten file. The next two go on in the new file and
  // must not bring up the message again.
  for (const char* moves : {"f5d6", "f5d6c3", "f5d6c3d3"}) {
    first.keeper.Keep(GameAfter(moves));
    first.Settle();
  }
  ASSERT_EQ(first.told.size(), 1u) << "told once";
  EXPECT_TRUE(first.told[0].starts_with("Another program has rewritten " +
                                        shared.filename().string() + "; this game is kept in "))
      << first.told[0];
  EXPECT_EQ(Read(shared), GgfText(GameAfter("f5f6")) + "\n");
  EXPECT_TRUE(second.told.empty());
  EXPECT_EQ(FileCount(folder_), 2);
}

TEST_F(GameStoreTest, TheTemporaryFilesOfEndedProgramsAreClearedAtTheNextStart) {
  // The number after "tmp-" is the id of the process that was writing, which is what tells an
  // abandoned file from one still in use.
  const std::string ended = "a.ggf.tmp-" + std::to_string(EndedProcess()) + "-0";
  const std::string running = "b.ggf.tmp-" + std::to_string(getpid()) + "-7";
  for (const std::string& name : {ended, running, std::string("c.ggf"), std::string("d.tmp-x")}) {
    Put(folder_ / name, "(;GM[Othello]");
  }
  {
    // The keeper lives in a block of its own, and Finish waits for its work, so the folder is
    // looked at only after the clearing is done.
    GameKeeper keeper(
        folder_, [](std::function<void()>, ComputerPlayer::Clock::time_point) {},
        [](const std::string&) {});
    ASSERT_TRUE(keeper.Finish(std::chrono::seconds(60)));
  }
  EXPECT_FALSE(fs::exists(folder_ / ended));
  EXPECT_TRUE(fs::exists(folder_ / running)) << "a write under way in a running program";
  // Of the four files only the ended program's goes. The name "d.tmp-x" holds no process id and
  // has to stay.
  EXPECT_EQ(FileCount(folder_), 3);
}

TEST_F(GameStoreTest, FinishedGamesAreReadOnceNotAtEveryLook) {
  GameStore store(folder_);
  std::string reason;
  ASSERT_TRUE(store.Save(GameAfter("f5d6c3"), reason)) << reason;
  const fs::path unfinished = *store.File();
  // Makes the unfinished game clearly the older of the two, so it can only be found by passing
  // over the finished one.
  fs::last_write_time(unfinished, fs::last_write_time(unfinished) - std::chrono::hours(1));
  store.BeginNewGame();
  ASSERT_TRUE(store.Save(GameAfter(kFinished), reason)) << reason;
  const fs::path finished = *store.File();
  // A new GameStore each time carries nothing over in memory, so what it knows of finished games
  // has to come from the folder.
  EXPECT_EQ(GameStore(folder_).LastUnfinished()->file, unfinished);

  // The finished game's file changed behind the index's back, its state kept: not read again.
  const std::string same = GgfText(GameAfter(kFinished));
  struct stat before {};
  ASSERT_EQ(stat(finished.c_str(), &before), 0);
  std::string other = GgfText(GameAfter("f5"));
  // The stored file is the text and a line end, so padding to one byte more than the text keeps
  // the file's size unchanged.
  other.resize(same.size() + 1, ' ');
  // Opening for both reading and writing does not truncate, so the same file is overwritten in
  // place.
  std::fstream(finished, std::ios::in | std::ios::out | std::ios::binary) << other;
  const timespec times[2] = {before.st_atim, before.st_mtim};
  // Puts the times back to the nanosecond, so that neither size nor modification time gives the
  // change away.
  ASSERT_EQ(utimensat(AT_FDCWD, finished.c_str(), times, 0), 0);
  // If the file were read again, it would show the unfinished game f5 with a newer time and be
  // returned instead.
  EXPECT_EQ(GameStore(folder_).LastUnfinished()->file, unfinished);

  // A finished game deleted goes from the index the next time it grows.
  const fs::path deleted = folder_ / "deleted.ggf";
  Put(deleted, GgfText(GameAfter(kFinished)));
  // This look is made for its effect alone: it enters deleted.ggf in the index. The one after
  // another.ggf is added makes the index grow, which is when the missing file is dropped.
  GameStore(folder_).LastUnfinished();
  fs::remove(deleted);
  Put(folder_ / "another.ggf", GgfText(GameAfter(kFinished)));
  GameStore(folder_).LastUnfinished();
  EXPECT_EQ(Read(folder_ / ".finished").find("deleted.ggf"), std::string::npos);
  EXPECT_NE(Read(folder_ / ".finished").find("another.ggf"), std::string::npos);

  // Written anew, it is read again.
  GameStore again(folder_);
  again.ContinueIn(finished);
  // An ordinary save changes the file's state, so the entry in the index no longer fits, and the
  // game, now unfinished and the newest, is found.
  ASSERT_TRUE(again.Save(GameAfter("f5d6"), reason)) << reason;
  EXPECT_EQ(GameStore(folder_).LastUnfinished()->file, finished);
}

TEST_F(GameStoreTest, EveryTurnRewritesTheOneFileOfItsGame) {
  // The subfolder does not exist yet, so the first save has to make it.
  GameStore store(folder_ / "games");
  std::string reason;
  ASSERT_TRUE(store.Save(GameAfter("f5"), reason)) << reason;
  ASSERT_TRUE(store.Save(GameAfter("f5d6"), reason)) << reason;
  EXPECT_EQ(FileCount(folder_ / "games"), 1);
  ASSERT_TRUE(store.File());
  EXPECT_EQ(store.File()->extension(), ".ggf");
  EXPECT_EQ(Read(*store.File()), GgfText(GameAfter("f5d6")) + "\n");

  store.BeginNewGame();
  ASSERT_TRUE(store.Save(GameAfter("d3"), reason)) << reason;
  EXPECT_EQ(FileCount(folder_ / "games"), 2) << "a game started within the same second";
}

TEST_F(GameStoreTest, TheLastUnfinishedGameComesBackWithItsOpponent) {
  GameStore store(folder_);
  std::string reason;
  GameRecord older = GameAfter("f5d6c3");
  // The opponent and level are written into the record itself, so they have to survive being saved
  // and read back.
  NamePlayers(older, {.opponent = OpponentKind::ComputerWhite, .level = 2});
  ASSERT_TRUE(store.Save(older, reason)) << reason;
  const fs::path olderFile = *store.File();
  store.BeginNewGame();
  ASSERT_TRUE(store.Save(GameAfter(kFinished), reason)) << reason;
  // The record breaks off inside a move, as after an interrupted write; it must be skipped without
  // hiding the older game.
  Put(folder_ / "torn.ggf", "(;GM[Othello]B[f5");
  Put(folder_ / "notes.txt", "f5d6c3d3");
  // The finished and the torn game were written later, yet passed over.
  fs::last_write_time(olderFile, fs::last_write_time(olderFile) - std::chrono::hours(1));

  const std::optional<KeptGame> kept = GameStore(folder_).LastUnfinished();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->file, olderFile);
  EXPECT_EQ(kept->record, older);
  EXPECT_EQ(OpponentOf(kept->record).opponent, OpponentKind::ComputerWhite);
  EXPECT_EQ(OpponentOf(kept->record).level, 2);

  store.BeginNewGame();
  ASSERT_TRUE(store.Save(GameAfter("e6"), reason)) << reason;
  // With two unfinished games in the folder the one written last wins.
  EXPECT_EQ(GameStore(folder_).LastUnfinished()->record.moves, GameAfter("e6").moves);
}

TEST_F(GameStoreTest, NothingToResumeInAnEmptyOrMissingFolder) {
  EXPECT_FALSE(GameStore(folder_).LastUnfinished());
  EXPECT_FALSE(GameStore(folder_ / "missing").LastUnfinished());
}

TEST_F(GameStoreTest, AFolderThatCannotBeMadeFailsTheSaveWithItsReason) {
  // An ordinary file stands where the parent folder would be, so making the folder fails for every
  // user, even the superuser.
  Put(folder_ / "file", "");
  GameStore store(folder_ / "file" / "games");
  std::string reason;
  EXPECT_FALSE(store.Save(GameAfter("f5"), reason));
  EXPECT_NE(reason.find("cannot make"), std::string::npos) << reason;
}

TEST_F(GameStoreTest, ABadFileIsRefusedWithItsPathAndWhatIsWrong) {
  // One byte over the limit, the smallest size that has to be refused.
  Put(folder_ / "huge.ggf", std::string(kMaxRecordBytes + 1, ' '));
  Put(folder_ / "prose.txt", "Dear diary");
  Put(folder_ / "illegal.txt", "f5f5");
  fs::create_directories(folder_ / "folder.ggf");
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a reader
  // that did not look at the file's type first would hang.
  ASSERT_EQ(mkfifo((folder_ / "pipe.ggf").c_str(), 0600), 0);
  struct Case {
    const char* file;
    const char* message;
  } const cases[] = {
      {"missing.ggf", "missing.ggf: no such file"},
      {"folder.ggf", "folder.ggf: a folder, not a record"},
      {"pipe.ggf", "pipe.ggf: not a regular file"},  // read at once, never waited on
      {"/dev/null", "/dev/null: not a regular file"},
      {"huge.ggf", "huge.ggf: too large for a game record"},
      {"prose.txt", "prose.txt: not a game record: neither a move list, GGF nor a board"},
      {"illegal.txt", "illegal.txt: move 2: f5 is not a legal move for White"},
  };
  for (const Case& c : cases) {
    // Joining an absolute path replaces the folder before it, so the /dev/null case reads the
    // device itself and its message carries no test folder.
    const Result<GameRecord> read = ReadRecordFile(folder_ / c.file);
    ASSERT_FALSE(read) << c.file;
    EXPECT_EQ(read.Error(), (folder_ / c.message).string());
  }
  if (geteuid() != 0) {  // the superuser reads any file
    Put(folder_ / "locked.ggf", "f5");
    // TearDown can still delete the file, because deleting needs rights on the folder and not on
    // the file.
    fs::permissions(folder_ / "locked.ggf", fs::perms::none);
    EXPECT_EQ(ReadRecordFile(folder_ / "locked.ggf").Error(),
              (folder_ / "locked.ggf: cannot be read (Permission denied)").string());
  }
}

TEST(GgfDate, IsWrittenInUtcAsTheServersDo) {
  // The seconds left over after whole days are 48,243, which is 13 hours, 24 minutes and 3
  // seconds; the result must not shift with the machine's time zone.
  EXPECT_EQ(GgfDate(std::chrono::system_clock::from_time_t(1797513843)), "2026.12.17_13:24:03.UTC");
}

}  // namespace
