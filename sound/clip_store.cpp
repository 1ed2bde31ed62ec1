// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cctype>

#include "sound/clip_table.h"

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // toupper is undefined for most negative values, hence the unsigned char parameters; names of
  // different lengths never match.
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

}  // namespace

std::span<const std::uint8_t> FindClip(std::string_view name) {
  // The first match wins if stored names differ only in case.
  for (const ClipEntry& clip : ClipTable())
    if (SameIgnoringCase(clip.name, name)) return clip.bytes;
  return {};
}
