// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace toolkit {

// The code points of UTF-8 text. A malformed or truncated sequence, an overlong form, a
// surrogate or a value beyond U+10FFFF gives U+FFFD for its lead byte and decoding goes on.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace toolkit
