// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "game/record.h"
#include "game/result.h"

// The folder games are kept in: $XDG_DATA_HOME/kandrix/games, or ~/.local/share/kandrix/games
// when XDG_DATA_HOME is unset or empty (XDG's rule for a relative path too). Either argument
// may be null; an empty home is no home.
std::filesystem::path GamesFolder(const char* xdgDataHome, const char* home);
// The same, from this process's environment, or the user's home folder as the system knows it
// when HOME is unset or empty.
std::filesystem::path GamesFolder();

// The date as GGF writes it, in UTC: 2026.12.17_13:24:03.UTC.
std::string GgfDate(std::chrono::system_clock::time_point when);

// Reads a record from a regular file, without waiting on a pipe or a device; a failure names
// the file as given and says what is wrong with it: missing, not a file, unreadable, too large,
// or no record.
Result<GameRecord> ReadRecordFile(const std::filesystem::path& path);

// A game found among the kept ones, with the file it is kept in.
struct KeptGame {
  GameRecord record;
  std::filesystem::path file;
};

// What tells one state of a file from another: a rewrite by rename is a new file.
struct FileState {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::timespec modified{};
  bool operator==(const FileState& other) const;
};

// Keeps every game as one GGF file in a folder, rewritten whole after every turn and synced to
// the disk: a reader, or the game's next start after a kill or a power cut, finds either the
// file before the turn or the file after it. A new game's file takes a name no other has, even
// when two programs begin games in the same second; a game whose file another program has
// rewritten since goes on in a file of its own. Writing takes milliseconds; GameKeeper does it
// beside the window.
class GameStore {
 public:
  explicit GameStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The next Save begins a file of its own, named after the clock.
  void BeginNewGame();
  // The next Save rewrites the file of a game taken up again, as it is now.
  void ContinueIn(const std::filesystem::path& file);
  // Writes the game to its file, making the folder and naming the file the first time; false
  // with the reason when that fails. The file keeps its name through a failure.
  bool Save(const GameRecord& record, std::string& reason);
  // Removes the temporary files of writes whose program ended before their rename.
  void ClearEndedWrites() const;

  // The unfinished game written last, if any; files that do not read are passed over. Finished
  // games are remembered in an index, so that they are read once, not at every look.
  std::optional<KeptGame> LastUnfinished() const;

  const std::optional<std::filesystem::path>& File() const { return file_; }

 private:
  bool MakeFolder(std::string& reason) const;
  bool CreateFile(const std::string& text, std::string& reason);
  bool RewrittenElsewhere() const;

  std::filesystem::path folder_;
  std::optional<std::filesystem::path> file_;
  std::optional<FileState> written_;  // the file as this store last wrote or found it
};
