// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/x11_startup.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

namespace toolkit {

namespace {

// A startup-notification message in the protocol's quoting: a value in double quotes, with a
// backslash before each quote and backslash inside.
std::string RemoveMessage(const std::string& startupId) {
  std::string quoted;
  for (const char c : startupId) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return "remove: ID=\"" + quoted + "\"";
}

// Sends a message to the root window as the protocol carries it: 20 bytes a client message, the
// first of type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, ending with its zero byte.
void Broadcast(Display* display, Window sender, const std::string& message) {
  const Window root = DefaultRootWindow(display);
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  const std::size_t length = message.size() + 1;
  for (std::size_t sent = 0; sent < length; sent += 20) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = sender;
    event.xclient.message_type = sent == 0 ? begin : more;
    event.xclient.format = 8;
    std::memcpy(event.xclient.data.b, message.c_str() + sent,
                std::min<std::size_t>(20, length - sent));
    XSendEvent(display, root, False, PropertyChangeMask, &event);
  }
}

}  // namespace

void CompleteX11Startup(SDL_Window* window, const std::string& startupId) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (startupId.empty() || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  Display* display = info.info.x11.display;
  const Window handle = info.info.x11.window;
  XChangeProperty(display, handle, XInternAtom(display, "_NET_STARTUP_ID", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(startupId.data()), int(startupId.size()));
  Broadcast(display, handle, RemoveMessage(startupId));
  XFlush(display);
}

}  // namespace toolkit
