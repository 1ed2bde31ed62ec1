// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/wave.h"

#include <cstddef>
#include <string_view>

namespace toolkit {

namespace {

constexpr std::size_t kChunkHeaderSize = 8;  // four-letter tag and 32-bit body size
constexpr std::size_t kRiffHeaderSize = 12;  // "RIFF", size, "WAVE"
constexpr std::size_t kPcmFormatSize = 16;   // the fields of a PCM format chunk
constexpr std::uint16_t kPcmFormatTag = 1;
constexpr std::uint32_t kMaxSampleRate = 384000;

std::uint16_t Le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t(Le16(bytes, at)) | std::uint32_t(Le16(bytes, at + 2)) << 16;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4) == tag;
}

struct Chunks {
  std::optional<std::span<const std::uint8_t>> format;  // the first of each kind counts
  std::optional<std::span<const std::uint8_t>> data;
};

// Walks the chunks after the RIFF header; every chunk must lie wholly inside the image, and
// a chunk of odd size is followed by a pad byte.
std::optional<Chunks> FindChunks(std::span<const std::uint8_t> image) {
  if (image.size() < kRiffHeaderSize || !HasTag(image, 0, "RIFF") || !HasTag(image, 8, "WAVE"))
    return std::nullopt;
  const std::uint64_t riffSize = Le32(image, 4);
  if (riffSize < 4 || riffSize > image.size() - 8) return std::nullopt;
  const std::size_t end = std::size_t(8 + riffSize);

  Chunks chunks;
  std::size_t at = kRiffHeaderSize;
  while (at < end) {
    if (end - at < kChunkHeaderSize) return std::nullopt;  // bytes left over that form no chunk
    const std::uint64_t size = Le32(image, at + 4);
    if (size > end - at - kChunkHeaderSize) return std::nullopt;
    const auto body = image.subspan(at + kChunkHeaderSize, std::size_t(size));
    if (HasTag(image, at, "fmt ") && !chunks.format) chunks.format = body;
    if (HasTag(image, at, "data") && !chunks.data) chunks.data = body;
    at += kChunkHeaderSize + std::size_t(size) + std::size_t(size & 1);
  }
  if (!chunks.format || !chunks.data) return std::nullopt;
  return chunks;
}

// Linear PCM, one or two channels of 8 or 16 bits, with consistent frame size and byte rate.
std::optional<Wave> ReadPcmFormat(std::span<const std::uint8_t> format) {
  if (format.size() < kPcmFormatSize || Le16(format, 0) != kPcmFormatTag) return std::nullopt;
  const std::uint16_t channels = Le16(format, 2);
  const std::uint32_t sampleRate = Le32(format, 4);
  const std::uint32_t byteRate = Le32(format, 8);
  const std::uint16_t blockAlign = Le16(format, 12);
  const std::uint16_t bitsPerSample = Le16(format, 14);
  if (channels < 1 || channels > 2) return std::nullopt;
  if (bitsPerSample != 8 && bitsPerSample != 16) return std::nullopt;
  if (sampleRate < 1 || sampleRate > kMaxSampleRate) return std::nullopt;
  if (blockAlign != channels * bitsPerSample / 8) return std::nullopt;
  if (byteRate != std::uint64_t(sampleRate) * blockAlign) return std::nullopt;
  return Wave{int(sampleRate), int(channels), int(bitsPerSample), {}};
}

}  // namespace

std::optional<Wave> ReadWave(std::span<const std::uint8_t> image) {
  const auto chunks = FindChunks(image);
  if (!chunks) return std::nullopt;
  auto wave = ReadPcmFormat(*chunks->format);
  if (!wave) return std::nullopt;
  const std::size_t frameSize = std::size_t(wave->channels * wave->bitsPerSample / 8);
  if (chunks->data->size() % frameSize != 0) return std::nullopt;
  wave->samples = *chunks->data;
  return wave;
}

}  // namespace toolkit
