// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the protocol readers: lines made of the protocols' own words, moves and numbers, cut
// and sprinkled with stray bytes. Every GTP line gets one answer, "=" or "?" and an empty line
// after it, and every NBoard line lines of the protocol's own; the sanitizer build runs it too.
// A longer run for developers:
//   KANDRIX_PROTOCOL_FUZZ_LINES=1000000 build-asan/tests/protocol/kandrix_protocol_tests
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "protocol/gtp_session.h"
#include "protocol/nboard_session.h"
#include "tests/fuzz/split_mix.h"

namespace {

// Only the default: the two floors at the end of the test are fractions of the count really run,
// so they keep their meaning in a longer run.
constexpr std::uint64_t kLines = 20000;

// The size is spelled out, so keep it in step with the list. One word too many does not compile,
// but one too few leaves an empty word at the end that is picked like the others.
constexpr std::array<std::string_view, 34> kWords{"play",
                                                  "genmove",
                                                  "undo",
                                                  "clear_board",
                                                  "boardsize",
                                                  "showboard",
                                                  "final_score",
                                                  "komi",
                                                  "known_command",
                                                  "list_commands",
                                                  "name",
                                                  "version",
                                                  "protocol_version",
                                                  "kandrix-level",
                                                  "black",
                                                  "white",
                                                  "b",
                                                  "w",
                                                  "pass",
                                                  "PA",
                                                  "f5",
                                                  "d6",
                                                  "c3",
                                                  "h8",
                                                  "a1",
                                                  "8",
                                                  "1",
                                                  "-3.5",
                                                  "#",
                                                  "nboard",
                                                  "set",
                                                  "game",
                                                  "depth",
                                                  "hint"};
// Some of these hold blanks, so one pick can be several words to a reader. Of the two game texts
// the first is closed with ";)" and the second breaks off inside its board.
constexpr std::array<std::string_view, 6> kNboardWords{
    "go", "move", "ping", "(;GM[Othello]B[f5];)", "(;GM[Othello]BO[8 ", "/1.5/2"};

// Each line follows from the seed and the draws before it. A word added to the lists or a draw
// added to Next() therefore changes the later lines too.
class Lines {
 public:
  explicit Lines(std::uint64_t seed) : random_(seed) {}

  std::string Next() {
    std::string line;
    // With no words drawn the line stays empty, which the two steps below have to allow for.
    for (int n = random_.Between(0, 5); n > 0; --n) {
      if (!line.empty()) line += random_.Chance(90) ? " " : "\t";
      line += random_.Chance(80)
                  ? kWords[std::size_t(random_.Below(int(kWords.size())))]
                  : kNboardWords[std::size_t(random_.Below(int(kNboardWords.size())))];
    }
    // An empty line has no byte to replace. The new byte may be any of the 256, a line break or a
    // zero byte included, so the text given to a session is not always a single clean line.
    if (random_.Chance(20) && !line.empty()) {
      line[std::size_t(random_.Below(int(line.size())))] = char(random_.Below(256));
    }
    // The + 1 lets the whole line survive and keeps the bound at 1 for an empty line; resize can
    // only shorten here.
    if (random_.Chance(10)) line.resize(std::size_t(random_.Below(int(line.size()) + 1)));
    return line;
  }

 private:
  fuzz::SplitMix random_;
};

// A setting that is no number reads as 0. Then no line is run and the floors at the end, 0 > 0,
// fail, so a mistyped setting does not pass as a good run.
std::uint64_t LinesToRun() {
  const char* setting = std::getenv("KANDRIX_PROTOCOL_FUZZ_LINES");
  return setting ? std::strtoull(setting, nullptr, 10) : kLines;
}

// The cast matters where char is signed: a byte such as 0xE9 would be negative there and count as
// a control character. Bytes from 0x80 up are let through.
bool Printable(std::string_view text) {
  for (const char c : text) {
    if (c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) return false;
  }
  return true;
}

TEST(ProtocolFuzz, EveryGtpLineIsAnsweredOnceAndEveryNboardLineInTheProtocolsWords) {
  // Both sessions live through the whole run, so a line meets whatever state the earlier ones
  // left. The line printed on a failure may not be enough to repeat it alone.
  Lines lines(1);
  protocol::GtpSession gtp(1, "1.0.0");
  protocol::NboardSession nboard(1);
  std::uint64_t accepted = 0, refused = 0;
  for (std::uint64_t n = 0; n < LinesToRun(); ++n) {
    const std::string line = lines.Next();
    const std::string answer = gtp.Answer(line);
    // An empty answer is allowed and counts as neither accepted nor refused.
    if (!answer.empty()) {
      ASSERT_TRUE(answer[0] == '=' || answer[0] == '?') << line;
      ASSERT_TRUE(answer.ends_with("\n\n")) << line;
      // The first empty line must be the one that ends the answer. "=\n\n" has it at 1, which is 3
      // - 2; two answers run together, "=\n\n=\n\n", have it at 1 where 4 is wanted, and fail.
      ASSERT_EQ(answer.find("\n\n"), answer.size() - 2) << "one answer for " << line;
      ASSERT_TRUE(Printable(answer)) << line;
      (answer[0] == '=' ? accepted : refused) += 1;
    }
    const std::string said = nboard.Answer(line);
    ASSERT_TRUE(Printable(said)) << line;
    // Steps to the character after each line break. The view runs on to the end of the whole text,
    // which does no harm as only its front is compared; an empty line in between would match none
    // of the words.
    for (std::size_t at = 0; at < said.size(); at = said.find('\n', at) + 1) {
      const std::string_view shown = std::string_view(said).substr(at);
      ASSERT_TRUE(shown.starts_with("status") || shown.starts_with("set myname") ||
                  shown.starts_with("pong") || shown.starts_with("search ") ||
                  shown.starts_with("=== ") || shown.starts_with("learned"))
          << line << ": " << said;
    }
  }
  // Without these floors the test could pass on lines that are all refused or all ignored. For
  // 20000 lines they ask for more than 1000 accepted and more than 4000 refused.
  EXPECT_GT(accepted, LinesToRun() / 20);
  EXPECT_GT(refused, LinesToRun() / 5);
}

}  // namespace
