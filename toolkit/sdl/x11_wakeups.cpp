// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/x11_wakeups.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace toolkit {

namespace {

// Swallows BadWindow errors from XSendEvent and passes the rest to the handler that was installed
// before.
XErrorHandler xlibDefault = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlibDefault ? xlibDefault(display, error) : 0;
}

}  // namespace

void LetLateWakeupsPass() {
  // Installing twice could make OnXError its own fallback, recursing without end.
  if (xlibDefault) return;
  xlibDefault = XSetErrorHandler(OnXError);
}

}  // namespace toolkit
