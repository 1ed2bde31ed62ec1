// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "game/text.h"
#include "toolkit/whole_file.h"
#include "ui/finished_games.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".ggf";
constexpr int kNamesPerSecond = 1000;  // games begun in one second before giving up

// "YYYY.MM.DD_hh:mm:ss" in the given strftime layout, for UTC.
std::string UtcText(std::chrono::system_clock::time_point when, const char* layout) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  // strftime returns the length it wrote, which becomes the string's length; a layout too long for
  // the buffer gives 0 and so an empty string.
  return std::string(text, std::strftime(text, sizeof text, layout, &utc));
}

bool HasText(const char* text) { return text && *text; }

FileState StateOf(const struct stat& status) {
  return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

// The state of a regular file; a pipe or a device has none worth comparing.
std::optional<FileState> StateOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return StateOf(status);
}

// A file opened for reading, closed when it goes.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const fs::path& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Reads up to limit bytes, and one more to tell a file that is too large; false on a failure.
bool ReadUpTo(int fd, std::size_t limit, std::string& text) {
  text.resize(limit + 1);
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += std::size_t(n);
  }
  text.resize(got);
  return true;
}

// What a name given to open is, when it is not a regular file: nothing, a folder or another
// kind of file; nothing said for a regular file.
std::optional<std::string> NotARegularFile(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return GameText("a folder, not a record");
  if (!S_ISREG(status.st_mode)) return GameText("not a regular file");
  return std::nullopt;
}

std::string FileNameOf(const fs::path& path) { return path.filename().string(); }

// The file that cannot be read, and why. Its texts, like the record reader's, are read from the
// catalogue chosen last (game/text.h).
Failure Unreadable(const fs::path& path, const std::string& why) {
  // TRANSLATORS: a file's name, then what is wrong with it.
  return Failure{Filled(GameText("{1}: {2}"), {path.string(), why})};
}

// Why, as errno says.
std::string CannotBeRead() {
  const std::string why = std::strerror(errno);
  return Filled(GameText("cannot be read ({1})"), {why});
}

}  // namespace

bool FileState::operator==(const FileState& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

fs::path GamesFolder(const char* xdgDataHome, const char* home) {
  const fs::path data = HasText(xdgDataHome) && fs::path(xdgDataHome).is_absolute()
                            ? fs::path(xdgDataHome)
                            : fs::path(HasText(home) ? home : "") / ".local" / "share";
  return data / "kandrix" / "games";
}

fs::path GamesFolder() {
  const char* home = std::getenv("HOME");
  const passwd* user = HasText(home) ? nullptr : getpwuid(getuid());
  return GamesFolder(std::getenv("XDG_DATA_HOME"), HasText(home) ? home
                                                   : user        ? user->pw_dir
                                                                 : nullptr);
}

std::string GgfDate(std::chrono::system_clock::time_point when) {
  return UtcText(when, "%Y.%m.%d_%H:%M:%S.UTC");
}

Result<GameRecord> ReadRecordFile(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Unreadable(path, GameText("no such file"));
    return Unreadable(path, CannotBeRead());
  }
  if (const auto kind = NotARegularFile(status)) return Unreadable(path, *kind);
  const ReadOnlyFile file(path);
  // A file swapped for a pipe since the look above is still not waited on, nor read.
  if (file.Fd() < 0 || ::fstat(file.Fd(), &status) != 0) return Unreadable(path, CannotBeRead());
  if (const auto kind = NotARegularFile(status)) return Unreadable(path, *kind);
  std::string text;
  if (!ReadUpTo(file.Fd(), kMaxRecordBytes, text)) {
    return Unreadable(path, GameText("cannot be read"));
  }
  if (text.size() > kMaxRecordBytes) {
    return Unreadable(path, GameText("too large for a game record"));
  }
  Result<GameRecord> record = ReadRecord(text);
  if (!record) return Unreadable(path, record.Error());
  return record;
}

