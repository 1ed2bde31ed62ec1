// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "toolkit/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".ggf";

// "YYYY.MM.DD_hh:mm:ss" in the given strftime layout, for UTC.
std::string UtcText(std::chrono::system_clock::time_point when, const char* layout) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, layout, &utc));
}

}  // namespace

fs::path GamesFolder(const char* xdgDataHome, const char* home) {
  const fs::path data = xdgDataHome && fs::path(xdgDataHome).is_absolute()
                            ? fs::path(xdgDataHome)
                            : fs::path(home ? home : "") / ".local" / "share";
  return data / "kandrix" / "games";
}

fs::path GamesFolder() {
  const char* home = std::getenv("HOME");
  const passwd* user = home ? nullptr : getpwuid(getuid());
  return GamesFolder(std::getenv("XDG_DATA_HOME"), home ? home : user ? user->pw_dir : nullptr);
}

std::string GgfDate(std::chrono::system_clock::time_point when) {
  return UtcText(when, "%Y.%m.%d_%H:%M:%S.UTC");
}

Result<GameRecord> ReadRecordFile(const fs::path& path) {
  const std::string name = path.string();
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) return Failure{name + ": no such file"};
  if (fs::is_directory(status)) return Failure{name + ": a folder, not a record"};
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure{name + ": cannot be read (" + std::strerror(errno) + ")"};
  std::string text;
  text.resize(kMaxRecordBytes + 1);
  file.read(text.data(), std::streamsize(text.size()));
  if (file.bad()) return Failure{name + ": cannot be read"};
  text.resize(std::size_t(file.gcount()));
  if (text.size() > kMaxRecordBytes) return Failure{name + ": too large for a game record"};
  Result<GameRecord> record = ReadRecord(text);
  if (!record) return Failure{name + ": " + record.Error()};
  return record;
}

fs::path GameStore::NewFileName() const {
  const std::string stem = UtcText(std::chrono::system_clock::now(), "%Y-%m-%d_%H-%M-%S");
  fs::path file = folder_ / (stem + kExtension);
  for (int n = 2; fs::exists(file); ++n) {
    file = folder_ / (stem + "-" + std::to_string(n) + kExtension);
  }
  return file;
}

bool GameStore::Save(const GameRecord& record, std::string& reason) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) {
    reason = "cannot make " + folder_.string() + " (" + error.message() + ")";
    return false;
  }
  if (!file_) file_ = NewFileName();
  if (toolkit::WriteWholeFile(file_->string(), GgfText(record) + "\n", reason)) return true;
  reason = "cannot write " + file_->string() + " (" + reason + ")";
  return false;
}

std::optional<KeptGame> GameStore::LastUnfinished() const {
  struct Candidate {
    fs::file_time_type written;
    fs::path file;
  };
  std::vector<Candidate> candidates;
  std::error_code error;
  for (fs::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() != kExtension || !entry->is_regular_file(error)) continue;
    candidates.push_back({entry->last_write_time(error), entry->path()});
  }
  std::ranges::sort(candidates, [](const Candidate& a, const Candidate& b) {
    return a.written != b.written ? a.written > b.written : a.file > b.file;
  });
  for (const Candidate& candidate : candidates) {
    Result<GameRecord> record = ReadRecordFile(candidate.file);
    if (record && !IsFinished(*record)) return KeptGame{std::move(*record), candidate.file};
  }
  return std::nullopt;
}
