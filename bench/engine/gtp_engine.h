// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Another Reversi program run as a child process and spoken to over GTP (the Go Text Protocol):
// a command a line, each answer "= text" or "? error" ended by an empty line.
class GtpEngine {
 public:
  explicit GtpEngine(const std::vector<std::string>& command);
  ~GtpEngine();
  GtpEngine(const GtpEngine&) = delete;
  GtpEngine& operator=(const GtpEngine&) = delete;

  // Sends one command and returns the answer's text after "= "; an error answer, or the
  // program ending, throws with the command and what came back.
  std::string Ask(const std::string& command);

 private:
  int pid_ = -1;
  std::FILE* to_ = nullptr;
  std::FILE* from_ = nullptr;
};
