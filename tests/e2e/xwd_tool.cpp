// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an xwd screenshot for the end-to-end test:
//   kandrix_xwd_tool SHOT.xwd X Y        prints the pixel at (X, Y) as rrggbb
//   kandrix_xwd_tool SHOT.xwd --png OUT  writes the screenshot as a PNG
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/e2e/xwd_image.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SHOT.xwd X Y | SHOT.xwd --png OUT.png\n", argv[0]);
    return 2;
  }
  std::string error;
  const auto image = ReadXwd(argv[1], error);
  if (!image) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (std::string(argv[2]) == "--png") return image->WritePng(argv[3]) ? 0 : 1;

  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  if (!image->Contains(x, y)) {
    std::fprintf(stderr, "(%d, %d) lies outside the %d x %d screenshot\n", x, y, image->Width(),
                 image->Height());
    return 1;
  }
  const toolkit::TColor c = image->Pixel(x, y);
  std::printf("%02x%02x%02x\n", toolkit::GetRValue(c), toolkit::GetGValue(c),
              toolkit::GetBValue(c));
  return 0;
}
