// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/sdl_work_area.h"

#include <SDL_syswm.h>

#include <optional>

#include "toolkit/work_area.h"

namespace toolkit {

namespace {

std::optional<TRect> Answer(int (*query)(int, SDL_Rect*)) {
  SDL_Rect area{};
  if (query(0, &area) != 0) return std::nullopt;
  return Bounds(area.x, area.y, area.w, area.h);
}

}  // namespace

TRect ReadSdlWorkArea() {
  return ChooseWorkArea(Answer(SDL_GetDisplayUsableBounds), Answer(SDL_GetDisplayBounds));
}

WorkAreaWatch::WorkAreaWatch(SDL_Window* window) : eventType_(SDL_RegisterEvents(1)) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (eventType_ == Uint32(-1) || !SDL_GetWindowWMInfo(window, &info) ||
      info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  Display* display = info.info.x11.display;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, root, &attributes)) return;
  // Our client's selection on the root window, whatever SDL chose there, plus property changes.
  XSelectInput(display, root, attributes.your_event_mask | PropertyChangeMask);
  root_ = root;
  workArea_ = XInternAtom(display, "_NET_WORKAREA", False);
  SDL_SetEventFilter(&WorkAreaWatch::Filter, this);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WorkAreaWatch::~WorkAreaWatch() {
  if (!root_) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  SDL_SetEventFilter(nullptr, nullptr);
}

// Keeps the raw X events out of the queue; a change of the work area comes out as our event.
int SDLCALL WorkAreaWatch::Filter(void* watch, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  auto& self = *static_cast<WorkAreaWatch*>(watch);
  const XEvent& raw = event->syswm.msg->msg.x11.event;
  if (raw.type == Expose) self.lastExposure_ = raw.xexpose.serial;
  if (raw.type == PropertyNotify && raw.xproperty.window == self.root_ &&
      raw.xproperty.atom == self.workArea_) {
    SDL_Event changed{};
    changed.type = self.eventType_;
    SDL_PushEvent(&changed);
  }
  return 0;
}

}  // namespace toolkit
