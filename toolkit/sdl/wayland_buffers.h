// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "toolkit/dirty_region.h"
#include "toolkit/frame.h"

struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_shm;
struct wl_surface;

namespace toolkit {

// Shared-memory buffers attached straight to the window's Wayland surface, the way SDL's X11
// driver shows its window surface: the form composes in memory the compositor reads, with no
// GL stack loaded. There are two at most, one on screen and one to compose in. A buffer goes
// back to the program when the compositor releases it; the one composed next is first brought
// up to the frame shown last, by copying the parts that changed since it was shown itself, so
// that only the damage is composed. The protocol's events for
// these buffers come on a queue of their own, so that they never run inside SDL's handling.
class WaylandBuffers {
 public:
  // Nothing when the window is not on Wayland or the compositor offers no shared memory.
  static std::unique_ptr<WaylandBuffers> For(SDL_Window* window);
  ~WaylandBuffers();
  WaylandBuffers(const WaylandBuffers&) = delete;
  WaylandBuffers& operator=(const WaylandBuffers&) = delete;

  // A buffer of that size holding the frame shown last, or fresh after a change of size.
  Frame BeginFrame(int width, int height);
  // Attaches the buffer of the last BeginFrame with the changed parts.
  void Present(std::span<const TRect> dirty);

  struct Buffer {
    wl_buffer* buffer = nullptr;
    std::uint32_t* pixels = nullptr;
    std::size_t bytes = 0;
    bool busy = false;   // the compositor still reads it
    DirtyRegion behind;  // what changed since it was shown
  };

 private:
  WaylandBuffers(wl_display* display, wl_surface* surface, wl_event_queue* queue);
  Buffer* FreeBuffer();
  // A buffer the compositor does not hold, if any.
  Buffer* Released() const;
  // Waits a little for the compositor to let a buffer go.
  void AwaitRelease();
  bool AddBuffer();
  void Forget();
  Frame FrameOf(const Buffer& buffer) const;

  wl_display* display_;
  wl_surface* surface_;
  wl_event_queue* queue_;
  wl_shm* shm_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::unique_ptr<Buffer>> buffers_;
  Buffer* composing_ = nullptr;
  Buffer* shown_ = nullptr;  // holds the frame shown last
};

}  // namespace toolkit
