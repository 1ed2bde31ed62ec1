// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/engine/gtp_engine.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

// Runs another program as a child process and talks to it in lock-step over two pipes. The
// constructor forks and keeps the parent's pipe ends as the streams to_ and from_. Ask writes one
// command and blocks until its answer is complete, and the destructor tells the child to quit and
// then waits for it.
GtpEngine::GtpEngine(const std::vector<std::string>& command) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    // The duplicates on standard input and output remain. A copy of toChild[1] left open here
    // would keep the child from seeing the end of its own input.
    for (const int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails; _exit does not flush the stdio buffers copied from the
    // parent, which could print its pending output twice.
    _exit(127);
  }
  close(toChild[0]);
  // With this write end still open in the parent, fgets in Ask would not see end of file after the
  // child ends.
  close(fromChild[1]);
  to_ = fdopen(toChild[1], "w");
  from_ = fdopen(fromChild[0], "r");
}

GtpEngine::~GtpEngine() {
  if (to_) {
    std::fputs("quit\n", to_);
    // Closed before the wait below, so a child that is still reading gets end of file.
    std::fclose(to_);
  }
  if (from_) std::fclose(from_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::string GtpEngine::Ask(const std::string& command) {
  std::fprintf(to_, "%s\n", command.c_str());
  // A stream on a pipe is fully buffered, so without the flush the command could stay here while
  // fgets waits for its answer.
  std::fflush(to_);
  std::string answer;
  char line[4096];
  // Skip blank lines before the answer, then read it up to the blank line that ends it.
  while (std::fgets(line, sizeof line, from_)) {
    const std::string text(line);
    if (text == "\n" && answer.empty()) continue;
    if (text == "\n") break;
    answer += text;
  }
  // An empty answer means the output ended before any text came.
  if (answer.size() < 1 || (answer[0] != '=' && answer[0] != '?')) {
    throw std::runtime_error("no answer to \"" + command + "\"");
  }
  if (answer[0] == '?') throw std::runtime_error("\"" + command + "\" refused: " + answer);
  answer.erase(0, 1);
  while (!answer.empty() && (answer.front() == ' ')) answer.erase(0, 1);
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == ' ')) answer.pop_back();
  return answer;
}
