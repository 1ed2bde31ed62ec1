// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "toolkit/sound.h"
#include "toolkit/wave.h"

namespace toolkit {

namespace {

constexpr int kPreferredRate = 8000;      // the rate of the game's clips; the device may differ
constexpr Uint16 kBufferFrames = 256;     // 32 ms at 8 kHz: short enough to follow a click
constexpr std::size_t kFeedBytes = 1024;  // clip bytes handed to the converter at a time
constexpr Uint64 kSyncGraceMs = 1000;     // how much longer than its clip a synchronous play
                                          // may wait for a device that has stopped taking sound
constexpr Uint32 kPollMs = 2;

class SilentAudio : public AudioOut {
 public:
  void Play(std::string_view, std::span<const std::uint8_t>, unsigned) override {}
};

// The clip now sounding and how far the device has taken it.
struct Playback {
  std::span<const std::uint8_t> samples;  // where the clip lies; read, never copied whole
  SDL_AudioStream* stream = nullptr;      // converts the clip to the device's format
  std::size_t fed = 0;                    // clip bytes given to the converter so far
  bool flushed = false;                   // the converter has been told the clip has ended
  int buffersAfterEnd = 0;                // device buffers filled after the last one with sound
};

// Plays one clip at a time on SDL's default output device. The device's callback thread reads
// the playback state; everything else touches it only under the device lock.
class SdlAudio : public AudioOut {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool Opened() const { return device_ != 0; }
  void Play(std::string_view, std::span<const std::uint8_t> image, unsigned flags) override;

 private:
  static void SDLCALL FillBuffer(void* self, Uint8* out, int length);
  void Fill(Uint8* out, int length);
  void Feed(int wanted);
  bool HeardToEnd();
  void WaitUntilHeard(const Wave& wave);

  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
  Playback playback_;
};

SdlAudio::SdlAudio() {
  initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!initialised_) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kPreferredRate;
  wanted.format = AUDIO_U8;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = FillBuffer;
  wanted.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &format_, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (playback_.stream) SDL_FreeAudioStream(playback_.stream);
  if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(std::string_view, std::span<const std::uint8_t> image, unsigned flags) {
  const auto wave = ReadWave(image);
  if (!wave || wave->samples.empty()) return;
  const SDL_AudioFormat format = wave->bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  SDL_AudioStream* stream = SDL_NewAudioStream(format, Uint8(wave->channels), wave->sampleRate,
                                               format_.format, format_.channels, format_.freq);
  if (!stream) return;
  SDL_LockAudioDevice(device_);
  Playback previous = std::exchange(playback_, Playback{wave->samples, stream});
  SDL_UnlockAudioDevice(device_);
  if (previous.stream) SDL_FreeAudioStream(previous.stream);
  if (!(flags & SND_ASYNC)) WaitUntilHeard(*wave);
}

void SDLCALL SdlAudio::FillBuffer(void* self, Uint8* out, int length) {
  static_cast<SdlAudio*>(self)->Fill(out, length);
}

// Runs on the device's thread: the next stretch of the clip in the device's format, then
// silence once the clip has ended.
void SdlAudio::Fill(Uint8* out, int length) {
  int written = 0;
  if (playback_.stream) {
    Feed(length);
    written = std::max(0, SDL_AudioStreamGet(playback_.stream, out, length));
    const bool ended = playback_.flushed && SDL_AudioStreamAvailable(playback_.stream) == 0;
    if (ended && written == 0) ++playback_.buffersAfterEnd;
  }
  std::memset(out + written, format_.silence, std::size_t(length - written));
}

// Gives the converter enough of the clip to fill a buffer of the wanted size, and tells it
// when the clip has run out.
void SdlAudio::Feed(int wanted) {
  Playback& p = playback_;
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

// The device has asked for a buffer after the one that held the clip's last sound.
bool SdlAudio::HeardToEnd() {
  SDL_LockAudioDevice(device_);
  const bool heard = playback_.buffersAfterEnd > 0;
  SDL_UnlockAudioDevice(device_);
  return heard;
}

// Returns once the clip has been heard to its end, which includes the device's last buffer;
// gives up when the device stops or takes far longer than the clip lasts.
void SdlAudio::WaitUntilHeard(const Wave& wave) {
  const std::size_t frames =
      wave.samples.size() * 8 / std::size_t(wave.channels * wave.bitsPerSample);
  const Uint64 deadline = SDL_GetTicks64() + frames * 1000 / Uint64(wave.sampleRate) + kSyncGraceMs;
  while (!HeardToEnd()) {
    if (SDL_GetTicks64() > deadline || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_PLAYING)
      return;
    SDL_Delay(kPollMs);
  }
  SDL_Delay(Uint32((format_.samples * 1000 + format_.freq - 1) / format_.freq));
}

}  // namespace

std::unique_ptr<AudioOut> OpenSdlAudio() {
  auto audio = std::make_unique<SdlAudio>();
  if (audio->Opened()) return audio;
  return std::make_unique<SilentAudio>();
}

}  // namespace toolkit
