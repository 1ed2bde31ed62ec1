// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

// Writes a file whole or not at all. A regular file, or one that does not exist yet, is written
// to a temporary file in the same folder, which replaces it by a rename once every write, the
// flush and the close have succeeded: a reader sees the old contents or the new, never part of
// them. When anything fails, the temporary file is removed and the old file stays as it was.
// Whatever else the path names (a device, a pipe) is written in place, every write checked.
//
// write puts the bytes through the stream it is given and returns false when it could not
// produce them. On failure the result is false and reason says why, in a few words.
bool WriteWholeFile(const std::string& path, const std::function<bool(std::FILE*)>& write,
                    std::string& reason);
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason);

}  // namespace toolkit
