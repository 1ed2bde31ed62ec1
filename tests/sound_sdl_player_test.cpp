// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "sound/clip_table.h"
#include "tests/sound_wave_builder.h"
#include "toolkit/sdl/sdl_audio.h"
#include "toolkit/sound.h"
#include "toolkit/wave.h"

namespace {

using test_wave::Bytes;
using toolkit::SND_ASYNC;
using toolkit::SND_MEMORY;
using toolkit::SND_SYNC;

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::span<const std::uint8_t> Samples(const char* clip) {
  return toolkit::ReadWave(FindClip(clip))->samples;
}

// The player on SDL's disk driver, which writes every buffer the device plays to a file.
class SoundSdlPlayer : public testing::Test {
 protected:
  ~SoundSdlPlayer() override {
    player.reset();
    std::filesystem::remove(path);
  }
  Bytes Written() {
    player.reset();  // closes the device, so the file is complete
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
  }
  // Waits until the device has taken the given samples, however slowly the machine runs; the
  // file grows as the device plays.
  void AwaitOnDevice(std::span<const std::uint8_t> samples) const {
    for (int waited = 0; waited < 5000; waited += 10) {
      std::ifstream file(path, std::ios::binary);
      if (Find(Bytes(std::istreambuf_iterator<char>(file), {}), samples) >= 0) return;
      SDL_Delay(10);
    }
  }
  static std::ptrdiff_t Find(const Bytes& haystack, std::span<const std::uint8_t> needle) {
    const auto at = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return at == haystack.end() ? -1 : at - haystack.begin();
  }

  const std::string path = testing::TempDir() + "kandrix_sound_" +
                           testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv file{"SDL_DISKAUDIOFILE", path};
  std::unique_ptr<toolkit::AudioOut> player = toolkit::OpenSdlAudio();
};

// A synchronous play returns only once its clip has gone to the device: closing the device
// right after it still finds every sample written, clip after clip.
TEST_F(SoundSdlPlayer, SynchronousCuesWriteTheirClipsWholeAndInOrder) {
  const char* clips[] = {"BLACKWAVE", "WHITEWAVE", "M2WAVE", "WINWAVE"};
  for (const char* clip : clips) player->Play(clip, FindClip(clip), SND_SYNC | SND_MEMORY);
  const Bytes written = Written();
  std::ptrdiff_t after = 0;
  for (const char* clip : clips) {
    const Bytes rest(written.begin() + after, written.end());
    const std::ptrdiff_t at = Find(rest, Samples(clip));
    ASSERT_GE(at, 0) << clip << " missing or out of order";
    after += at + std::ptrdiff_t(Samples(clip).size());
  }
  EXPECT_TRUE(std::all_of(written.begin() + after, written.end(), [](auto s) { return s == 128; }));
}

// A second cue stops the first where it is and is heard from its own beginning; the first
// does not come back afterwards.
TEST_F(SoundSdlPlayer, ASecondCueCutsTheFirstAndStartsFromItsBeginning) {
  const auto first = Samples("WIN1WAVE");
  const auto second = Samples("BLACKWAVE");
  player->Play("win1wave", FindClip("WIN1WAVE"), SND_ASYNC | SND_MEMORY);
  AwaitOnDevice(first.first(800));
  player->Play("Blackwave", FindClip("BLACKWAVE"), SND_SYNC | SND_MEMORY);
  const Bytes written = Written();
  const std::ptrdiff_t start = Find(written, first.first(800));
  const std::ptrdiff_t cut = Find(written, second);
  ASSERT_GE(start, 0);
  ASSERT_GT(cut, start);
  const std::size_t heard = std::size_t(cut - start);
  EXPECT_LT(heard, first.size());
  EXPECT_TRUE(std::equal(written.begin() + start, written.begin() + cut, first.begin()));
  EXPECT_TRUE(std::all_of(written.begin() + cut + std::ptrdiff_t(second.size()), written.end(),
                          [](auto s) { return s == 128; }));
}

// A clip in another format reaches the device converted: a quarter of a second of a 500 Hz
// tone at half of full scale, 16-bit stereo at 16000 frames per second, comes out as about
// 2000 samples of 8-bit mono at 8000 per second, about 64 steps either side of the midpoint.
TEST_F(SoundSdlPlayer, ConvertsAClipToTheDevicesFormat) {
  constexpr int kRate = 16000, kFrames = 4000;
  Bytes samples;
  for (int i = 0; i < kFrames; ++i) {
    const double swell = std::sin(std::numbers::pi * i / kFrames);
    const double tone = std::sin(2 * std::numbers::pi * 500 * i / kRate);
    const auto value = std::uint16_t(std::int16_t(std::lround(16384 * swell * tone)));
    for (int channel = 0; channel < 2; ++channel) {
      samples.push_back(std::uint8_t(value));
      samples.push_back(std::uint8_t(value >> 8));
    }
  }
  const Bytes image = test_wave::WaveBuilder().Format(2, kRate, 16).Chunk("data", samples).Image();
  player->Play("tone", image, SND_SYNC | SND_MEMORY);
  const Bytes written = Written();
  const auto sounding = [](std::uint8_t s) { return std::abs(s - 128) > 1; };
  const auto first = std::find_if(written.begin(), written.end(), sounding);
  const auto last = std::find_if(written.rbegin(), written.rend(), sounding).base();
  ASSERT_NE(first, written.end());
  EXPECT_NEAR(last - first, 2000, 60);
  const auto [low, high] = std::minmax_element(first, last);
  EXPECT_NEAR(*high - 128, 64, 4);
  EXPECT_NEAR(128 - *low, 64, 4);
}

// A clip the player cannot read plays nothing and leaves the sounding clip alone.
TEST_F(SoundSdlPlayer, AnUnreadableClipPlaysNothingAndCutsNothing) {
  const auto clip = FindClip("M0WAVE");
  const Bytes truncated(clip.begin(), clip.end() - 1);
  player->Play("m0wave", FindClip("M0WAVE"), SND_ASYNC | SND_MEMORY);
  player->Play("cut", truncated, SND_SYNC | SND_MEMORY);
  player->Play("none", {}, SND_SYNC | SND_MEMORY);
  SDL_Delay(600);
  const Bytes written = Written();
  EXPECT_GE(Find(written, Samples("M0WAVE")), 0);
}

// Without a device every cue is silent and returns at once, even a synchronous one.
TEST(SoundSdlPlayerWithoutDevice, ReturnsAtOnce) {
  ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
  auto player = toolkit::OpenSdlAudio();
  const auto started = std::chrono::steady_clock::now();
  player->Play("winwave", FindClip("WINWAVE"), SND_SYNC | SND_MEMORY);
  player->Play("win1wave", FindClip("WIN1WAVE"), SND_SYNC | SND_MEMORY);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1300));
}

}  // namespace
