// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/weights.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Turns evaluation weights into the bytes of a weights file and back. WeightsBytes writes header,
// weights and checksum in order; ParseWeights checks the same parts before it reads a single
// weight, and ReadWeightsFile feeds it a file's contents. Failures come back as a message in
// LoadedWeights with the values emptied, not as exceptions of their own.
constexpr std::array<unsigned char, 8> kMagic{'K', 'X', 'W', 'E', 'I', 'G', 'H', 'T'};
// The magic's 8 bytes and three 4-byte numbers: 20 bytes.
constexpr std::size_t kHeaderBytes = kMagic.size() + 3 * 4;
constexpr std::size_t kWeightBytes = std::size_t{kPhases} * kPhaseWeights * 2;
constexpr std::size_t kChecksumBytes = 8;
constexpr std::size_t kFileBytes = kHeaderBytes + kWeightBytes + kChecksumBytes;

std::uint64_t Fnv1a(std::span<const unsigned char> bytes) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3ULL;
  return hash;
}

void PutLittleEndian(std::vector<unsigned char>& out, std::uint64_t value, int bytes) {
  // Low byte first, whatever the machine's own order: 0x0102 in two bytes becomes 02 01.
  for (int i = 0; i < bytes; ++i) out.push_back((unsigned char)(value >> (8 * i)));
}
std::uint64_t GetLittleEndian(const unsigned char* in, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | in[i];
  return value;
}

}  // namespace

std::vector<unsigned char> WeightsBytes(const EvaluationWeights& weights) {
  std::vector<unsigned char> out(kMagic.begin(), kMagic.end());
  out.reserve(kFileBytes);
  PutLittleEndian(out, kWeightsVersion, 4);
  PutLittleEndian(out, kPhases, 4);
  PutLittleEndian(out, kPhaseWeights, 4);
  for (const std::int16_t value : weights.values) PutLittleEndian(out, std::uint16_t(value), 2);
  // The hash is computed before its own bytes are appended, so it covers everything up to here.
  PutLittleEndian(out, Fnv1a(out), 8);
  return out;
}

LoadedWeights ParseWeights(std::span<const unsigned char> bytes) {
  LoadedWeights loaded;
  const auto fail = [&loaded](std::string error) {
    loaded.error = std::move(error);
    // A new EvaluationWeights holds a full set of zeros; clearing it keeps a failed load from
    // passing for real weights.
    loaded.weights.values.clear();
    return loaded;
  };
  // The size test comes first, as the magic and the header fields are read at fixed offsets.
  if (bytes.size() < kHeaderBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return fail("not a weights file (no KXWEIGHT magic)");
  }
  const unsigned char* header = bytes.data() + kMagic.size();
  if (const auto version = GetLittleEndian(header, 4); version != kWeightsVersion) {
    return fail("weights version " + std::to_string(version) + ", this program reads version " +
                std::to_string(kWeightsVersion));
  }
  if (GetLittleEndian(header + 4, 4) != kPhases ||
      GetLittleEndian(header + 8, 4) != kPhaseWeights) {
    return fail("weights of another shape (phases or weights per phase differ)");
  }
  // The exact size keeps the checksum and weight reads below within bounds. Testing it after
  // version and shape lets a file of another format get the more telling message.
  if (bytes.size() != kFileBytes) {
    return fail("weights file of " + std::to_string(bytes.size()) + " bytes, expected " +
                std::to_string(kFileBytes));
  }
  const std::size_t body = kFileBytes - kChecksumBytes;
  if (Fnv1a(bytes.first(body)) != GetLittleEndian(bytes.data() + body, 8)) {
    return fail("weights checksum does not match: the file is damaged");
  }
  for (std::size_t i = 0; i < loaded.weights.values.size(); ++i) {
    // Weight i starts at byte 20 + 2 * i; the bytes FE FF give 65534, which becomes -2.
    loaded.weights.values[i] =
        std::int16_t(std::uint16_t(GetLittleEndian(bytes.data() + kHeaderBytes + 2 * i, 2)));
  }
  return loaded;
}

LoadedWeights ReadWeightsFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LoadedWeights missing;
    missing.weights.values.clear();
    missing.error = "cannot open " + path + ": " + std::strerror(errno);
    return missing;
  }
  // An empty file yields no bytes and fails ParseWeights' first check.
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  LoadedWeights loaded = ParseWeights(bytes);
  if (!loaded.error.empty()) loaded.error = path + ": " + loaded.error;
  return loaded;
}

}  // namespace engine
