// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace toolkit {

// The sound of a RIFF WAVE image: linear PCM, 8-bit unsigned or 16-bit signed little-endian
// samples, interleaved when there is more than one channel.
struct Wave {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::span<const std::uint8_t> samples;  // whole frames, inside the image they were read from
};

// Reads the format and the samples of a WAVE image where they lie. Chunks other than the
// format and the data are skipped. Gives nothing for an image that is truncated, malformed or
// in a format other than the one described above.
std::optional<Wave> ReadWave(std::span<const std::uint8_t> image);

}  // namespace toolkit
