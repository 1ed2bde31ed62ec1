// SPDX-License-Identifier: GPL-3.0-or-later
// Launches a program on the X display and says how long it took until a top-level window was
// mapped and until the screen pixel at a probe point changed: the first content shown there.
//   kandrix_first_content X Y PROGRAM [ARGUMENTS...]
// Prints "MAPPED_MS CONTENT_MS PID" and leaves the program running; exits 1 after 30 s without
// content. The probe point must lie where the program's first picture differs from the empty
// screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

unsigned long PixelAt(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return pixel;
}

long MsSince(Clock::time_point start) {
  return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 2;
  }
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  const unsigned long empty = PixelAt(display, root, x, y);

  const Clock::time_point start = Clock::now();
  // The program writes nowhere the caller reads, so that the caller can wait for our output.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[3], &quiet, nullptr, argv + 3, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[3]);
    return 1;
  }
  long mapped = -1;
  while (MsSince(start) < 30000) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && mapped < 0) mapped = MsSince(start);
    }
    if (PixelAt(display, root, x, y) != empty) {
      const long content = MsSince(start);
      std::printf("%ld %ld %d\n", mapped < 0 ? content : mapped, content, int(pid));
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::fprintf(stderr, "no content at (%d, %d) after 30 s\n", x, y);
  return 1;
}
