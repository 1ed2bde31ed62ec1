// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// One clip of the program's own read-only data: a complete RIFF WAVE image under its stored
// (upper-case) name.
struct ClipEntry {
  std::string_view name;
  std::span<const std::uint8_t> bytes;
};

// Every clip built into the program (generated from sound/clips/*.wav at build time).
std::span<const ClipEntry> ClipTable();

// The bytes of the clip stored under name, compared without regard to case; empty when there
// is none. They stay valid for the whole run and are never copied.
std::span<const std::uint8_t> FindClip(std::string_view name);
