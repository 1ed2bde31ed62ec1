// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "toolkit/form.h"
#include "toolkit/sdl/sdl_audio.h"
#include "toolkit/sdl/sdl_window.h"
#include "toolkit/sdl/sdl_work_area.h"
#include "toolkit/sdl/x11_startup.h"
#include "toolkit/sdl/x11_wakeups.h"

namespace toolkit {

namespace {

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// How the window surface reaches the screen, read when the first one is made. X11 shows it as it
// is, with no GL stack loaded (several times faster to start, a fraction of the memory). SDL's
// other drivers have no surface of their own: there it is a texture that SDL's renderer
// presents, and without that no buffer would ever be attached and the window would never appear.
// (On Wayland the window takes shared-memory buffers of ours instead, see WaylandBuffers; the
// renderer stays as the way out should the compositor refuse them.)
void ChoosePresentation(std::string_view driver) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, driver == "x11" ? "0" : "1");
}

bool IsScreenless(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// Our raster reaches the screen through SDL's conversion, which takes any format with red,
// green and blue channels, but neither a palette nor a video encoding such as YUV.
bool CanShow(Uint32 format) {
  return format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(format) &&
         !SDL_ISPIXELFORMAT_FOURCC(format);
}

bool DesktopCanShowUs() {
  SDL_DisplayMode mode;
  return SDL_GetDesktopDisplayMode(0, &mode) != 0 || CanShow(mode.format);
}

std::optional<TMouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return mbLeft;
    case SDL_BUTTON_RIGHT:
      return mbRight;
    case SDL_BUTTON_MIDDLE:
      return mbMiddle;
    default:
      return std::nullopt;
  }
}

// A key as the toolkit hears it: SDL's name for it and the modifiers held with it.
TKey KeyOf(const SDL_KeyboardEvent& event) {
  const Uint16 mod = event.keysym.mod;
  unsigned shift = ssNone;
  if (mod & KMOD_SHIFT) shift |= ssShift;
  if (mod & KMOD_CTRL) shift |= ssCtrl;
  if (mod & KMOD_ALT) shift |= ssAlt;
  return {.name = SDL_GetKeyName(event.keysym.sym), .shift = shift, .repeat = event.repeat != 0};
}

// A pointer move that another move follows at once brings nothing the later one does not.
bool AnotherMoveFollows() {
  SDL_Event next;
  return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
         next.type == SDL_MOUSEMOTION;
}

// The startup notification ID the launcher gave this run, if any (NameSdlProgram).
std::string launchStartupId;

