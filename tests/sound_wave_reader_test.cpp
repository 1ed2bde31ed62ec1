// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "sound/clip_table.h"
#include "tests/sound_wave_builder.h"
#include "toolkit/wave.h"

namespace {

using test_wave::Bytes;
using test_wave::Put16;
using test_wave::Put32;
using test_wave::WaveBuilder;

// Offsets in the black disc clip: the RIFF size, the 18-byte format chunk, a fact chunk and
// the data chunk with its 772 samples.
constexpr std::size_t kRiffSize = 4, kFormatTag = 12, kFormatSize = 16, kCodec = 20, kChannels = 22,
                      kRate = 24, kByteRate = 28, kBlockAlign = 32, kBits = 34, kDataTag = 50,
                      kDataSize = 54, kSamples = 58;

// Returns a fresh, writable copy on each call, so a test can damage its image without touching the
// clip table or another case.
Bytes BlackClip() {
  const auto clip = FindClip("BLACKWAVE");
  return Bytes(clip.begin(), clip.end());
}

TEST(SoundWaveReader, ReadsTheSamplesWhereTheyLie) {
  const Bytes image = BlackClip();
  const auto wave = toolkit::ReadWave(image);
  // An ASSERT rather than an EXPECT, because the lines below dereference the optional.
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->sampleRate, 8000);
  EXPECT_EQ(wave->channels, 1);
  EXPECT_EQ(wave->bitsPerSample, 8);
  // Comparing addresses, not contents, shows that the wave points into the image instead of
  // holding a copy, so the image must outlive it.
  EXPECT_EQ(wave->samples.data(), image.data() + kSamples);
  EXPECT_EQ(wave->samples.size(), 772u);
}

TEST(SoundWaveReader, SkipsOtherChunksOddSizedOnesWithTheirPadByte) {
  const Bytes samples = {0x00, 0x80, 0xFF, 0x7F};  // one frame of 16-bit stereo
  // Odd chunks stand before the format, between format and data, and after the data. Each size
  // field holds the unpadded length: LIST says 5 but takes 6 bytes, so its 8-byte header at 12
  // puts the format chunk at 26. Missing one pad byte would throw off every later tag.
  const Bytes image = WaveBuilder()
                          .Chunk("LIST", Bytes(5, 'x'))
                          .Format(2, 22050, 16)
                          .Chunk("junk", Bytes(3, 'y'))
                          .Chunk("data", samples)
                          .Chunk("disp", Bytes(7, 'z'))
                          .Image();
  const auto wave = toolkit::ReadWave(image);
  ASSERT_TRUE(wave.has_value());
  EXPECT_EQ(wave->sampleRate, 22050);
  EXPECT_EQ(wave->channels, 2);
  EXPECT_EQ(wave->bitsPerSample, 16);
  EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()), samples);
}

// Every case spoils the black disc clip in one way; none may yield a wave.
struct Spoiled {
  const char* what;
  // Edits the case's own copy in place and may change its length as well as its bytes.
  std::function<void(Bytes&)> spoil;
};

