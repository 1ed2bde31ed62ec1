// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

// Whether a file written is also on the disk before the write returns: Synced survives a power
// cut (the file, and the folder naming it, synced before and after the rename); Cached leaves
// that to the system, as most files may.
enum class Durability { Cached, Synced };

// Writes a file whole or not at all. A regular file, or one that does not exist yet, is written
// to a temporary file in the same folder (NAME.tmp-PID-N), which replaces it by a rename once
// every write, the flush and the close have succeeded: a reader sees the old contents or the
// new, never part of them. When anything fails, the temporary file is removed and the old file
// stays as it was. Whatever else the path names (a device, a pipe) is written in place, every
// write checked.
//
// write puts the bytes through the stream it is given and returns false when it could not
// produce them. On failure the result is false and reason says why, in a few words.
bool WriteWholeFile(const std::string& path, const std::function<bool(std::FILE*)>& write,
                    std::string& reason, Durability durability = Durability::Cached);
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& reason,
                    Durability durability = Durability::Cached);

// Writes a new file whole, as WriteWholeFile does, but only under a name nothing has yet: the
// temporary file is linked to the name, which fails when the name is taken, even by another
// program at the same moment.
enum class Creation { Created, NameTaken, Failed };
Creation CreateWholeFile(const std::string& path, std::string_view bytes, std::string& reason,
                         Durability durability = Durability::Cached);

// Whether a file name is that of a temporary file a write left behind (NAME.tmp-PID-N): one
// whose process has ended, so that the rename will never come.
bool IsTemporaryOfEndedWrite(const std::string& name);

// Syncs a folder, so that the names made or removed in it last through a power cut.
bool SyncFolder(const std::string& folder, std::string& reason);

}  // namespace toolkit
