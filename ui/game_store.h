// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "game/record.h"
#include "game/result.h"

// The folder games are kept in: $XDG_DATA_HOME/kandrix/games, or ~/.local/share/kandrix/games
// when XDG_DATA_HOME is unset or empty (XDG's rule for a relative path too). Either argument
// may be null.
std::filesystem::path GamesFolder(const char* xdgDataHome, const char* home);
// The same, from this process's environment, or the user's home folder as the system knows it.
std::filesystem::path GamesFolder();

// The date as GGF writes it, in UTC: 2026.12.17_13:24:03.UTC.
std::string GgfDate(std::chrono::system_clock::time_point when);

// Reads a record from a file; a failure names the file as given and says what is wrong with it:
// missing, unreadable, too large, or no record.
Result<GameRecord> ReadRecordFile(const std::filesystem::path& path);

// A game found among the kept ones, with the file it is kept in.
struct KeptGame {
  GameRecord record;
  std::filesystem::path file;
};

// Keeps every game as one GGF file in a folder, rewritten whole after every turn: a reader, or
// the game's next start after a kill, finds either the file before the turn or the file after it.
class GameStore {
 public:
  explicit GameStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The next Save begins a file of its own, named after the clock.
  void BeginNewGame() { file_.reset(); }
  // The next Save rewrites the file of a game taken up again.
  void ContinueIn(const std::filesystem::path& file) { file_ = file; }
  // Writes the game to its file, making the folder and naming the file the first time; false
  // with the reason when that fails. The file keeps its name through a failure.
  bool Save(const GameRecord& record, std::string& reason);

  // The unfinished game written last, if any; files that do not read are passed over.
  std::optional<KeptGame> LastUnfinished() const;

  const std::optional<std::filesystem::path>& File() const { return file_; }

 private:
  std::filesystem::path NewFileName() const;

  std::filesystem::path folder_;
  std::optional<std::filesystem::path> file_;
};