extern "C" void EndTheExit(int) { _exit(0); }

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(Bitmap icon)
      : window_(std::in_place, std::move(icon)),
        audio_(OpenSdlAudio()),
        wakeEvent_(SDL_RegisterEvents(1)) {}
  // The window goes first, so that it leaves the screen at once. The sound output shuts its own
  // part of SDL, or leaves it to end with the process when the device has stopped taking sound:
  // SDL_Quit would wait for that device without end. Leaving SDL gives SIGTERM and SIGINT back
  // their default action, which would kill the program as it ends: whoever signals a whole
  // process group (timeout(1) does) sends one a second time. By then the game is kept and the
  // window gone, so such a signal ends what is left of the exit at once, as a success.
  ~SdlBackend() override {
    workAreaWatch_.reset();
    window_.reset();
    audio_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::signal(SIGTERM, EndTheExit);
    std::signal(SIGINT, EndTheExit);
  }
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  TRect WorkArea() const override { return ReadSdlWorkArea(); }

  // The program's title went to the desktop when SDL started (NameSdlProgram).
  void ShowWindow(const TRect& bounds, const std::string& caption, const std::string&) override {
    window_->Place(bounds, caption);
    if (!workAreaWatch_) workAreaWatch_.emplace(window_->Handle());
  }

  Frame BeginFrame(int, int) override { return window_->BeginFrame(); }

  // The first frame puts the window on screen, which completes the launch.
  void Present(const Frame& composed, std::span<const TRect> dirty) override {
    window_->Present(composed, dirty);
    if (!launchCompleted_) CompleteX11Startup(window_->Handle(), launchStartupId);
    launchCompleted_ = true;
  }

  // Sleeps until something happens: the work area, too, comes as events, and so does work
  // posted from other threads; work posted for later wakes the loop when it is due.
  void Run(TForm& form) override {
    followedArea_ = WorkArea();
    SDL_Event event;
    while (!form.Closed()) {
      const std::optional<bool> got = WaitForEvent(event);
      if (!got) break;
      if (*got && workAreaWatch_ && event.type == workAreaWatch_->EventType()) {
        FollowWorkArea(form);
      } else if (*got) {
        Dispatch(event, form);
      }
      RunDueTasks(form);
    }
  }

  AudioOut& Audio() override { return *audio_; }

  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  // SDL hands over a copy of its own, empty when the clipboard holds no text.
  std::string ClipboardText() override {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
  }

  void Post(std::function<void()> task, TaskClock::time_point runAt) override {
    posted_.Push(std::move(task), runAt);
    SDL_Event wake{};
    wake.type = wakeEvent_;
    SDL_PushEvent(&wake);
  }

 private:
  // Whether an event came before the next posted task is due; nothing when waiting failed.
  std::optional<bool> WaitForEvent(SDL_Event& event) const {
    const std::optional<TaskClock::time_point> due = posted_.NextDue();
    if (!due) {
      if (SDL_WaitEvent(&event) != 1) return std::nullopt;
      return true;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - TaskClock::now());
    return SDL_WaitEventTimeout(&event, int(std::clamp<std::int64_t>(left.count(), 0, INT_MAX))) ==
           1;
  }

  void RunDueTasks(TForm& form) {
    std::vector<PostedTask> due = posted_.TakeDue(TaskClock::now());
    if (due.empty()) return;
    for (PostedTask& posted : due) {
      if (!form.Closed()) posted.task();
    }
    form.Present();
  }

  void Dispatch(const SDL_Event& event, TForm& form) {
    switch (event.type) {
      case SDL_MOUSEMOTION:
        if (!AnotherMoveFollows()) form.MouseMove(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (const auto button = ButtonOf(event.button.button)) {
          form.MouseDown(*button, event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (const auto button = ButtonOf(event.button.button)) {
          form.MouseUp(*button, event.button.x, event.button.y);
        }
        break;
      case SDL_KEYDOWN:
        form.KeyDown(KeyOf(event.key));
        break;
      case SDL_KEYUP:
        form.KeyUp(KeyOf(event.key));
        break;
      // A signal (SIGTERM, SIGINT) comes as a quit alone: the program ends at once, since
      // whoever sends one waits for it. The window manager's close (Alt+F4, a task bar's Close,
      // the desktop logging out) comes first as a window event: see OnWindowEvent.
      case SDL_QUIT:
        form.Close();
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(event.window.event, form);
        break;
      case SDL_DISPLAYEVENT:
        FollowWorkArea(form);
        break;
      default:
        break;
    }
  }

  void OnWindowEvent(Uint8 what, TForm& form) {
    switch (what) {
      case SDL_WINDOWEVENT_LEAVE:
        form.PointerLeft();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED:
        form.PointerLeft();
        form.FocusLost();
        break;
      case SDL_WINDOWEVENT_CLOSE:
        form.CloseRequest();
        break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
        if (!window_->Reshow(workAreaWatch_ ? workAreaWatch_->LastExposure() : std::nullopt))
          form.Present();
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_->SurfaceLost();
        form.Present();
        break;
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        FollowWorkArea(form);
        break;
      default:
        break;
    }
  }

  // Tells the form when the work area is no longer the one it was last placed on.
  void FollowWorkArea(TForm& form) {
    const TRect area = WorkArea();
    if (area == followedArea_) return;
    followedArea_ = area;
    form.WorkAreaChanged();
  }

  std::optional<SdlWindow> window_;
  std::unique_ptr<AudioOut> audio_;
  std::optional<WorkAreaWatch> workAreaWatch_;
  TRect followedArea_;  // the work area the form was last placed on
  bool launchCompleted_ = false;
  Uint32 wakeEvent_;  // wakes the loop for posted work
  TaskQueue posted_;
};

}  // namespace

void NameSdlProgram(const std::string& appId, const std::string& name) {
  // The launch's startup notification is the window's to complete; programs started later, such
  // as the speech service, are no part of it.
  if (const char* id = std::getenv("DESKTOP_STARTUP_ID")) launchStartupId = id;
  unsetenv("DESKTOP_STARTUP_ID");
  SDL_SetHint(SDL_HINT_APP_NAME, name.c_str());
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 1);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 1);
}

std::unique_ptr<Backend> OpenSdlBackend(const Bitmap& icon, std::string& error) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // A click that brings the window the focus presses what it lands on, as on any desktop
  // window; SDL would otherwise drop a click read within 10 ms of the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The window is borderless: on Wayland the decoration library would only load its plugins and
  // complain on stderr when it finds none.
  SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
  // Unless the user names a video driver, only the desktops the environment names are tried:
  // probing others just makes their libraries complain on stderr, and SDL's last resort, a
  // driver without a screen, is no place for the window.
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!driverChosen) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
      error = "no desktop to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
      return nullptr;
    }
    if (!IsSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  LetLateWakeupsPass();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the desktop's display: ") + SDL_GetError();
    return nullptr;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  ChoosePresentation(driver);
  if (IsScreenless(driver)) {
    SDL_Quit();
    error = driverChosen
                ? "the video driver \"" + driver + "\" shows no window: choose x11 or wayland"
                : "no desktop to show the window on: the display named cannot be opened";
    return nullptr;
  }
  if (!DesktopCanShowUs()) {
    SDL_Quit();
    error = "the display's pixel format cannot be shown: it needs 15 or more bits per pixel";
    return nullptr;
  }
  return std::make_unique<SdlBackend>(icon);
}

}  // namespace toolkit
