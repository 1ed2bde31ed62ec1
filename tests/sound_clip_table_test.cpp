// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <string>

#include "sound/clip_table.h"
#include "tests/game_fixture.h"
#include "toolkit/sound.h"
#include "toolkit/wave.h"

namespace {

// One name as the game asks for it and one as the table holds it, since lookup ignores case. The
// bytes count the whole image with its headers, the samples only the sound.
struct ClipFacts {
  const char* asked;
  const char* stored;
  std::size_t bytes;
  std::size_t samples;
};

// The size difference is the cost of the chunks around the samples. For the first clip 830 - 772 =
// 58, which is a RIFF header of 12, a format chunk of 26, a fact chunk of 12 and a data header of
// 8.
constexpr ClipFacts kClips[] = {
    {"Blackwave", "BLACKWAVE", 830, 772}, {"Whitewave", "WHITEWAVE", 550, 491},
    {"m0wave", "M0WAVE", 1730, 1672},     {"m1wave", "M1WAVE", 1730, 1672},
    {"m2wave", "M2WAVE", 614, 554},       {"win1wave", "WIN1WAVE", 14994, 14839},
    {"winwave", "WINWAVE", 10788, 10634},
};

// Lowest byte first: 0x40, 0x1F, 0, 0 gives 64 + 7936 = 8000. The top byte is widened to unsigned
// before its shift, since as an int it could reach the sign bit. All four bytes from at on must
// lie inside the span.
std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

// The bytes are promoted to int for the shift, so the result is narrowed back explicitly.
std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

std::string Tag(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

// The parameter is a copy, changed in place and returned. The characters pass through unsigned
// char because tolower is not defined for negative values.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

TEST(SoundClipTable, HoldsTheSevenClipsInTheirStoredNames) {
  // With the sizes equal and each listed name found below, the table has no room for an entry that
  // is not listed.
  ASSERT_EQ(ClipTable().size(), std::size(kClips));
  std::size_t total = 0;
  for (const ClipFacts& clip : kClips) {
    const auto entry =
        std::ranges::find(ClipTable(), std::string_view(clip.stored), &ClipEntry::name);
    // This stops the test before the end iterator would be dereferenced.
    ASSERT_NE(entry, ClipTable().end()) << clip.stored;
    EXPECT_EQ(entry->bytes.size(), clip.bytes) << clip.stored;
    total += entry->bytes.size();
  }
  EXPECT_EQ(total, 31236u);
}

TEST(SoundClipTable, FindsEachClipWhereItLiesWhateverTheCaseOfTheName) {
  for (const ClipFacts& clip : kClips) {
    const auto stored = FindClip(clip.stored);
    ASSERT_EQ(stored.size(), clip.bytes) << clip.stored;
    for (const std::string& name : {std::string(clip.asked), Lower(clip.stored)}) {
      // The addresses are compared, not just the bytes, so every spelling must lead to the same
      // stored image and not to a copy.
      EXPECT_EQ(FindClip(name).data(), stored.data()) << name;
      EXPECT_EQ(FindClip(name).size(), stored.size()) << name;
    }
  }
  // Names that are one letter short, one letter long or carry an extension must not match, so
  // lookup takes the whole name and no prefix.
  for (const char* unknown : {"", "BLACKWAV", "BLACKWAVEX", "blackwave.wav", "m3wave"})
    EXPECT_TRUE(FindClip(unknown).empty()) << unknown;
}

// Each clip is a RIFF WAVE image of 8-bit unsigned mono PCM at 8000 samples per second with
// an 18-byte format chunk, and, where it has one, a fact chunk that counts its samples.
TEST(SoundClipTable, EachClipIsEightBitMonoPcmOfItsLength) {
  for (const ClipFacts& clip : kClips) {
    SCOPED_TRACE(clip.stored);
    const auto bytes = FindClip(clip.stored);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF length leaves out its own tag and length field, eight bytes: 830 gives 822.
    EXPECT_EQ(Le32(bytes, 4), clip.bytes - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(Le32(bytes, 16), 18u);
    EXPECT_EQ(Le16(bytes, 20), 1);      // PCM
    EXPECT_EQ(Le16(bytes, 22), 1);      // mono
    EXPECT_EQ(Le32(bytes, 24), 8000u);  // samples per second
    EXPECT_EQ(Le32(bytes, 28), 8000u);  // bytes per second
    EXPECT_EQ(Le16(bytes, 32), 1);      // block alignment
    EXPECT_EQ(Le16(bytes, 34), 8);      // bits per sample
    EXPECT_EQ(Le16(bytes, 36), 0);      // extra format bytes
    // The format chunk starts at 12 and takes 8 + 18 bytes, so the next chunk is at 38. A fact
    // chunk has its count after its own eight-byte header, at 46.
    if (Tag(bytes, 38) == "fact") {
      EXPECT_EQ(Le32(bytes, 46), clip.samples);
    }
    const auto wave = toolkit::ReadWave(bytes);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->samples.size(), clip.samples);
  }
}

// What an ear would check first: each clip starts and ends on the midpoint (no click), never
// touches the rails (no clipping), and is loud enough to be heard.
TEST(SoundClipTable, EachClipSoundsCleanly) {
  for (const ClipFacts& clip : kClips) {
    SCOPED_TRACE(clip.stored);
    const auto samples = toolkit::ReadWave(FindClip(clip.stored))->samples;
    const auto [low, high] = std::ranges::minmax(samples);
    // The larger swing from the midpoint on either side: samples from 60 to 200 give max(68, 72) =
    // 72.
    const int peak = std::max(128 - low, high - 128);
    std::cout << clip.stored << ": samples " << int(low) << ".." << int(high) << ", peak " << peak
              << " of 127\n";
    EXPECT_EQ(samples.front(), 128);
    EXPECT_EQ(samples.back(), 128);
    EXPECT_GT(low, 0);
    EXPECT_LT(high, 255);
    EXPECT_GE(peak, 40);
  }
}

TEST(SoundClipTable, PassAndHintClipsLastAlikeButSoundDifferent) {
  const auto pass = toolkit::ReadWave(FindClip("M0WAVE"))->samples;
  const auto hint = toolkit::ReadWave(FindClip("M1WAVE"))->samples;
  // The count below reads the second clip as far as the first one goes, so the lengths must agree
  // before it runs.
  ASSERT_EQ(pass.size(), hint.size());
  // Adds up the comparisons, each true counting as 1: 5, 7, 9 against 5, 8, 9 gives 1.
  const auto differing = std::inner_product(pass.begin(), pass.end(), hint.begin(), 0,
                                            std::plus<>(), std::not_equal_to<>());
  EXPECT_GT(differing, int(pass.size()) / 2);
}

TEST(SoundCues, HandTheClipWhereItLiesWithTheModeAndMemoryFlag) {
  GameFixture game;
  game.form->PlayCue("winwave", toolkit::SND_SYNC);
  game.form->PlayCue("Blackwave", toolkit::SND_ASYNC);
  const auto& requests = game.backend.Audio().Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].label, "winwave");
  // The caller passes only the mode; PlayCue adds the memory flag, as the wave handed on is an
  // image in memory and not a file name.
  EXPECT_EQ(requests[0].flags, toolkit::SND_SYNC | toolkit::SND_MEMORY);
  EXPECT_EQ(requests[0].wave.data(), FindClip("WINWAVE").data());
  EXPECT_EQ(requests[0].wave.size(), 10788u);
  EXPECT_EQ(requests[1].flags, toolkit::SND_ASYNC | toolkit::SND_MEMORY);
  EXPECT_EQ(requests[1].wave.data(), FindClip("BLACKWAVE").data());
}

TEST(SoundCues, AnUnknownNamePlaysNothingAndTheCallerGoesOn) {
  GameFixture game;
  game.form->PlayCue("nosuchwave", toolkit::SND_SYNC);
  const auto& requests = game.backend.Audio().Requests();
  // An unknown name still leaves a request in the log, marked as not found, so a misspelt cue can
  // be noticed.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].label, "nosuchwave");
  EXPECT_FALSE(requests[0].found);
  game.Start();
  EXPECT_EQ(game.Cues(), (std::vector<std::string>{"nosuchwave", "win1wave"}));
}

TEST(SoundCues, DiscCueFollowsTheSideAndIgnoresAnyOther) {
  GameFixture game;
  // Three calls but two cues: the empty square is passed over without even a request in the log.
  for (const Disc side : {cvBlack, cvWhite, cvEmpty}) game.form->PlayDiscCue(side);
  EXPECT_EQ(game.Cues(), (std::vector<std::string>{"Blackwave", "Whitewave"}));
  for (const auto& request : game.backend.Audio().Requests()) {
    EXPECT_TRUE(request.found);
    EXPECT_EQ(request.flags, toolkit::SND_ASYNC | toolkit::SND_MEMORY);
  }
}

}  // namespace
