// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finished_games.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

#include "toolkit/whole_file.h"

namespace {

// One line a game: its state's numbers, a tab, its file name.
constexpr const char* kIndexName = ".finished";
constexpr char kNameMark = '\t';

}  // namespace

namespace {

// Reads the numbers of a state, each followed by one character; false when one is missing.
bool ReadState(const char* text, const char* end, FileState& state) {
  bool ok = true;
  const auto number = [&](auto& value) {
    const auto [next, error] = std::from_chars(text, end, value);
    ok = ok && error == std::errc() && next != end;
    text = ok ? next + 1 : end;
  };
  number(state.device);
  number(state.inode);
  number(state.size);
  number(state.modified.tv_sec);
  number(state.modified.tv_nsec);
  return ok;
}

}  // namespace

FinishedGames::FinishedGames(std::filesystem::path folder) : file_(folder / kIndexName) {
  std::ifstream index(file_);
  std::string line;
  while (std::getline(index, line)) {
    const std::size_t mark = line.find(kNameMark);
    FileState state;
    if (mark != std::string::npos && ReadState(line.data(), line.data() + mark + 1, state)) {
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
    std::error_code error;
    if (!std::filesystem::exists(file_.parent_path() / name, error)) continue;  // deleted since
    text << s.device << ' ' << s.inode << ' ' << s.size << ' ' << s.modified.tv_sec << ' '
         << s.modified.tv_nsec << kNameMark << name << '\n';
  }
  std::string reason;
  toolkit::WriteWholeFile(file_.string(), text.str(), reason);
}
