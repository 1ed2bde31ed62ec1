// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Squares are named alike here and in gtp-rhino: rows counted from the top, black starting on
// e4 and d5. The square of a name such as "f5", or kPass for anything else.
int SquareOfName(const std::string& name);

// The openings of a file, one a line of moves such as "f5 d6 c3"; lines starting with '#' are
// comments. A file without any is told on standard error, as the tool named.
std::vector<std::vector<int>> ReadOpenings(const std::string& path, const char* tool);
