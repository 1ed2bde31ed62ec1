// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/record_players.h"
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
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  static void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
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
  for (const Case& c : cases) {
    EXPECT_EQ(GamesFolder(c.xdgDataHome, c.home), fs::path(c.folder))
        << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

TEST_F(GameStoreTest, EveryTurnRewritesTheOneFileOfItsGame) {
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
  NamePlayers(older, {.opponent = OpponentKind::ComputerWhite, .level = 2});
  ASSERT_TRUE(store.Save(older, reason)) << reason;
  const fs::path olderFile = *store.File();
  store.BeginNewGame();
  ASSERT_TRUE(store.Save(GameAfter(kFinished), reason)) << reason;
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
  EXPECT_EQ(GameStore(folder_).LastUnfinished()->record.moves, GameAfter("e6").moves);
}

TEST_F(GameStoreTest, NothingToResumeInAnEmptyOrMissingFolder) {
  EXPECT_FALSE(GameStore(folder_).LastUnfinished());
  EXPECT_FALSE(GameStore(folder_ / "missing").LastUnfinished());
}

TEST_F(GameStoreTest, AFolderThatCannotBeMadeFailsTheSaveWithItsReason) {
  Put(folder_ / "file", "");
  GameStore store(folder_ / "file" / "games");
  std::string reason;
  EXPECT_FALSE(store.Save(GameAfter("f5"), reason));
  EXPECT_NE(reason.find("cannot make"), std::string::npos) << reason;
}

TEST_F(GameStoreTest, ABadFileIsRefusedWithItsPathAndWhatIsWrong) {
  Put(folder_ / "huge.ggf", std::string(kMaxRecordBytes + 1, ' '));
  Put(folder_ / "prose.txt", "Dear diary");
  Put(folder_ / "illegal.txt", "f5f5");
  fs::create_directories(folder_ / "folder.ggf");
  struct Case {
    const char* file;
    const char* message;
  } const cases[] = {
      {"missing.ggf", "missing.ggf: no such file"},
      {"folder.ggf", "folder.ggf: a folder, not a record"},
      {"huge.ggf", "huge.ggf: too large for a game record"},
      {"prose.txt", "prose.txt: not a game record: neither a move list, GGF nor a board"},
      {"illegal.txt", "illegal.txt: move 2: f5 is not a legal move for White"},
  };
  for (const Case& c : cases) {
    const Result<GameRecord> read = ReadRecordFile(folder_ / c.file);
    ASSERT_FALSE(read) << c.file;
    EXPECT_EQ(read.Error(), (folder_ / c.message).string());
  }
  if (geteuid() != 0) {  // the superuser reads any file
    Put(folder_ / "locked.ggf", "f5");
    fs::permissions(folder_ / "locked.ggf", fs::perms::none);
    EXPECT_EQ(ReadRecordFile(folder_ / "locked.ggf").Error(),
              (folder_ / "locked.ggf: cannot be read (Permission denied)").string());
  }
}

TEST(GgfDate, IsWrittenInUtcAsTheServersDo) {
  EXPECT_EQ(GgfDate(std::chrono::system_clock::from_time_t(1797513843)), "2026.12.17_13:24:03.UTC");
}

}  // namespace