void GameStore::BeginNewGame() {
  file_.reset();
  written_.reset();
}

void GameStore::ContinueIn(const fs::path& file) {
  file_ = file;
  written_ = StateOf(file);
}

bool GameStore::MakeFolder(std::string& reason) const {
  std::error_code error;
  const bool made = fs::create_directories(folder_, error);
  if (error) {
    reason = Filled(GameText("cannot make {1} ({2})"), {folder_.string(), error.message()});
    return false;
  }
  // A folder made now lasts through a power cut only once the folder above it is synced.
  std::string why;
  if (made) toolkit::SyncFolder(folder_.parent_path().string(), why);
  return true;
}

// The file takes the clock's name, or the first of NAME-2, NAME-3 ... that no file has; a
// name taken meanwhile by another program is passed over as well.
bool GameStore::CreateFile(const std::string& text, std::string& reason) {
  const std::string stem = UtcText(std::chrono::system_clock::now(), "%Y-%m-%d_%H-%M-%S");
  for (int n = 1; n <= kNamesPerSecond; ++n) {
    const fs::path file = folder_ / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + kExtension);
    switch (toolkit::CreateWholeFile(file.string(), text, reason, toolkit::Durability::Synced)) {
      case toolkit::Creation::Created:
        file_ = file;
        written_ = StateOf(file);
        return true;
      case toolkit::Creation::NameTaken:
        continue;
      case toolkit::Creation::Failed:
        reason = Filled(GameText("cannot write {1} ({2})"), {file.string(), reason});
        return false;
    }
  }
  reason = Filled(GameText("cannot write {1} (every name is taken)"), {(folder_ / stem).string()});
  return false;
}

// Whether another program has written the file since this store last did.
bool GameStore::RewrittenElsewhere() const {
  const std::optional<FileState> now = StateOf(*file_);
  return written_ && now && !(*now == *written_);
}

bool GameStore::Save(const GameRecord& record, std::string& reason) {
  if (!MakeFolder(reason)) return false;
  const std::string text = GgfText(record) + "\n";
  if (file_ && RewrittenElsewhere()) BeginNewGame();
  if (!file_) return CreateFile(text, reason);
  if (!toolkit::WriteWholeFile(file_->string(), text, reason, toolkit::Durability::Synced)) {
    reason = Filled(GameText("cannot write {1} ({2})"), {file_->string(), reason});
    return false;
  }
  written_ = StateOf(*file_);
  return true;
}

void GameStore::ClearEndedWrites() const {
  std::error_code error;
  for (fs::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    if (toolkit::IsTemporaryOfEndedWrite(FileNameOf(entry->path()))) {
      fs::remove(entry->path(), error);
    }
  }
}

std::optional<KeptGame> GameStore::LastUnfinished() const {
  struct Candidate {
    FileState state;
    fs::path file;
  };
  std::vector<Candidate> candidates;
  std::error_code error;
  for (fs::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() != kExtension) continue;
    struct stat status {};
    if (::stat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    candidates.push_back({StateOf(status), entry->path()});
  }
  const auto written = [](const Candidate& c) {
    return std::pair(c.state.modified.tv_sec, c.state.modified.tv_nsec);
  };
  std::ranges::sort(candidates, [&written](const Candidate& a, const Candidate& b) {
    return written(a) != written(b) ? written(a) > written(b) : a.file > b.file;
  });
  FinishedGames finished(folder_);
  std::optional<KeptGame> last;
  for (const Candidate& candidate : candidates) {
    const std::string name = FileNameOf(candidate.file);
    if (finished.Holds(name, candidate.state)) continue;
    Result<GameRecord> record = ReadRecordFile(candidate.file);
    if (record && !IsFinished(*record)) {
      last = KeptGame{std::move(*record), candidate.file};
      break;
    }
    finished.Add(name, candidate.state);
  }
  finished.Write();
  return last;
}
