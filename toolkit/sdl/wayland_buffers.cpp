// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/wayland_buffers.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <utility>

namespace toolkit {

namespace {

// At most this many buffers: one shown, one to compose in once the compositor has let it go.
constexpr std::size_t kMostBuffers = 2;
// How long a frame waits for the compositor to let the buffer to compose in go: a repaint or
// two of the compositor, which may keep it for good while the window does not show.
constexpr std::chrono::milliseconds kReleaseWait{50};

// Every compositor takes this format: 0x00RRGGBB in a little-endian 32-bit word.
constexpr std::uint32_t kFormat = WL_SHM_FORMAT_XRGB8888;

// wl_surface.damage_buffer came with version 4; before it, damage in surface coordinates, the
// same here since the buffer is not scaled.
constexpr std::uint32_t kDamageBufferVersion = 4;

void OnGlobal(void* shm, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t) {
  if (std::strcmp(interface, wl_shm_interface.name) != 0) return;
  *static_cast<wl_shm**>(shm) =
      static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener{.global = OnGlobal,
                                                 .global_remove = OnGlobalRemove};

void OnRelease(void* buffer, wl_buffer*) {
  static_cast<WaylandBuffers::Buffer*>(buffer)->busy = false;
}

constexpr wl_buffer_listener kBufferListener{.release = OnRelease};

// Copies the parts of from under areas into to; both frames have the same size and layout.
void CopyAreas(const Frame& from, const Frame& to, const std::vector<TRect>& areas) {
  for (const TRect& area : areas) {
    const TRect r = Intersect(area, {0, 0, from.width, from.height});
    for (int y = r.Top; y < r.Bottom; ++y) {
      std::memcpy(to.Row(y) + r.Left, from.Row(y) + r.Left, std::size_t(r.Width()) * 4);
    }
  }
}

}  // namespace

std::unique_ptr<WaylandBuffers> WaylandBuffers::For(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return nullptr;
  wl_display* display = info.info.wl.display;
  std::unique_ptr<WaylandBuffers> buffers(
      new WaylandBuffers(display, info.info.wl.surface, wl_display_create_queue(display)));
  // The registry is asked through a wrapper on our queue, so that no event of it reaches SDL's.
  auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), buffers->queue_);
  wl_registry* registry = wl_display_get_registry(wrapper);
  wl_proxy_wrapper_destroy(wrapper);
  wl_registry_add_listener(registry, &kRegistryListener, &buffers->shm_);
  wl_display_roundtrip_queue(display, buffers->queue_);
  wl_registry_destroy(registry);
  if (!buffers->shm_) return nullptr;
  return buffers;
}

WaylandBuffers::WaylandBuffers(wl_display* display, wl_surface* surface, wl_event_queue* queue)
    : display_(display), surface_(surface), queue_(queue) {}

WaylandBuffers::~WaylandBuffers() {
  Forget();
  if (shm_) wl_shm_destroy(shm_);
  wl_event_queue_destroy(queue_);
}

Frame WaylandBuffers::BeginFrame(int width, int height) {
  if (width != width_ || height != height_) {
    Forget();
    width_ = width;
    height_ = height;
  }
  composing_ = FreeBuffer();
  if (!composing_) return {};
  Frame frame = FrameOf(*composing_);
  frame.fresh = !shown_;
  frame.stable = false;  // the next frame is the other buffer
  if (shown_ && composing_ != shown_)
    CopyAreas(FrameOf(*shown_), frame, composing_->behind.Rects());
  composing_->behind.Clear();
  return frame;
}

