// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the application icon for the desktop's icon theme (tools/icon/icon_art.h has the design):
//   kandrix-make-icon SIZE FILE       a PNG of SIZE × SIZE pixels with alpha
//   kandrix-make-icon scalable FILE   the SVG for every size
//   kandrix-make-icon symbolic FILE   the symbolic SVG, in one colour
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "toolkit/whole_file.h"
#include "tools/icon/icon_art.h"

namespace {

std::optional<int> Side(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return side;
}

// Writes the icon asked for; false with the reason when it cannot be written, nothing when the
// kind is not one of the icons.
std::optional<bool> Write(std::string_view kind, const std::string& file, std::string& reason) {
  if (kind == "scalable") return toolkit::WriteWholeFile(file, ScalableIconSvg(), reason);
  if (kind == "symbolic") return toolkit::WriteWholeFile(file, SymbolicIconSvg(), reason);
  const std::optional<int> side = Side(kind);
  const std::optional<ThemeIcon> icon = side ? DrawThemeIcon(*side) : std::nullopt;
  if (!icon) return std::nullopt;
  return icon->picture.WritePng(file, &reason, icon->alpha);
}

}  // namespace

int main(int argc, char** argv) {
  std::string reason;
  const std::optional<bool> written = argc == 3 ? Write(argv[1], argv[2], reason) : std::nullopt;
  if (!written) {
    std::fprintf(stderr,
                 "usage: kandrix-make-icon SIZE|scalable|symbolic FILE\n"
                 "  SIZE is 16, 32, or a multiple of 16 from %d to %d\n",
                 kSmallestDrawnIcon, kLargestIcon);
    return 2;
  }
  if (!*written) {
    std::fprintf(stderr, "kandrix-make-icon: cannot write %s: %s\n", argv[2], reason.c_str());
    return 1;
  }
  return 0;
}
