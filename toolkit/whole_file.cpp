// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace toolkit {

namespace {

constexpr int kNameTries = 100;  // temporary names tried before giving up
constexpr std::string_view kTemporaryMark = ".tmp-";

std::string ErrnoText(int error) { return std::strerror(error); }

// The file a path leads to: a symbolic link is followed, so that the link stays a link.
std::string Target(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target.string();
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// Whether the path names something that is not a regular file and must not be replaced.
bool IsSpecial(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Runs write on the stream, syncs it when asked and closes it; false with the reason when any
// step fails. The stream is closed in every case.
bool WriteAndClose(std::FILE* stream, const std::function<bool(std::FILE*)>& write,
                   Durability durability, std::string& reason) {
  errno = 0;
  const bool produced = write(stream);
  int error = errno;
  bool ok = produced && !std::ferror(stream);
  if (ok && std::fflush(stream) != 0) {
    ok = false;
    error = errno;
  }
  if (ok && durability == Durability::Synced && ::fsync(::fileno(stream)) != 0) {
    ok = false;
    error = errno;
  }
  if (std::fclose(stream) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) reason = error != 0 ? ErrnoText(error) : "the data could not be written";
  return ok;
}

bool WriteInPlace(const std::string& path, const std::function<bool(std::FILE*)>& write,
                  Durability durability, std::string& reason) {
  std::FILE* stream = std::fopen(path.c_str(), "wb");
  if (!stream) {
    reason = ErrnoText(errno);
    return false;
  }
  return WriteAndClose(stream, write, durability, reason);
}

// Creates a new file beside path, readable as any new file would be; -1 when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
  static std::atomic<unsigned> counter = 0;  // writes may come from more than one thread
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    temporary = path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
                std::to_string(counter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes a temporary file beside target, whole; false with the reason, and nothing left
// behind, when that fails.
bool WriteTemporary(const std::string& target, const std::function<bool(std::FILE*)>& write,
                    Durability durability, std::string& temporary, std::string& reason) {
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  std::FILE* stream = ::fdopen(fd, "wb");
  if (!stream) {
    reason = ErrnoText(errno);
    ::close(fd);
    std::remove(temporary.c_str());
    return false;
  }
  if (!WriteAndClose(stream, write, durability, reason)) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

// The folder synced when the write asks for it: the new file's name before the rename, the
// rename itself after it.
bool SyncFolderIf(Durability durability, const std::string& path, std::string& reason) {
  return durability == Durability::Cached || SyncFolder(FolderOf(path), reason);
}

std::function<bool(std::FILE*)> BytesWriter(std::string_view bytes) {
  return [bytes](std::FILE* stream) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  };
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::function<bool(std::FILE*)>& write,
                    std::string& reason, Durability durability) {
  const std::string target = Target(path);
  if (IsSpecial(target)) return WriteInPlace(target, write, durability, reason);
  std::string temporary;
  if (!WriteTemporary(target, write, durability, temporary, reason)) return false;
  if (!SyncFolderIf(durability, target, reason)) {
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    reason = ErrnoText(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return SyncFolderIf(durability, target, reason);
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason,
                    Durability durability) {
  return WriteWholeFile(path, BytesWriter(bytes), reason, durability);
}

Creation CreateWholeFile(const std::string& path, std::string_view bytes, std::string& reason,
                         Durability durability) {
  std::string temporary;
  if (!WriteTemporary(path, BytesWriter(bytes), durability, temporary, reason)) {
    return Creation::Failed;
  }
  const int linked = ::link(temporary.c_str(), path.c_str());
  const int error = errno;
  std::remove(temporary.c_str());
  if (linked != 0) {
    reason = ErrnoText(error);
    return error == EEXIST ? Creation::NameTaken : Creation::Failed;
  }
  return SyncFolderIf(durability, path, reason) ? Creation::Created : Creation::Failed;
}

bool IsTemporaryOfEndedWrite(const std::string& name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return false;
  const char* const end = name.data() + name.size();
  const char* const digits = name.data() + mark + kTemporaryMark.size();
  pid_t pid = 0;
  unsigned counter = 0;
  const auto [pidEnd, pidError] = std::from_chars(digits, end, pid);
  if (pidError != std::errc() || pid <= 0 || pidEnd == end || *pidEnd != '-') return false;
  const auto [counterEnd, counterError] = std::from_chars(pidEnd + 1, end, counter);
  if (counterError != std::errc() || counterEnd != end) return false;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

bool SyncFolder(const std::string& folder, std::string& reason) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  // Some file systems cannot sync a folder and say so; there is nothing more to be done there.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  if (!synced) reason = ErrnoText(errno);
  ::close(fd);
  return synced;
}

}  // namespace toolkit
