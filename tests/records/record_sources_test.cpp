// SPDX-License-Identifier: GPL-3.0-or-later
// Records as other Othello programs, the game server and game sites write them, made by hand
// after their published forms: each is read as the position and turns it holds, or refused with
// a message that says why.
#include <gtest/gtest.h>

#include <string>

#include "game/ggf_values.h"
#include "game/record.h"
#include "game/replay.h"

namespace {

// Feeds hand-made record texts to ReadRecord and compares what comes back with the start, the
// turns and the number of further games written beside each text. Game() wraps the moves under
// test in a server-style GGF record, and the boards it fills in double as the expected starts,
// because BoardValue writes a start in the same form. One table holds texts that must be read, the
// other texts that must fail with exactly the message given. Each row has a label, printed when
// its check fails.
const std::string kStandard =
    "8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *";
// 18 discs, black to move: the start of a random game of 18 discs.
const std::string kEighteen =
    "8 -------- --*O---- -OOO---- -O*O*O-- -**O**-- --*OO--- -------- -------- *";
// A string of its own, joined at run time: a hex escape runs on through the hex digits after it,
// so "\xBF" written straight before "f5d6c3" in one literal would swallow the move.
const std::string kBom = "\xEF\xBB\xBF";

// The moves go in as raw property text, so a row can slip C[...], KM[...] or an unknown XY[z] in
// between them. A row whose moves start from the standard position must pass kStandard, or they
// are played on the 18-disc board.
std::string Game(const std::string& type, const std::string& moves,
                 const std::string& board = kEighteen) {
  return "(;GM[Othello]PC[GGS/os]DT[2004.02.15_21:01:44.GMT]PB[alpha]PW[beta]RB[1988.12]"
         "RW[2011.40]TI[05:00//02:00]TY[" +
         type + "]RE[?]BO[" + board + "]" + moves + ";)";
}

struct Source {
  const char* what;
  std::string text;
  std::string start;  // the board the game starts from, as the server writes it
  std::string turns;  // the turns read, passes included
  // Games in the text after the one that is read. The archive file of many lines holds 1 + 1 + 2
  // games, so 3 are left once the first is taken.
  std::size_t laterGames = 0;
};

std::string TurnsOf(const GameRecord& record) {
  std::string text;
  // The space goes before each name but the first, so a record without turns gives "", which the
  // rows that hold only a board expect.
  for (const PlayedMove& move : record.moves) text += (text.empty() ? "" : " ") + MoveName(move);
  return text;
}

TEST(RecordSources, EachIsReadAsThePositionAndTurnsItHolds) {
  const std::string synchro = Game("s8r18", "B[e3//1.02]");
  // Same type and start as its twin but another move, f6 against e3, so turns taken from the wrong
  // game of the pair would show.
  const std::string synchroTwin = Game("s8r18", "B[f6/0.50/3.1]");
  // Expected turns are in lower case whatever the text used: "1.F5" must come out as f5. The
  // problem line draws black as X where kEighteen has *, and its scored squares are no turns, so
  // its turns stay empty.
  const Source sources[] = {
      {"synchro, two games in one file", synchro + "\n" + synchroTwin, kEighteen, "e3", 1},
      {"synchro from the standard start", Game("s8", "B[f5]W[d6]", kStandard), kStandard, "f5 d6"},
      {"type 0, size from the board", Game("0", "B[c7]", kEighteen), kEighteen, "c7"},
      {"archive line of one game", "1 " + Game("8", "B[f5]W[f6]", kStandard), kStandard, "f5 f6"},
      {"archive line of a synchro pair", "2 " + synchro + synchroTwin, kEighteen, "e3", 1},
      {"archive file of many lines",
       "1 " + Game("8", "B[d3]", kStandard) + "\n1 " + Game("8", "B[c4]", kStandard) + "\n2 " +
           synchro + synchroTwin + "\n",
       kStandard, "d3", 3},
      {"byte-order mark before GGF", kBom + Game("8", "B[f5]", kStandard), kStandard, "f5"},
      {"byte-order mark before a move list", kBom + "f5d6c3", kStandard, "f5 d6 c3"},
      {"a comment of another program", Game("8", "C[best opening move]B[f5]C[book]", kStandard),
       kStandard, "f5"},
      {"properties Kandrix does not write", Game("8k", "KM[+2.5]B[f5]XY[z]W[d6]", kStandard),
       kStandard, "f5 d6"},
      {"numbered transcript with a pass", "1. c4 c3 2. c2 b2 3. e6 c1 4. a1 a3 5. -- f6 6. d3",
       kStandard, "c4 c3 c2 b2 e6 c1 a1 a3 pass f6 d3"},
      {"numbered transcript, white's move first", "1. f5 1... f6 2. e6 2... f4", kStandard,
       "f5 f6 e6 f4"},
      {"numbered lines, a number a move", " 1.F5  2.D6  3.C3\n 4.D3  5.C4  6.F4\n", kStandard,
       "f5 d6 c3 d3 c4 f4"},
      {"problem line with scores",
       "-------- --XO---- -OOO---- -OXOXO-- -XXOXX-- --XOO--- -------- -------- X; E3:+2; "
       "F6:0; A3:-4;",
       kEighteen, ""},
      {"server board string, white to move",
       "8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- O",
       "8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- O", ""},
      {"a game over several lines", "f5d6c3d3\nc4f4c5b3\n", kStandard, "f5 d6 c3 d3 c4 f4 c5 b3"},
  };
  for (const Source& source : sources) {
    const Result<GameRecord> read = ReadRecord(source.text);
    // ASSERT leaves the test here, since the checks below look into the record and need one to be
    // there.
    ASSERT_TRUE(read) << source.what << ": " << read.Error();
    EXPECT_EQ(BoardValue(read->start), source.start) << source.what;
    EXPECT_EQ(TurnsOf(*read), source.turns) << source.what;
    EXPECT_EQ(read->laterGames, source.laterGames) << source.what;
  }
}

TEST(RecordSources, EachOfTheseIsRefusedSayingWhy) {
  const struct {
    const char* what;
    std::string text;
    // Compared whole, so a change to a refusal's wording has to be made here too.
    std::string message;
  } refused[] = {
      {"anti-Othello", Game("8a", "B[f5]", kStandard),
       "GGF: TY \"8a\" is anti-Othello, where the fewest discs win, which is not played here"},
      {"10 x 10 synchro", "(;GM[Othello]TY[s10]B[f5];)",
       "GGF: only 8 x 8 games are read, not TY \"s10\""},
      {"two move lists, one a line", "f5d6c3d3c4f4c5b3\nf5f6e6f4e3c5c4\n",
       "two games were given: read one at a time"},
      {"two numbered transcripts", "1. f5 d6 2. c3 d3\n1. f5 f6 2. e6 f4",
       "two games were given: read one at a time"},
      {"problem line with a bad score",
       "-------- --XO---- -OOO---- -OXOXO-- -XXOXX-- --XOO--- -------- -------- X; C1:x;",
       "problem: \"C1:x\" is no square with its score"},
      {"server board of another size", "10 ---------- *",
       "board: the server's board holds no 8 x 8 board and side to move"},
  };
  for (const auto& bad : refused) {
    const Result<GameRecord> read = ReadRecord(bad.text);
    // A text wrongly accepted ends the test here, so Error() is asked only of a result that
    // failed.
    ASSERT_FALSE(read) << bad.what;
    EXPECT_EQ(read.Error(), bad.message) << bad.what;
  }
}

}  // namespace
