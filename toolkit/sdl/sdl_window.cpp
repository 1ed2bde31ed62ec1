// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/sdl_window.h"

#include <SDL_vulkan.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "toolkit/sdl/sdl_icon.h"

namespace toolkit {

namespace {

int ShiftOf(Uint32 mask) {
  for (int shift : {0, 8, 16, 24}) {
    if (mask == Uint32{0xFF} << shift) return shift;
  }
  return -1;
}

// The layout of a surface whose pixels are 32 bits with a byte per channel, if they are.
std::optional<PixelLayout> LayoutOf(const SDL_PixelFormat& format) {
  if (format.BytesPerPixel != 4) return std::nullopt;
  const PixelLayout layout{.redShift = ShiftOf(format.Rmask),
                           .greenShift = ShiftOf(format.Gmask),
                           .blueShift = ShiftOf(format.Bmask),
                           .opaque = format.Amask};
  if (layout.redShift < 0 || layout.greenShift < 0 || layout.blueShift < 0) return std::nullopt;
  return layout;
}

// SDL's name for TColor's layout, $00BBGGRR.
constexpr Uint32 kColourFormat = SDL_PIXELFORMAT_XBGR8888;

void Convert(const Frame& from, const TRect& part, SDL_Surface& surface) {
  auto* to = static_cast<Uint8*>(surface.pixels) + part.Top * surface.pitch +
             part.Left * surface.format->BytesPerPixel;
  SDL_ConvertPixels(part.Width(), part.Height(), kColourFormat, from.Row(part.Top) + part.Left,
                    int(from.stride * 4), surface.format->format, to, surface.pitch);
}

// SDL's Wayland driver makes a window EGL's, with the GL stack behind it, unless it is made for
// Vulkan: with the program's stand-in Vulkan loader (toolkit/sdl/surface_extensions_only.cpp)
// it is made so and gets no GL at all. Whether the stand-in was found and taken by SDL, from the
// program's folder or its private library folder.
bool LoadVulkanStandIn() {
  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  for (const std::filesystem::path& folder :
       {program.parent_path(), std::filesystem::path(KANDRIX_PRIVATE_LIBDIR)}) {
    const std::filesystem::path library = folder / KANDRIX_SURFACE_EXTENSIONS_ONLY;
    if (!folder.empty() && std::filesystem::exists(library, unknown) &&
        SDL_Vulkan_LoadLibrary(library.c_str()) == 0)
      return true;
  }
  return false;
}

// A new surface is written whole by the first frame: its pages are taken from the system in one
// call, which costs a third less than a fault on each of them. Where the system cannot, each
// page still comes with its first write.
void TakePagesOf(const SDL_Surface& surface) {
#ifdef MADV_POPULATE_WRITE
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(surface.pixels);
  const std::uintptr_t first = start & ~(page - 1);
  const std::uintptr_t end = start + std::uintptr_t(surface.h) * std::uintptr_t(surface.pitch);
  madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

SdlWindow::~SdlWindow() {
  wayland_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (vulkanStandIn_) SDL_Vulkan_UnloadLibrary();
}

void SdlWindow::Place(const TRect& bounds, const std::string& caption) {
  if (!window_) return Create(bounds, caption);
  SDL_SetWindowTitle(window_, caption.c_str());
  SDL_SetWindowPosition(window_, bounds.Left, bounds.Top);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width == bounds.Width() && height == bounds.Height()) return;
  SDL_SetWindowSize(window_, bounds.Width(), bounds.Height());
  surfaceLost_ = true;
}

void SdlWindow::Create(const TRect& bounds, const std::string& caption) {
  Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "wayland") {
    vulkanStandIn_ = LoadVulkanStandIn();
    if (vulkanStandIn_) flags |= SDL_WINDOW_VULKAN;
  }
  window_ = SDL_CreateWindow(caption.c_str(), bounds.Left, bounds.Top, bounds.Width(),
                             bounds.Height(), flags);
  if (!window_)
    throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
    x11Display_ = info.info.x11.display;
  SetSdlWindowIcon(window_, icon_);
  icon_ = Bitmap();
  wayland_ = WaylandBuffers::For(window_);
}

Frame SdlWindow::BeginFrame() {
  if (wayland_) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return wayland_->BeginFrame(width, height);
  }
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface) return {};
  const std::optional<PixelLayout> layout = LayoutOf(*surface->format);
  if (!layout) return {};
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0) locked_ = surface;
  if (std::exchange(pagedIn_, surface->pixels) != surface->pixels) TakePagesOf(*surface);
  return {.pixels = static_cast<std::uint32_t*>(surface->pixels),
          .width = surface->w,
          .height = surface->h,
          .stride = surface->pitch / 4,
          .layout = *layout,
          .fresh = std::exchange(surfaceLost_, false)};
}

void SdlWindow::Present(const Frame& composed, std::span<const TRect> dirty) {
  if (wayland_) return PresentOnWayland(dirty);
  SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
  if (!surface) return;
  const bool direct = composed.pixels == surface->pixels;
  const TRect whole{0, 0, composed.width, composed.height};
  if (!direct && std::exchange(surfaceLost_, false)) dirty = {&whole, 1};
  const TRect shown = Intersect(whole, {0, 0, surface->w, surface->h});
  rects_.clear();
  if (!direct && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0) locked_ = surface;
  for (const TRect& rect : dirty) {
    const TRect part = Intersect(rect, shown);
    if (part.IsEmpty()) continue;
    if (!direct) Convert(composed, part, *surface);
    rects_.push_back({part.Left, part.Top, part.Width(), part.Height()});
  }
  if (locked_) SDL_UnlockSurface(std::exchange(locked_, nullptr));
  if (!shown_) {
    // The frame is in the surface before the window maps; it goes over once it has.
    SDL_ShowWindow(window_);
    shown_ = true;
    // Where showing the window replaced its surface (Wayland), the next frame is composed whole.
    if (!HandOverWhole()) surfaceLost_ = true;
    return;
  }
  if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
}

// Showing maps the window and waits for the compositor's first word on it; the first frame is
// attached after that, as the protocol requires.
void SdlWindow::PresentOnWayland(std::span<const TRect> dirty) {
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
  }
  wayland_->Present(dirty);
}

// The compositor keeps the buffers attached on Wayland: nothing to hand over again. On X11 the
// server sends an exposure when it maps the window, and the window is then handed over already.
bool SdlWindow::Reshow(std::optional<unsigned long> exposedAt) {
  if (!shown_ || wayland_) return true;
  const bool stale = x11Display_ && exposedAt && *exposedAt < handedOverWholeAt_;
  if (!surfaceLost_ && (stale || HandOverWhole())) return true;
  surfaceLost_ = true;
  return false;
}

bool SdlWindow::HandOverWhole() {
  if (x11Display_) handedOverWholeAt_ = XNextRequest(x11Display_);
  return SDL_UpdateWindowSurface(window_) == 0;
}

}  // namespace toolkit
