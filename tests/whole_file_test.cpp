// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "toolkit/bitmap.h"
#include "toolkit/whole_file.h"
#include "tools/script_runner.h"

namespace {

namespace fs = std::filesystem;
using toolkit::WriteWholeFile;

// A folder of its own for each test, so that stray temporary files show.
class WholeFile : public testing::Test {
 protected:
  // The folder is named after the running test, so tests of this fixture don't meet in one folder.
  // It is removed before it is created because a run that was aborted never reached TearDown, and
  // its leftovers would show up in Listing.
  void SetUp() override {
    folder_ = fs::path(testing::TempDir()) /
              ("kandrix-whole-file-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
  // empty string, the same as an empty file.
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // text is on disk when Put returns.
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // The names in the folder, sorted, joined by spaces.
  std::string Listing() const {
    // A directory iterator gives names in no particular order; the set sorts them so that the
    // result can be compared with a fixed string.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
      names.insert(entry.path().filename().string());
    std::string listing;
    for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
    return listing;
  }

  fs::path folder_;
};

TEST_F(WholeFile, ReplacesTheFileOnlyWhenEveryWriteSucceeded) {
  const std::string path = Path("state.json");
  std::string reason;
  ASSERT_TRUE(WriteWholeFile(path, "first", reason)) << reason;
  EXPECT_EQ(Read(path), "first");
  ASSERT_TRUE(WriteWholeFile(path, "second, longer", reason)) << reason;
  EXPECT_EQ(Read(path), "second, longer");

  // A writer that gives up half-way leaves the old file and no temporary one.
  const bool written = WriteWholeFile(
      path,
      [](std::FILE* stream) {
        // Some text goes into the stream before the refusal, so the writer's false has to discard
        // output already begun.
        std::fputs("half", stream);
        return false;
      },
      reason);
  EXPECT_FALSE(written);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(Read(path), "second, longer");
  EXPECT_EQ(Listing(), "state.json");
}

TEST_F(WholeFile, ANewFileGetsTheUsualPermissions) {
  const std::string path = Path("new.txt");
  std::string reason;
  ASSERT_TRUE(WriteWholeFile(path, "x", reason)) << reason;
  // The mask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // The file type bits are masked off first. With a mask of 022 the expected mode is 0644.
  EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST_F(WholeFile, ALinkStaysALinkToTheNewContents) {
  const std::string target = Path("target.txt"), link = Path("link.txt");
  Put(target, "old");
  fs::create_symlink(target, link);
  std::string reason;
  ASSERT_TRUE(WriteWholeFile(link, "new", reason)) << reason;
  // is_symlink looks at the link itself, so this fails if a regular file has been renamed over it;
  // the next check shows that the text went through to the target.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Listing(), "link.txt target.txt");
}

// What cannot be written is reported with the reason, and leaves nothing behind.
TEST_F(WholeFile, FailuresSayWhy) {
  struct Case {
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {"/dev/full", "No space left on device"},  // the last buffered write fails at the close
      {Path("missing/folder/file.txt"), "No such file or directory"},
      {folder_.string(), "Is a directory"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so a reason left by the case before cannot pass for this one.
    std::string reason;
    EXPECT_FALSE(WriteWholeFile(c.path, std::string(100, 'x'), reason)) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
  }
  // The device must still be there: replacing it by a renamed temporary file would leave a regular
  // file under its name.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(Listing(), "");
}

TEST_F(WholeFile, APictureCutShortIsReportedAndRemoved) {
  const toolkit::Bitmap picture(640, 480, toolkit::clLime);
  std::string reason;
  EXPECT_FALSE(picture.WritePng("/dev/full", &reason));
  // This text comes from WriteWholeFile by way of WritePng, as libpng's own message is dropped in
  // OnPngError.
  EXPECT_EQ(reason, "No space left on device");

  const std::string path = Path("window.png");
  ASSERT_TRUE(picture.WritePng(path, &reason)) << reason;
  const auto size = fs::file_size(path);
  EXPECT_GT(size, 0u);
  EXPECT_EQ(Listing(), "window.png");
}

// The script driver stops at a picture or a state it could not write, naming file and reason.
TEST(ScriptOutput, AFullDiskStopsTheScript) {
  for (const char* line : {"png /dev/full", "state /dev/full"}) {
    script::ScriptRunner runner({1024, 738});
    std::istringstream input(std::string("click Button2\n") + line + "\n");
    try {
      runner.Run(input);
      ADD_FAILURE() << line << " was reported as written";
    } catch (const script::ScriptError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("line 2: cannot write \"/dev/full\": No space left on device"),
                std::string::npos)
          << message;
    }
  }
}

}  // namespace
