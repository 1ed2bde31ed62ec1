// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <optional>

#include "toolkit/geometry.h"

namespace toolkit {

// The primary display's work area as SDL reports it, or what ChooseWorkArea makes of no answer.
TRect ReadSdlWorkArea();

// Brings a change of the desktop's work area to the event queue as an event of EventType(), so
// that the message loop can follow it without waking on a timer. SDL reports changes of the
// displays by itself; on X11 the work area is the root window's _NET_WORKAREA property, which
// SDL does not watch, so the watch selects its changes and turns each into one such event.
// On X11 it also notes when the server last exposed a window of ours, which SDL reports without
// saying whether that came before or after the window's pixels were last handed over.
class WorkAreaWatch {
 public:
  explicit WorkAreaWatch(SDL_Window* window);
  ~WorkAreaWatch();
  WorkAreaWatch(const WorkAreaWatch&) = delete;
  WorkAreaWatch& operator=(const WorkAreaWatch&) = delete;

  Uint32 EventType() const { return eventType_; }
  // The serial of the request the X server had handled last when it sent its latest Expose
  // event: 0 before the first, nothing when the display is not X11.
  std::optional<unsigned long> LastExposure() const {
    if (!root_) return std::nullopt;
    return lastExposure_;
  }

 private:
  static int SDLCALL Filter(void* watch, SDL_Event* event);

  Uint32 eventType_;
  unsigned long root_ = 0;      // the X root window, or 0 when the display is not X11
  unsigned long workArea_ = 0;  // the atom _NET_WORKAREA
  unsigned long lastExposure_ = 0;
};

}  // namespace toolkit
