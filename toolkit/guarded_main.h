// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string_view>

namespace toolkit {

// Runs a program's body and returns its exit code. Whatever escapes the body, running out of
// memory included, is said in one line on stderr, "PROGRAM: reason", and gives exit code 1.
int RunGuarded(std::string_view program, const std::function<int()>& body) noexcept;

}  // namespace toolkit
