// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzing the record readers: texts made from real records, Kandrix's and other programs', cut,
// spliced and sprinkled with stray bytes and the pieces of every form read, and pure noise. Every
// text is either read as a game that replays and writes back as itself, or refused with a short
// printable message. The sanitizer build runs it too; a longer run for developers:
//   KANDRIX_RECORD_FUZZ_TEXTS=2000000 build-asan/tests/records/kandrix_records_tests
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/record.h"
#include "tests/records/random_games.h"

namespace {

constexpr std::uint64_t kTexts = 10000;
constexpr std::size_t kLongestMessage = 120;

constexpr std::array<std::string_view, 30> kPieces{
    "(;",         ";)",     "GM[Othello]", "BO[8 ",        "B[",        "W[",       "]",
    "C[best ",    " loss ", " exact",      "PA",           "pass",      "\\",       " X",
    "O",          "-",      "2 ",          "\xEF\xBB\xBF", "TY[s8r18]", "KM[+2.5]", "/-3 f4 search",
    "//1.5",      "--",     "1. ",         "12... ",       "; G8:+18",  "8 ",       "\n",
    "RE[+8.500]", "TY[8a]"};

constexpr int kSeedGames = 200;

class Texts {
 public:
  explicit Texts(std::uint64_t seed) : random_(seed) {
    for (int game = 1; game <= kSeedGames; ++game) {
      const GameRecord record = random_games::RandomGame(std::uint64_t(game));
      seeds_.push_back(GgfText(record));
      seeds_.push_back(MoveListText(record));
      seeds_.push_back(CopyText(record));
    }
    // Records of other programs and sites, whose tags and notes are kept when written back.
    seeds_.push_back(
        "1 (;GM[Othello]PC[GGS/os]DT[2004.02.15_21:01:44.GMT]PB[a]PW[b]RB[1988.12]TY[s8r18]"
        "KM[+2.5]RE[?]BO[8 -------- --*O---- -OOO---- -O*O*O-- -**O**-- --*OO--- -------- "
        "-------- *]B[e3//1.02]C[remark]W[d3/0.50/3.1];)(;GM[Othello]B[f5];)");
    seeds_.push_back("1. c4 c3 2. c2 b2 3. e6 c1 4. a1 a3 5. -- f6 6. d3");
    seeds_.push_back(
        "-------- --XO---- -OOO---- -OXOXO-- -XXOXX-- --XOO--- -------- -------- X; E3:+2; "
        "F6:0;");
    seeds_.push_back("8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- O");
  }

  std::string Next() {
    std::string text = Seed();
    for (int n = random_.Between(0, 4); n > 0; --n) Mutate(text);
    return text;
  }

 private:
  // A real record in one of the three forms, or noise.
  std::string Seed() {
    if (random_.Chance(80)) return seeds_[std::size_t(random_.Below(int(seeds_.size())))];
    std::string noise;
    for (int n = random_.Between(0, 80); n > 0; --n) noise += char(random_.Below(256));
    return noise;
  }

  void Mutate(std::string& text) {
    const std::size_t at = text.empty() ? 0 : std::size_t(random_.Below(int(text.size())));
    switch (random_.Below(5)) {
      case 0:
        if (!text.empty()) text[at] = char(random_.Below(256));
        break;
      case 1:
        text.erase(at, std::size_t(random_.Between(1, 8)));
        break;
      case 2:
        text.insert(at, kPieces[std::size_t(random_.Below(int(kPieces.size())))]);
        break;
      case 3:
        text.insert(at, text.substr(at, std::size_t(random_.Between(1, 12))));
        break;
      default:
        text.resize(at);
    }
  }

  fuzz::SplitMix random_;
  std::vector<std::string> seeds_;
};

std::uint64_t TextsToRun() {
  const char* setting = std::getenv("KANDRIX_RECORD_FUZZ_TEXTS");
  return setting ? std::strtoull(setting, nullptr, 10) : kTexts;
}

TEST(RecordFuzz, EveryTextIsReadAsAGameOrRefusedWithAShortMessage) {
  Texts texts(1);
  std::uint64_t read = 0, refused = 0;
  for (std::uint64_t n = 0; n < TextsToRun(); ++n) {
    const std::string text = texts.Next();
    const Result<GameRecord> record = ReadRecord(text);
    if (!record) {
      const std::string message = record.Error();
      ASSERT_FALSE(message.empty()) << text;
      ASSERT_LE(message.size(), kLongestMessage) << message;
      ASSERT_TRUE(std::all_of(message.begin(), message.end(), [](char c) {
        return c >= 0x20 && c < 0x7f;
      })) << message;
      ++refused;
      continue;
    }
    ++read;
    GameRecord written = *record;
    written.laterGames = 0;  // GGF of one game holds no others
    const Result<GameRecord> again = ReadGgf(GgfText(written));
    ASSERT_TRUE(again) << again.Error() << "\n" << text;
    ASSERT_EQ(*again, written) << text << "\n" << GgfText(written) << "\n" << GgfText(*again);
  }
  EXPECT_GT(read, TextsToRun() / 10);
  EXPECT_GT(refused, TextsToRun() / 10);
}

}  // namespace
