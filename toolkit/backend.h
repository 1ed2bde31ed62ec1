// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/bitmap.h"
#include "toolkit/frame.h"
#include "toolkit/geometry.h"
#include "toolkit/task_queue.h"

namespace toolkit {

class TForm;

// Plays wave images that stay valid for the whole run, one at a time (sound.h has the flags).
// The label names the clip for whoever records the requests; a missing clip comes as an empty
// wave and plays nothing.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void Play(std::string_view label, std::span<const std::uint8_t> wave, unsigned flags) = 0;
};

// The seam between the toolkit and the outside world: a real desktop or a headless stand-in.
class Backend {
 public:
  virtual ~Backend() = default;
  // The primary display's work area: the desktop less its task bar and docked bars.
  virtual TRect WorkArea() const = 0;
  // Places the window, with its caption and the program's title; a window not yet on screen
  // appears with the first frame presented after this.
  virtual void ShowWindow(const TRect& bounds, const std::string& caption,
                          const std::string& title) = 0;
  // The window's own pixels, width × height, for the next frame to be composed in, when the
  // backend has such memory: then nothing stands between the form and the screen. A frame
  // without pixels asks the form to compose in memory of its own and hand that to Present.
  virtual Frame BeginFrame(int width, int height) = 0;
  // Shows the composed frame; dirty lists the parts that changed since the last call.
  virtual void Present(const Frame& composed, std::span<const TRect> dirty) = 0;
  // Feeds the form its input until it closes.
  virtual void Run(TForm& form) = 0;
  // Runs task on the window's thread between two input events, not before runAt, and repaints
  // the window after it. May be called from any thread.
  virtual void Post(std::function<void()> task, TaskClock::time_point runAt) = 0;
  virtual AudioOut& Audio() = 0;
  // The desktop's clipboard, as text: what a copy leaves there and a paste reads.
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;
};

}  // namespace toolkit
