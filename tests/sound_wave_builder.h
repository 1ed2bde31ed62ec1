// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Little helpers that put WAVE images together byte by byte, for the sound tests.
namespace test_wave {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& bytes, std::size_t at, unsigned value) {
  bytes[at] = std::uint8_t(value);
  bytes[at + 1] = std::uint8_t(value >> 8);
}

inline void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, value & 0xFFFF);
  Put16(bytes, at + 2, value >> 16);
}

inline void Append(Bytes& bytes, const std::string& text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

inline void Append32(Bytes& bytes, std::uint32_t value) {
  bytes.resize(bytes.size() + 4);
  Put32(bytes, bytes.size() - 4, value);
}

// A WAVE image put together chunk by chunk; odd chunks get their pad byte unless told not to.
class WaveBuilder {
 public:
  WaveBuilder& Chunk(const std::string& tag, const Bytes& body, bool pad = true) {
    Append(body_, tag);
    Append32(body_, std::uint32_t(body.size()));
    body_.insert(body_.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) body_.push_back(0);
    return *this;
  }
  WaveBuilder& Format(unsigned channels, unsigned rate, unsigned bits) {
    Bytes format(16);
    Put16(format, 0, 1);
    Put16(format, 2, channels);
    Put32(format, 4, rate);
    Put32(format, 8, rate * channels * bits / 8);
    Put16(format, 12, channels * bits / 8);
    Put16(format, 14, bits);
    return Chunk("fmt ", format);
  }
  // The twelve-byte RIFF header, "RIFF", the size of what follows, "WAVE", then the chunks.
  // Written into an image of its final size: growing an empty vector by an insert here makes
  // GCC 12 at -O3 report a false buffer overflow.
  Bytes Image() const {
    constexpr std::size_t kHeader = 12;
    Bytes image(kHeader + body_.size());
    std::copy_n("RIFF", 4, image.begin());
    Put32(image, 4, std::uint32_t(body_.size() + 4));
    std::copy_n("WAVE", 4, image.begin() + 8);
    std::copy(body_.begin(), body_.end(), image.begin() + kHeader);
    return image;
  }

 private:
  Bytes body_;
};

}  // namespace test_wave
