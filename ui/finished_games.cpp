// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finished_games.h"

#include <fstream>
#include <sstream>

#include "toolkit/whole_file.h"

namespace {

// One line a game: its state's numbers, a tab, its file name.
constexpr const char* kIndexName = ".finished";
constexpr char kNameMark = '\t';

}  // namespace

FinishedGames::FinishedGames(std::filesystem::path folder) : file_(folder / kIndexName) {
  std::ifstream index(file_);
  std::string line;
  while (std::getline(index, line)) {
    const std::size_t mark = line.find(kNameMark);
    if (mark == std::string::npos) continue;
    std::istringstream numbers(line.substr(0, mark));
    FileState state;
    if (numbers >> state.device >> state.inode >> state.size >> state.modified.tv_sec >>
        state.modified.tv_nsec) {
      games_[line.substr(mark + 1)] = state;
    }
  }
}

bool FinishedGames::Holds(const std::string& name, const FileState& state) const {
  const auto game = games_.find(name);
  return game != games_.end() && game->second == state;
}

void FinishedGames::Add(const std::string& name, const FileState& state) {
  if (name.find('\n') != std::string::npos) return;  // no line of the index holds it
  games_[name] = state;
  grown_ = true;
}

void FinishedGames::Write() const {
  if (!grown_) return;
  std::ostringstream text;
  for (const auto& [name, s] : games_) {
    text << s.device << ' ' << s.inode << ' ' << s.size << ' ' << s.modified.tv_sec << ' '
         << s.modified.tv_nsec << kNameMark << name << '\n';
  }
  std::string reason;
  toolkit::WriteWholeFile(file_.string(), text.str(), reason);
}
