// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/controls.h"
#include "toolkit/headless_backend.h"
#include "toolkit/pointer_driver.h"
#include "ui/form1.h"

namespace fuzz {

// One thing a user (or the desktop) does to the window. Each kind has one line of text:
//   move X Y             the pointer moves to window coordinates (X, Y), inside or not
//   down BUTTON X Y      a button goes down at (X, Y); BUTTON is left, right or middle
//   up BUTTON X Y        a button comes up at (X, Y)
//   leave                the pointer leaves the window
//   click NAME           a left click at the centre of the control, whatever lies there
//   press NAME BUTTON    a button goes down at the centre of the control
//   release NAME BUTTON  a button comes up at the centre of the control
//   select NAME I        a left click at the centre of item I of the radio group
//   square X Y           the pointer moves to the centre of board square (X, Y) and clicks
//   workarea W H         the desktop's work area becomes W × H
//   key KEY              a key goes down and, unless that closed the window, up again; KEY is
//                        written as the toolkit parses it, '_' for a blank: Return, H, Ctrl+Z,
//                        Keypad_Enter
//   keydown KEY          a key goes down
//   repeat KEY           the keyboard repeats a key held down
//   keyup KEY            a key comes up
//   focuslost            the window loses the keyboard
//   await                the window's thread runs the work posted to it, and waits for the
//                        computer's answer while it searches, and for the analysis and the
//                        coach while they run
//   clipboard TEXT       another program puts TEXT on the clipboard; TEXT is the rest of the
//                        line, with a backslash, a newline and every byte outside printable
//                        ASCII written \\, \n and \xNN
enum class EventKind {
  Move,
  Down,
  Up,
  Leave,
  Click,
  Press,
  Release,
  Select,
  Square,
  WorkArea,
  Key,
  KeyDown,
  Repeat,
  KeyUp,
  FocusLost,
  Await,
  Clipboard
};

struct Event {
  EventKind kind = EventKind::Leave;
  std::string control;  // click, press, release, select
  toolkit::TMouseButton button = toolkit::mbLeft;
  int a = 0;              // X, I or W
  int b = 0;              // Y or H
  std::string key = {};   // key, keydown, repeat, keyup
  std::string text = {};  // clipboard
};

std::string ToText(const Event& event);
// The event a line of text stands for; nothing for a line that is not one.
std::optional<Event> ParseEvent(std::string_view line);

// The window and everything that acts on it; its speech goes into the backend's recorder.
struct Window {
  explicit Window(int width = 1920, int height = 1040);
  // Back as just made, on the first work area; cheaper than a new window, since the bitmaps
  // keep their memory.
  void Reset();

  toolkit::TRect firstArea;
  toolkit::HeadlessBackend backend;
  TForm1 form;
  toolkit::PointerDriver user;
};

void Apply(const Event& event, Window& window);

}  // namespace fuzz