void WaylandBuffers::Present(std::span<const TRect> dirty) {
  Buffer* buffer = std::exchange(composing_, nullptr);
  if (!buffer || dirty.empty()) return;
  const bool inBuffer =
      wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >= kDamageBufferVersion;
  for (const TRect& rect : dirty) {
    if (inBuffer) {
      wl_surface_damage_buffer(surface_, rect.Left, rect.Top, rect.Width(), rect.Height());
    } else {
      wl_surface_damage(surface_, rect.Left, rect.Top, rect.Width(), rect.Height());
    }
    for (const auto& other : buffers_) {
      if (other.get() != buffer) other->behind.Add(rect);
    }
  }
  wl_surface_attach(surface_, buffer->buffer, 0, 0);
  wl_surface_commit(surface_);
  buffer->busy = true;
  shown_ = buffer;
  wl_display_flush(display_);
}

// A buffer the compositor has let go, a new one, or, when both are still held, the one not on
// screen as soon as the compositor lets it go, or after kReleaseWait as it is.
WaylandBuffers::Buffer* WaylandBuffers::FreeBuffer() {
  wl_display_dispatch_queue_pending(display_, queue_);
  if (Buffer* buffer = Released()) return buffer;
  if (buffers_.size() < kMostBuffers && AddBuffer()) return buffers_.back().get();
  AwaitRelease();
  if (Buffer* buffer = Released()) return buffer;
  for (const auto& buffer : buffers_) {
    if (buffer.get() != shown_) return buffer.get();
  }
  return nullptr;
}

WaylandBuffers::Buffer* WaylandBuffers::Released() const {
  for (const auto& buffer : buffers_) {
    if (!buffer->busy) return buffer.get();
  }
  return nullptr;
}

// Reads the display's events as a second reader beside SDL, the protocol's way: what is for
// SDL's queue stays there for SDL to dispatch.
void WaylandBuffers::AwaitRelease() {
  const auto until = std::chrono::steady_clock::now() + kReleaseWait;
  while (!Released()) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    while (wl_display_prepare_read_queue(display_, queue_) != 0)
      wl_display_dispatch_queue_pending(display_, queue_);
    wl_display_flush(display_);
    pollfd readable{.fd = wl_display_get_fd(display_), .events = POLLIN, .revents = 0};
    if (poll(&readable, 1, int(left.count())) > 0) {
      wl_display_read_events(display_);
    } else {
      wl_display_cancel_read(display_);
    }
    wl_display_dispatch_queue_pending(display_, queue_);
  }
}

bool WaylandBuffers::AddBuffer() {
  const std::size_t stride = std::size_t(width_) * 4;
  const std::size_t bytes = stride * std::size_t(height_);
  if (bytes == 0 || bytes > std::size_t(INT32_MAX)) return false;
  const int file = memfd_create("kandrix-frame", MFD_CLOEXEC);
  if (file < 0) return false;
  void* memory = MAP_FAILED;
  if (ftruncate(file, off_t(bytes)) == 0) {
    memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  }
  if (memory == MAP_FAILED) {
    close(file);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm_, file, int(bytes));
  auto buffer = std::make_unique<Buffer>();
  buffer->buffer = wl_shm_pool_create_buffer(pool, 0, width_, height_, int(stride), kFormat);
  wl_shm_pool_destroy(pool);
  close(file);
  buffer->pixels = static_cast<std::uint32_t*>(memory);
  buffer->bytes = bytes;
  buffer->behind.Add({0, 0, width_, height_});
  wl_buffer_add_listener(buffer->buffer, &kBufferListener, buffer.get());
  buffers_.push_back(std::move(buffer));
  return true;
}

void WaylandBuffers::Forget() {
  for (const auto& buffer : buffers_) {
    wl_buffer_destroy(buffer->buffer);
    munmap(buffer->pixels, buffer->bytes);
  }
  buffers_.clear();
  composing_ = nullptr;
  shown_ = nullptr;
}

Frame WaylandBuffers::FrameOf(const Buffer& buffer) const {
  return {.pixels = buffer.pixels,
          .width = width_,
          .height = height_,
          .stride = width_,
          .layout = kDesktopLayout};
}

}  // namespace toolkit
