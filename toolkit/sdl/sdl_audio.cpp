// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>

#include "toolkit/sound.h"
#include "toolkit/wave.h"

namespace toolkit {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> leftStalled = false;
using std::chrono::milliseconds;

constexpr int kPreferredRate = 8000;      // the rate of the game's clips; the device may differ
constexpr Uint16 kBufferFrames = 256;     // 32 ms at 8 kHz: short enough to follow a click
constexpr std::size_t kFeedBytes = 1024;  // clip bytes handed to the converter at a time
constexpr int kBuffersToHear = 2;         // silent buffers asked for after a clip's last sound
                                          // before that sound has surely been heard
constexpr milliseconds kSyncGrace{1000};  // how much longer than its clip a synchronous play
                                          // may wait for a device that has stopped taking sound
constexpr milliseconds kLinger{2000};     // how long the device stays open after a clip, for
                                          // the next cue; then it closes and nothing wakes
constexpr milliseconds kCloseWait{1000};  // how long a device may take to close

// The clip now sounding and how far the device has taken it.
struct Playback {
  std::span<const std::uint8_t> samples;  // where the clip lies; read, never copied whole
  SDL_AudioStream* stream = nullptr;      // converts the clip to the device's format
  std::size_t fed = 0;                    // clip bytes given to the converter so far
  bool flushed = false;                   // the converter has been told the clip has ended
  int buffersAfterEnd = 0;                // device buffers filled after the last one with sound
};

// What the window's thread, the device's thread and the closer share, under one mutex. It lives
// as long as the last of them: a device that stops taking sound keeps the closer waiting, and
// both then end only with the process.
struct Shared {
  std::mutex mutex;
  std::condition_variable changed;
  SDL_AudioDeviceID device = 0;  // 0 while closed
  SDL_AudioSpec format{};
  Playback playback;
  std::uint64_t clip = 0;       // how many clips have been started
  std::uint64_t heardClip = 0;  // the last clip heard to its end
  bool closing = false;         // the closer is waiting for the device to close
  bool quitting = false;        // the player has gone: close and stop
  bool closerDone = false;

  bool AllHeard() const { return device != 0 && heardClip == clip; }
};

// ALSA, once SDL has loaded it, writes its own lines on stderr while it looks for a sound card
// that is not there. Its error handler is set aside while a device opens, through the library
// SDL loaded: the program does not link ALSA itself.
class QuietAlsa {
 public:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);

  QuietAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::string_view(driver) != "alsa") return;
    library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (library_)
      setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(Silent);
  }
  ~QuietAlsa() {
    if (setHandler_) setHandler_(nullptr);  // ALSA's own handler again
    if (library_) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using SetHandler = int (*)(Handler);
  static void Silent(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

// Gives the converter enough of the clip to fill a buffer of the wanted size, and tells it
// when the clip has run out.
void Feed(Playback& p, int wanted) {
  while (SDL_AudioStreamAvailable(p.stream) < wanted && p.fed < p.samples.size()) {
    const std::size_t bytes = std::min(kFeedBytes, p.samples.size() - p.fed);
    if (SDL_AudioStreamPut(p.stream, p.samples.data() + p.fed, int(bytes)) != 0) {
      p.fed = p.samples.size();
      break;
    }
    p.fed += bytes;
  }
  if (p.fed == p.samples.size() && !p.flushed) {
    SDL_AudioStreamFlush(p.stream);
    p.flushed = true;
  }
}

// Runs on the device's thread: the next stretch of the clip in the device's format, then
// silence once the clip has ended.
void SDLCALL FillBuffer(void* userdata, Uint8* out, int length) {
  Shared& s = *static_cast<Shared*>(userdata);
  std::lock_guard lock(s.mutex);
  Playback& p = s.playback;
  int written = 0;
  if (p.stream) {
    Feed(p, length);
    written = std::max(0, SDL_AudioStreamGet(p.stream, out, length));
    const bool ended = p.flushed && SDL_AudioStreamAvailable(p.stream) == 0;
    if (ended && written == 0 && ++p.buffersAfterEnd == kBuffersToHear) {
      s.heardClip = s.clip;
      s.changed.notify_all();
    }
  }
  std::memset(out + written, s.format.silence, std::size_t(length - written));
}

// Closes the device without holding the lock: its thread may be waiting for it in FillBuffer.
void CloseDevice(std::unique_lock<std::mutex>& lock, Shared& s) {
  const SDL_AudioDeviceID device = std::exchange(s.device, 0);
  SDL_AudioStream* stream = std::exchange(s.playback, {}).stream;
  s.closing = true;
  lock.unlock();
  if (device != 0) SDL_CloseAudioDevice(device);
  if (stream) SDL_FreeAudioStream(stream);
  lock.lock();
  s.closing = false;
  s.changed.notify_all();
}

// The closer's thread: closes the device once it has lingered after a clip with nothing more to
// play, and when the player goes. It sleeps while there is nothing to do.
void RunCloser(const std::shared_ptr<Shared>& shared) {
  Shared& s = *shared;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.changed.wait(lock, [&s] { return s.quitting || s.AllHeard(); });
    if (!s.quitting) {
      const std::uint64_t clip = s.clip;
      const bool woken =
          s.changed.wait_for(lock, kLinger, [&s, clip] { return s.quitting || s.clip != clip; });
      if (woken && !s.quitting) continue;
    }
    CloseDevice(lock, s);
    if (s.quitting) break;
  }
  s.closerDone = true;
  s.changed.notify_all();
}

// Says once, in one line, that the run goes on without sound.
void ReportNoSound() {
  std::fprintf(stderr, "%s: no sound: %s\n", program_invocation_short_name, SDL_GetError());
}

// Plays one clip at a time on SDL's default output device. The device is opened at the first
// cue and closed again when it has had nothing to play for a while, so an idle program wakes
// for nothing; a device that stops taking sound delays neither the cues nor the end of the run.
class SdlAudio : public AudioOut {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(std::string_view, std::span<const std::uint8_t> image, unsigned flags) override;

 private:
  bool Open(std::unique_lock<std::mutex>& lock);
  void WaitUntilHeard(std::unique_lock<std::mutex>& lock, const Wave& wave, std::uint64_t clip);

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  bool initialised_ = false;
  bool failed_ = false;  // no device could be opened: the run stays silent
  std::thread closer_;
};

SdlAudio::~SdlAudio() {
  if (!closer_.joinable()) {
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  s.quitting = true;
  s.changed.notify_all();
  const bool closed = s.changed.wait_for(lock, kCloseWait, [&s] { return s.closerDone; });
  lock.unlock();
  if (closed) {
    closer_.join();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    // The device's thread is stuck in a write the device no longer takes; the closer waits for
    // it and goes with the process, and SDL's audio is left as it is.
    closer_.detach();
    leftStalled = true;
  }
}

// Opens the device, under the lock, at the first cue and whenever it has been closed.
bool SdlAudio::Open(std::unique_lock<std::mutex>& lock) {
  Shared& s = *shared_;
  if (failed_) return false;
  if (!initialised_) initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (initialised_) {
    SDL_AudioSpec wanted{};
    wanted.freq = kPreferredRate;
    wanted.format = AUDIO_U8;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = FillBuffer;
    wanted.userdata = &s;
    const QuietAlsa quiet;
    s.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &s.format, SDL_AUDIO_ALLOW_ANY_CHANGE);
  }
  if (s.device == 0) {
    failed_ = true;
    ReportNoSound();
    return false;
  }
  if (!closer_.joinable()) {
    lock.unlock();
    closer_ = std::thread(RunCloser, shared_);
    lock.lock();
  }
  return true;
}

void SdlAudio::Play(std::string_view, std::span<const std::uint8_t> image, unsigned flags) {
  const auto wave = ReadWave(image);
  if (!wave || wave->samples.empty()) return;
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  // A device that will not close takes no more sound.
  if (!s.changed.wait_for(lock, kCloseWait, [&s] { return !s.closing; })) return;
  if (s.device == 0 && !Open(lock)) return;
  const SDL_AudioFormat format = wave->bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioStream* stream = SDL_NewAudioStream(format, Uint8(wave->channels), wave->sampleRate,
                                               s.format.format, s.format.channels, s.format.freq);
  if (!stream) return;
  Playback previous = std::exchange(s.playback, Playback{wave->samples, stream});
  const std::uint64_t clip = ++s.clip;
  const SDL_AudioDeviceID device = s.device;
  s.changed.notify_all();
  lock.unlock();
  if (previous.stream) SDL_FreeAudioStream(previous.stream);
  // The closer leaves a device with a clip to play open, so the id is still valid here.
  SDL_PauseAudioDevice(device, 0);
  if (!(flags & SND_ASYNC)) {
    lock.lock();
    WaitUntilHeard(lock, *wave, clip);
  }
}

// Returns once the clip has been heard to its end, which includes the device's last buffer, or
// another clip has cut it; gives up when the device takes far longer than the clip lasts.
void SdlAudio::WaitUntilHeard(std::unique_lock<std::mutex>& lock, const Wave& wave,
                              std::uint64_t clip) {
  const std::size_t frames =
      wave.samples.size() * 8 / std::size_t(wave.channels * wave.bitsPerSample);
  const auto length = milliseconds(frames * 1000 / std::size_t(wave.sampleRate));
  Shared& s = *shared_;
  s.changed.wait_until(lock, Clock::now() + length + kSyncGrace,
                       [&s, clip] { return s.heardClip >= clip || s.clip != clip; });
}

}  // namespace

std::unique_ptr<AudioOut> OpenSdlAudio() { return std::make_unique<SdlAudio>(); }

bool SoundDeviceLeftStalled() { return leftStalled; }

}  // namespace toolkit
