// SPDX-License-Identifier: GPL-3.0-or-later
// Listens on the X root window for one startup-notification message, as a launcher does, and
// prints it: "ready" once listening, then the message on a line of its own.
//   kandrix_startup_listener
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("kandrix_startup_listener: cannot open the display\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  XSelectInput(display, root, PropertyChangeMask);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  std::string message;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.format != 8) continue;
    if (event.xclient.message_type == begin) message.clear();
    if (event.xclient.message_type != begin && event.xclient.message_type != more) continue;
    for (const char c : event.xclient.data.b) {
      if (c == '\0') {
        std::printf("%s\n", message.c_str());
        XCloseDisplay(display);
        return 0;
      }
      message += c;
    }
  }
}