// The RIFF size counts from byte 8, so writing the whole image size there claims 8 bytes too many,
// and kSamples + 100 - 8 = 150 ends the file at byte 158, 100 samples into the data. A data size
// of 768 leaves 4 bytes over, too few for an 8-byte chunk header. The huge sizes also catch 32-bit
// sums that wrap: a format body at 20 plus 0xFFFFFFF0 would come out as 4.
const Spoiled kSpoiled[] = {
    {"empty", [](Bytes& b) { b.clear(); }},
    {"cut inside the RIFF header", [](Bytes& b) { b.resize(7); }},
    {"cut after the RIFF header", [](Bytes& b) { b.resize(12); }},
    {"cut inside a chunk header", [](Bytes& b) { b.resize(kFormatTag + 5); }},
    {"cut inside the format", [](Bytes& b) { b.resize(kCodec + 9); }},
    {"cut before the data", [](Bytes& b) { b.resize(kDataTag); }},
    {"cut inside the samples", [](Bytes& b) { b.resize(kSamples + 300); }},
    {"cut by one byte", [](Bytes& b) { b.pop_back(); }},
    {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
    {"not WAVE", [](Bytes& b) { b[8] = 'X'; }},
    {"RIFF size past the end", [](Bytes& b) { Put32(b, kRiffSize, std::uint32_t(b.size())); }},
    {"RIFF size at the limit", [](Bytes& b) { Put32(b, kRiffSize, 0xFFFFFFFF); }},
    {"RIFF size cuts the data", [](Bytes& b) { Put32(b, kRiffSize, kSamples + 100 - 8); }},
    {"format size past the end", [](Bytes& b) { Put32(b, kFormatSize, 0xFFFFFFF0); }},
    {"format too short", [](Bytes& b) { Put32(b, kFormatSize, 14); }},
    {"data size past the end", [](Bytes& b) { Put32(b, kDataSize, 773); }},
    {"data size leaves stray bytes", [](Bytes& b) { Put32(b, kDataSize, 768); }},
    {"data size at the limit", [](Bytes& b) { Put32(b, kDataSize, 0xFFFFFFFF); }},
    {"no data chunk", [](Bytes& b) { b[kDataTag] = 'D'; }},
    {"no format chunk", [](Bytes& b) { b[kFormatTag] = 'F'; }},
    {"floating-point codec", [](Bytes& b) { Put16(b, kCodec, 3); }},
    {"no channels", [](Bytes& b) { Put16(b, kChannels, 0); }},
    {"three channels", [](Bytes& b) { Put16(b, kChannels, 3); }},
    {"12-bit samples", [](Bytes& b) { Put16(b, kBits, 12); }},
    {"24-bit samples", [](Bytes& b) { Put16(b, kBits, 24); }},
    {"rate 0", [](Bytes& b) { Put32(b, kRate, 0); }},
    {"rate out of range", [](Bytes& b) { Put32(b, kRate, 0x80000000); }},
    {"byte rate wrong", [](Bytes& b) { Put32(b, kByteRate, 16000); }},
    {"block alignment wrong", [](Bytes& b) { Put16(b, kBlockAlign, 2); }},
};

TEST(SoundWaveReader, RefusesTruncatedMalformedAndUnsupportedImages) {
  for (const Spoiled& c : kSpoiled) {
    Bytes image = BlackClip();
    c.spoil(image);
    image.shrink_to_fit();  // so that any read past the end lands outside the allocation
    EXPECT_FALSE(toolkit::ReadWave(image).has_value()) << c.what;
  }
}

TEST(SoundWaveReader, RefusesEveryTruncationOfAClip) {
  const Bytes whole = BlackClip();
  // Stops one short of the full size, since the whole clip is valid.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    // Built at its final length, because shrinking a full copy with resize would keep the old
    // capacity and hide a read past the end.
    const Bytes image(whole.begin(), whole.begin() + std::ptrdiff_t(size));
    EXPECT_FALSE(toolkit::ReadWave(image).has_value()) << size << " bytes";
  }
}

TEST(SoundWaveReader, RefusesOddChunksWithoutTheirPadAndPartFrames) {
  // After the 3 junk bytes a reader that steps over a pad swallows the "d" of "data", then sees
  // the tag bytes "ata" and 10, with a size of 0x80000000.
  const Bytes unpadded = WaveBuilder()
                             .Format(1, 8000, 8)
                             .Chunk("junk", Bytes(3, 'y'), false)
                             .Chunk("data", Bytes(10, 128))
                             .Image();
  EXPECT_FALSE(toolkit::ReadWave(unpadded).has_value());
  // Seven bytes of 16-bit mono make three frames and one byte over. The builder still pads the
  // chunk to 8, so only the part frame is wrong.
  const Bytes halfFrame = WaveBuilder().Format(1, 8000, 16).Chunk("data", Bytes(7, 0)).Image();
  EXPECT_FALSE(toolkit::ReadWave(halfFrame).has_value());
}

}  // namespace
