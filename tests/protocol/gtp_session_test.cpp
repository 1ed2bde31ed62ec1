// SPDX-License-Identifier: GPL-3.0-or-later
// The engine over GTP and over the NBoard protocol: sessions as tables of what is sent and what
// comes back.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "protocol/gtp_session.h"
#include "protocol/nboard_session.h"

namespace {

struct Exchange {
  std::string sent;
  std::string answer;  // without the empty line that ends it
};

// The exchanges run in order on one session, so an answer depends on all the commands before it,
// and one wrong answer can make later ones fail too. The two line breaks added here end the
// answer's last line and make the empty line after it.
void ExpectGtp(protocol::GtpSession& session, const std::vector<Exchange>& exchanges) {
  for (const Exchange& exchange : exchanges) {
    EXPECT_EQ(session.Answer(exchange.sent), exchange.answer + "\n\n") << exchange.sent;
  }
}

// A number before a command is its id and comes back right after the = or ?, as in =7; a line with
// only a number is an id without a command. Colours may be whole words or one letter, squares in
// either case, and tabs, extra spaces and anything after # do not matter.
TEST(GtpSession, AGameOfCommandsAndEveryWrongOneAnsweredWithAReason) {
  protocol::GtpSession session(1, "1.0.0");
  // Refused commands leave the game as it was, so only f5 and d6 are played. Black's f5 turns e5,
  // making 4 to 1; White's d6 turns d5, making 3 to 3, hence the score 0. Two undos take both
  // back, the third finds nothing, and the board shown at the end is the starting one.
  ExpectGtp(session,
            {
                {"protocol_version", "= 2"},
                {"7 name", "=7 Kandrix"},
                {"version", "= 1.0.0"},
                {"known_command genmove", "= true"},
                {"known_command fly", "= false"},
                {"boardsize 10", "? unacceptable size: only 8 is played"},
                {"boardsize 8", "="},
                {"clear_board", "="},
                {"komi 0.5", "="},
                {"komi many", "? syntax error: komi is a number"},
                {"play black F5", "="},
                {"play white e3", "? illegal move: e3 is not a legal move for White"},
                {"play black d6", "? illegal move: it is White's turn"},
                {"play white pass", "? illegal move: White may not pass with a move to play"},
                {"play purple d6", "? syntax error: no colour purple"},
                {"play w z9", "? syntax error: no move z9"},
                {"play w", "? syntax error: no move "},
                {"play w d6 d3", "? syntax error: no move d6"},
                {"\tplay   W   d6  # white's reply", "="},
                {"genmove white", "? it is Black's turn"},
                {"genmove", "? syntax error: no colour "},
                {"final_score", "= 0"},
                {"undo", "="},
                {"undo", "="},
                {"undo", "? cannot undo: no move was played"},
                {"kandrix-level 0", "? the level is a whole number from 1 to 6"},
                {"kandrix-level 3", "="},
                {"kandrix-level 7", "? the level is a whole number from 1 to 6"},
                {"kandrix-level 6", "="},
                {"fly away", "? unknown command"},
                {"12", "?12 no command after the id"},
                {"showboard",
                 "= \n  a b c d e f g h\n1 - - - - - - - - 1\n2 - - - - - - - - 2\n"
                 "3 - - - - - - - - 3\n4 - - - O X - - - 4\n5 - - - X O - - - 5\n"
                 "6 - - - - - - - - 6\n7 - - - - - - - - 7\n8 - - - - - - - - 8\n"
                 "  a b c d e f g h\nBlack to move"},
            });
  EXPECT_FALSE(session.Done());
  // The answer to quit is still given and Done turns true with it, so a caller has to send the
  // answer before it stops.
  EXPECT_EQ(session.Answer("quit"), "=\n\n");
  EXPECT_TRUE(session.Done());
}

TEST(GtpSession, ABlankLineGetsNoAnswer) {
  protocol::GtpSession session(1, "1.0.0");
  EXPECT_EQ(session.Answer(""), "");
  // A line that holds only a comment counts as blank: it gets nothing at all, not even an empty
  // success.
  EXPECT_EQ(session.Answer("   # nothing"), "");
}

// Black has no move after these eight: the pass is made for it before white's move, and a
// genmove for the side without a move answers pass.
TEST(GtpSession, APassDueIsMadeByPlayOrGenmoveAndTheEndScoresTheEmptiesForTheWinner) {
  protocol::GtpSession session(1, "1.0.0");
  for (const char* move : {"b c4", "w c3", "b c2", "w b2", "b e6", "w c1", "b a1", "w a3"}) {
    // Stops at the first refusal, because every later move needs the position this one makes.
    ASSERT_EQ(session.Answer(std::string("play ") + move), "=\n\n") << move;
  }
  // The pass answered here is also played, so it takes an undo of its own: the first undo below
  // removes f6, the second the pass.
  EXPECT_EQ(session.Answer("genmove b"), "= pass\n\n");
  EXPECT_EQ(session.Answer("play w f6"), "=\n\n");
  EXPECT_EQ(session.Answer("undo"), "=\n\n");
  EXPECT_EQ(session.Answer("undo"), "=\n\n") << "the pass is taken back too";
  // It is Black's turn again after the undos, yet White's move is taken, since Black could only
  // pass. With a move open to Black it would be refused as out of turn.
  EXPECT_EQ(session.Answer("play w f6"), "=\n\n") << "black's pass put in";

  protocol::GtpSession blocked(1, "1.0.0");
  // 18 black discs, one white one, 45 empty squares, and no move for either side.
  for (const char* move : {"b d3", "w e3", "b f3", "w e2", "b f1", "w g2", "b e6", "w d1", "b e1",
                           "w g1", "b h1", "w h3", "b c1", "w c6", "b b7"}) {
    ASSERT_EQ(blocked.Answer(std::string("play ") + move), "=\n\n") << move;
  }
  // The game is already over, and a genmove still answers pass instead of an error.
  EXPECT_EQ(blocked.Answer("genmove w"), "= pass\n\n");
  // Black leads 18 to 1, a margin of 17, and as the winner takes the 45 empty squares: 17 + 45 =
  // 62.
  EXPECT_EQ(blocked.Answer("final_score"), "= B+62\n\n");
}

struct NboardExchange {
  std::string sent;
  // Round brackets and bars belong to the pattern, not to the text: the hint's answer is two
  // search lines, each with one of the three squares White can play after f5.
  std::string answer;  // every line sent back, as a pattern: the engine's moves are its own
};

TEST(NboardSession, ASessionOfTheWindowsCommands) {
  protocol::NboardSession session(1);
  // Eight rows from the top, with * for black, O for white and - for empty; the last * says that
  // Black is to move.
  const std::string start =
      "BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]";
  // The rows share one session, and each set game replaces the position for those after it. The
  // last game stops where Black has no move and does not write the pass, so the first f6 is
  // White's, with the pass put in, and the second finds Black to move.
  const NboardExchange exchanges[] = {
      {"nboard 2", "set myname Kandrix\n"},
      {"set depth 1", ""},
      {"set game (;GM[Othello]PC[NBoard]PB[a]PW[b]RE[?]TY[8]" + start + "B[F5//1.2];)", ""},
      {"ping 1", "pong 1\n"},
      {"hint 2", "status thinking\n(search (d6|f4|f6) -?[0-9]+\\.00 0 1\n){2}status\n"},
      {"move d6/0.50/2.1", ""},
      {"move d6", "status cannot play d6: d6 is not a legal move for Black\n"},
      {"move zz", "status no move \"zz\"\n"},
      {"move PA", "status cannot play pass: Black may not pass with a move to play\n"},
      {"go", "status thinking\n=== (c3|c4|c5|c6|e6)\nstatus\n"},
      {"set depth 0", "status the depth is a whole number from 1 to 60\n"},
      {"set colour red", "status cannot set \"colour\"\n"},
      {"set game (;GM[Chess];)",
       "status cannot read the game: GGF: the game is \"Chess\", not Othello\n"},
      {"hint x", "status hint takes how many moves, from 1 to 64\n"},
      {"fly", "status unknown command \"fly\"\n"},
      {"set game (;GM[Othello]" + start + "B[d3]W[e3]B[f3]W[e2]B[f1]W[g2]B[e6]W[d1]B[e1]W[g1]" +
           "B[h1]W[h3]B[c1]W[c6]B[b7];)",
       ""},
      {"go", "status the game is over\n"},
      {"set game (;GM[Othello]" + start + "B[c4]W[c3]B[c2]W[b2]B[e6]W[c1]B[a1]W[a3];)", ""},
      {"move f6", ""},
      {"move f6", "status cannot play f6: f6 is not a legal move for Black\n"},
      {"ping 2", "pong 2\n"},
  };
  for (const NboardExchange& exchange : exchanges) {
    const std::string answer = session.Answer(exchange.sent);
    // The pattern must match the whole answer, so an extra line fails, and an empty pattern
    // demands silence.
    EXPECT_TRUE(std::regex_match(answer, std::regex(exchange.answer)))
        << exchange.sent << " got " << answer;
  }
}

}  // namespace
