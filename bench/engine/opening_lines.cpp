// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/engine/opening_lines.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/engine.h"

// Turns move names into square numbers from 0 to 63, and an openings file into lists of them.
// Ranks count in eights: "f5" is file 5 and rank 4, so 4 * 8 + 5 = 37.
int SquareOfName(const std::string& name) {
  if (name.size() != 2) return engine::kPass;
  const int file = std::tolower(name[0]) - 'a';
  const int rank = name[1] - '1';
  if (file < 0 || file > 7 || rank < 0 || rank > 7) return engine::kPass;
  return rank * 8 + file;
}

std::vector<std::vector<int>> ReadOpenings(const std::string& path, const char* tool) {
  std::vector<std::vector<int>> openings;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<int> moves;
    for (std::string word; words >> word;) moves.push_back(SquareOfName(word));
    openings.push_back(moves);
  }
  // A file that cannot be opened yields no lines, so it ends here too.
  if (openings.empty()) std::fprintf(stderr, "%s: no openings in %s\n", tool, path.c_str());
  return openings;
}
