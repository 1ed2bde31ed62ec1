// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "ui/game_store.h"

// The kept games known to be over, or not to read as a game, by file name and the state their
// file was in when read: a file written since is read again. Kept in a file of the games folder
// so that finding the last unfinished game reads each finished one once, not at every look.
class FinishedGames {
 public:
  explicit FinishedGames(std::filesystem::path folder);

  bool Holds(const std::string& name, const FileState& state) const;
  void Add(const std::string& name, const FileState& state);
  // Writes the index when it has grown, without the games whose files are gone; a failure only
  // means reading those games again.
  void Write() const;

 private:
  std::filesystem::path file_;
  std::map<std::string, FileState> games_;
  bool grown_ = false;
};
