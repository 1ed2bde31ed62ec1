// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/clip_table.h"
#include "tests/fuzz/split_mix.h"
#include "tests/sound_wave_builder.h"
#include "toolkit/wave.h"

namespace {

using test_wave::Bytes;
using test_wave::Put32;

constexpr int kMutantsPerClip = 3000;
constexpr std::size_t kChunkHeaderSize = 8;

// Sizes a broken writer or an attacker would put in a size field.
constexpr std::array<std::uint32_t, 10> kOddSizes{0,  1,  2,          3,          15,
                                                  16, 17, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

// Where the size fields of a clip lie: the RIFF size, then each chunk's.
std::vector<std::size_t> SizeFields(const Bytes& clip) {
  std::vector<std::size_t> fields{4};
  for (std::size_t at = 12; at + kChunkHeaderSize <= clip.size();) {
    fields.push_back(at + 4);
    const std::uint32_t size =
        clip[at + 4] | clip[at + 5] << 8 | clip[at + 6] << 16 | std::uint32_t(clip[at + 7]) << 24;
    at += kChunkHeaderSize + size + (size & 1);
  }
  return fields;
}

std::uint32_t SizeFor(fuzz::SplitMix& random, const Bytes& image) {
  if (random.Chance(40)) return kOddSizes[std::size_t(random.Below(int(kOddSizes.size())))];
  return std::uint32_t(int(image.size()) + random.Between(-16, 16));
}

// One random change of the kinds a damaged or hostile file shows.
void Mutate(fuzz::SplitMix& random, Bytes& image, const std::vector<std::size_t>& sizeFields) {
  if (image.empty()) return image.push_back(std::uint8_t(random.Below(256)));
  const std::size_t at = std::size_t(random.Below(int(image.size())));
  switch (random.Below(6)) {
    case 0:
      image[at] ^= std::uint8_t(1u << random.Below(8));
      break;
    case 1:
      image[at] = std::uint8_t(random.Chance(50) ? random.Below(256) : 0xFF * random.Below(2));
      break;
    case 2:
      image.resize(at);
      break;
    case 3: {
      const std::size_t field = sizeFields[std::size_t(random.Below(int(sizeFields.size())))];
      if (field + 4 <= image.size()) Put32(image, field, SizeFor(random, image));
      break;
    }
    case 4:
      image.insert(image.begin() + std::ptrdiff_t(at), std::size_t(random.Between(1, 9)),
                   std::uint8_t(random.Below(256)));
      break;
    default:
      image.erase(image.begin() + std::ptrdiff_t(at),
                  image.begin() + std::ptrdiff_t(std::min(image.size(), at + 9)));
  }
}

// What a wave read from an image must be, whatever the image held.
void ExpectSound(const toolkit::Wave& wave, const Bytes& image, const std::string& what) {
  EXPECT_TRUE(wave.channels == 1 || wave.channels == 2) << what;
  EXPECT_TRUE(wave.bitsPerSample == 8 || wave.bitsPerSample == 16) << what;
  EXPECT_GE(wave.sampleRate, 1) << what;
  const std::uint8_t* begin = image.data();
  EXPECT_GE(wave.samples.data(), begin) << what;
  EXPECT_LE(wave.samples.data() + wave.samples.size(), begin + image.size()) << what;
  EXPECT_EQ(wave.samples.size() % std::size_t(wave.channels * wave.bitsPerSample / 8), 0u) << what;
}

// Damaged copies of the seven clips, each in a buffer of its exact size so that the
// sanitizers see any read past its end, are read or refused, never misread.
TEST(SoundWaveMutation, DamagedClipsAreRefusedOrReadWithinTheirBytes) {
  std::uint64_t seed = 0;
  for (const ClipEntry& clip : ClipTable()) {
    const Bytes original(clip.bytes.begin(), clip.bytes.end());
    const std::vector<std::size_t> sizeFields = SizeFields(original);
    fuzz::SplitMix random(++seed);
    int read = 0;
    for (int mutant = 0; mutant < kMutantsPerClip; ++mutant) {
      Bytes image = original;
      for (int n = random.Between(1, 4); n > 0; --n) Mutate(random, image, sizeFields);
      image.shrink_to_fit();
      const auto wave = toolkit::ReadWave(image);
      if (!wave) continue;
      ++read;
      ASSERT_NO_FATAL_FAILURE(
          ExpectSound(*wave, image, std::string(clip.name) + " mutant " + std::to_string(mutant)));
    }
    // Damage to the sound itself leaves a readable clip, so both outcomes are exercised.
    EXPECT_GT(read, 0) << clip.name;
    EXPECT_LT(read, kMutantsPerClip) << clip.name;
  }
}

}  // namespace
