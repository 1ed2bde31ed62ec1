// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>
#include <SDL_syswm.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/frame.h"
#include "toolkit/sdl/wayland_buffers.h"

namespace toolkit {

// The program's one borderless window and its surface. It is created at its first place and
// size, hidden, so that the first frame is composed before it shows, and shown with that frame:
// one surface, one hand-over. Where the surface's pixels have 8-bit channels in 32 bits the
// form composes straight into them; other formats (16-bit displays) get the form's frame
// converted, part by part. On Wayland, where SDL has no window surface of its own, the form
// composes in shared-memory buffers attached to the window (WaylandBuffers).
class SdlWindow {
 public:
  explicit SdlWindow(Bitmap icon) : icon_(std::move(icon)) {}
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Creates the window there, or moves it; throws when it cannot be created.
  void Place(const TRect& bounds, const std::string& caption);
  SDL_Window* Handle() const { return window_; }

  Frame BeginFrame();
  // Hands the changed parts to the desktop; the first call also shows the window.
  void Present(const Frame& composed, std::span<const TRect> dirty);
  // The desktop may want the window's pixels again; exposedAt is the X server's serial at its
  // latest exposure of the window, when known. Nothing is handed over when that exposure came
  // before the whole window was last handed over. False when the surface no longer holds the
  // frame last presented (after a resize), so that a whole frame must be composed.
  bool Reshow(std::optional<unsigned long> exposedAt);
  // The surface went with a change of the window's size.
  void SurfaceLost() { surfaceLost_ = true; }

 private:
  void Create(const TRect& bounds, const std::string& caption);
  void PresentOnWayland(std::span<const TRect> dirty);
  // Hands the whole surface over; false when SDL could not.
  bool HandOverWhole();

  Bitmap icon_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WaylandBuffers> wayland_;
  SDL_Surface* locked_ = nullptr;
  bool shown_ = false;
  bool vulkanStandIn_ = false;  // SDL holds the stand-in Vulkan loader for the window
  Display* x11Display_ = nullptr;
  unsigned long handedOverWholeAt_ = 0;  // the X request serial of the last whole hand-over
  bool surfaceLost_ = true;  // the surface, if any, does not hold the frame presented last
  void* pagedIn_ = nullptr;  // the pixels of the latest surface, whose pages were taken at once
  std::vector<SDL_Rect> rects_;
};

}  // namespace toolkit
