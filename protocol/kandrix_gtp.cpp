// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-gtp: Kandrix's engine for other programs, over GTP on standard input and output, or
// over the NBoard protocol with --nboard.
//   kandrix-gtp [--level N] [--nboard]
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "protocol/gtp_session.h"
#include "protocol/nboard_session.h"

namespace {

constexpr int kDefaultLevel = 3;
constexpr std::string_view kUsage =
    "usage: kandrix-gtp [--level N] [--nboard]\n"
    "Plays Reversi over GTP on standard input and output, or over the NBoard protocol;\n"
    "--level N is the strength from 1 to 6 (3 unless given).\n";

struct Options {
  int level = kDefaultLevel;
  bool nboard = false;
};

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--nboard") {
      options.nboard = true;
    } else if (option == "--level" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      if (value.size() != 1 || value[0] < '0' + engine::kMinLevel ||
          value[0] > '0' + engine::kMaxLevel) {
        return false;
      }
      options.level = value[0] - '0';
    } else {
      return false;
    }
  }
  return true;
}

// Answers each line at once, until quit or the end of the input.
template <class Session>
int Serve(Session& session) {
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << session.Answer(line) << std::flush;
    if constexpr (requires { session.Done(); }) {
      if (session.Done()) break;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (argc == 2 && (std::string_view(argv[1]) == "--help")) {
    std::cout << kUsage;
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "kandrix-gtp " KANDRIX_VERSION "\n";
    return 0;
  }
  if (!ReadOptions(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  if (options.nboard) {
    protocol::NboardSession session(options.level);
    return Serve(session);
  }
  protocol::GtpSession session(options.level, KANDRIX_VERSION);
  return Serve(session);
}
