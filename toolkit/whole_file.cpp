// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace toolkit {

namespace {

constexpr int kNameTries = 100;  // temporary names tried before giving up

std::string ErrnoText(int error) { return std::strerror(error); }

// The file a path leads to: a symbolic link is followed, so that the link stays a link.
std::string Target(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target.string();
}

// Whether the path names something that is not a regular file and must not be replaced.
bool IsSpecial(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Runs write on the stream and closes it; false with the reason when any step fails. The
// stream is closed in every case.
bool WriteAndClose(std::FILE* stream, const std::function<bool(std::FILE*)>& write,
                   std::string& reason) {
  errno = 0;
  const bool produced = write(stream);
  int error = errno;
  bool ok = produced && !std::ferror(stream);
  if (ok && std::fflush(stream) != 0) {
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
                  std::string& reason) {
  std::FILE* stream = std::fopen(path.c_str(), "wb");
  if (!stream) {
    reason = ErrnoText(errno);
    return false;
  }
  return WriteAndClose(stream, write, reason);
}

// Creates a new file beside path, readable as any new file would be; -1 when none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    temporary = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool WriteWholeFile(const std::string& path, const std::function<bool(std::FILE*)>& write,
                    std::string& reason) {
  const std::string target = Target(path);
  if (IsSpecial(target)) return WriteInPlace(target, write, reason);
  std::string temporary;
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
  if (!WriteAndClose(stream, write, reason)) {
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    reason = ErrnoText(errno);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason) {
  return WriteWholeFile(
      path,
      [bytes](std::FILE* stream) {
        return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
      },
      reason);
}

}  // namespace toolkit
