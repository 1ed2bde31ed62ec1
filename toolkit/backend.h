// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/bitmap.h"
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
  // Puts the window on screen, or moves it, with its caption and the program's title.
  virtual void ShowWindow(const TRect& bounds, const std::string& caption,
                          const std::string& title) = 0;
  // Shows the framebuffer; dirty lists the parts that changed since the last call.
  virtual void Present(const Bitmap& framebuffer, std::span<const TRect> dirty) = 0;
  // Feeds the form its input until it closes.
  virtual void Run(TForm& form) = 0;
  // Runs task on the window's thread between two input events, not before runAt, and repaints
  // the window after it. May be called from any thread.
  virtual void Post(std::function<void()> task, TaskClock::time_point runAt) = 0;
  virtual AudioOut& Audio() = 0;
};

}  // namespace toolkit
