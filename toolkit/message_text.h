// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

// The most characters a message shows, on standard error or across the window.
constexpr std::size_t kMessageLimit = 120;

// Text for a message of one line, such as one naming a file as it was given: UTF-8 characters
// stay as they are, every control character is shown escaped (\n, \t, \x1b) and so is every
// byte that is not UTF-8 (\xff); text longer than limit characters is cut, ending in "...".
std::string OneLineMessage(std::string_view text, std::size_t limit = kMessageLimit);

}  // namespace toolkit
