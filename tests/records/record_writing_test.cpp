// SPDX-License-Identifier: GPL-3.0-or-later
// What Kandrix writes holds to the published description of GGF, which a strict reader written
// from it checks, and Kandrix reads back all it wrote, the analysis with it; a record of another
// program played on keeps that program's tags.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "game/record.h"
#include "tests/records/random_games.h"
#include "tests/records/strict_ggf.h"

namespace {

using random_games::RandomGame;

// The turns as GGF has them: the pass that closes a game where neither side can move is none.
std::vector<PlayedMove> GgfTurns(const GameRecord& record, bool over) {
  std::vector<PlayedMove> turns = record.moves;
  // Only a pass that ends a finished game is dropped. A last pass in a game still going is a real
  // turn and stays, and the check for no moves has to come before back().
  const bool blocked = over && !turns.empty() && turns.back().IsPass();
  if (blocked) turns.pop_back();
  return turns;
}

TEST(RecordWriting, WhatKandrixWritesPassesTheStrictReaderAndReadsBackWhole) {
  // Counted so that the loop cannot pass without having met what it is there to check: both kinds
  // of analysis, and games that end on a pass.
  int exact = 0, searched = 0, blocked = 0;
  // The seed goes into each message, so the game behind a failure can be made again by itself.
  for (int seed = 1; seed <= 400; ++seed) {
    random_games::Finished end;
    const GameRecord game = RandomGame(std::uint64_t(seed), &end);
    const std::string text = GgfText(game);
    const auto strict = strict_ggf::Read(text);
    // Checked before the std::get below, which throws on the wrong alternative. The std::get of
    // the reason in the message runs only when the check fails.
    ASSERT_TRUE(std::holds_alternative<strict_ggf::Game>(strict))
        << seed << ": " << std::get<std::string>(strict) << "\n"
        << text;
    const strict_ggf::Game& read = std::get<strict_ggf::Game>(strict);
    // The text leaves the closing pass out, so the strict reader's turns are compared with
    // GgfTurns and not with the game's own.
    EXPECT_EQ(read.moves, GgfTurns(game, end.over)) << seed << "\n" << text;
    EXPECT_EQ(read.over, end.over) << seed;
    const Result<GameRecord> again = ReadRecord(text);
    ASSERT_TRUE(again) << seed << ": " << again.Error();
    // Here the whole game counts, closing pass and analysis included: ReadRecord has to put back
    // the pass that GgfText left out.
    EXPECT_EQ(*again, game) << seed << "\n" << text;
    for (const auto& analysis : game.analysis) {
      // The optional is tested before its field is read, so a turn without analysis adds to
      // neither count.
      exact += analysis && analysis->exact;
      searched += analysis && !analysis->exact;
    }
    blocked += end.over && game.moves.back().IsPass();
  }
  EXPECT_GT(exact, 100);
  EXPECT_GT(searched, 100);
  EXPECT_GT(blocked, 0);
}

TEST(RecordWriting, ABlockedEndHasNoPassAfterItsLastMove) {
  const GameRecord game = *ReadRecord("d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7");
  ASSERT_TRUE(game.moves.back().IsPass()) << "the game ends on the pass of a side without a move";
  const std::string text = GgfText(game);
  // The text must stop at b7, the last disc played, with no PA property for the pass that the
  // record itself holds.
  EXPECT_TRUE(text.ends_with("B[b7];)")) << text;
  const auto strict = strict_ggf::Read(text);
  ASSERT_TRUE(std::holds_alternative<strict_ggf::Game>(strict)) << std::get<std::string>(strict);
  // The strict reader works this out from the board it replayed, and it also refuses a finished
  // game whose RE is "?".
  EXPECT_TRUE(std::get<strict_ggf::Game>(strict).over);
  EXPECT_EQ(*ReadRecord(text), game);
}

// A game of the server with komi, ratings, clocks, a comment and evaluations of its own.
const std::string kServerGame =
    "(;GM[Othello]PC[GGS/os]DT[2004.02.15_21:01:44.GMT]PB[alpha]PW[beta]RB[1988.12]"
    "RW[2011.40]TI[05:00//02:00]TY[8k]KM[+2.5]RE[+8.500]BO[8 -------- -------- -------- "
    "---O*--- ---*O--- -------- -------- -------- *]B[f5//1.02]C[an opening]W[d6/-0.50/3.10]"
    "B[c3];)";

TEST(RecordWriting, ARecordOfAnotherProgramKeepsItsTagsAndSaysKandrixContinuedIt) {
  const Result<GameRecord> read = ReadRecord(kServerGame);
  ASSERT_TRUE(read) << read.Error();
  // Nothing was played, so the text must come back character for character. RE[+8.500] stays
  // although the three moves shown do not finish the game.
  EXPECT_EQ(GgfText(*read),
            "(;GM[Othello]PC[GGS/os]DT[2004.02.15_21:01:44.GMT]PB[alpha]PW[beta]RB[1988.12]"
            "RW[2011.40]TI[05:00//02:00]TY[8k]KM[+2.5]RE[+8.500]BO[8 -------- -------- -------- "
            "---O*--- ---*O--- -------- -------- -------- *]B[f5//1.02]C[an opening]"
            "W[d6/-0.50/3.10]B[c3];)")
      << "written back as it was, komi result and all";

  GameRecord playedOn = *read;
  playedOn.moves.push_back(PlayedMove::At(4, 3));
  // Entries run alongside the turns: none for f5, one for d6, and the vector may stop before the
  // last turns. Best c5 with a loss of 2 is written as W[d6/-2 c5 search 0] in place of the
  // server's -0.50/3.10, while f5, without an entry, keeps its //1.02.
  playedOn.analysis = {std::nullopt, MoveAnalysis{PlayedMove::At(3, 5), 2, false}};
  EXPECT_EQ(GgfText(playedOn),
            "(;GM[Othello]PC[GGS/os, continued in Kandrix]DT[2004.02.15_21:01:44.GMT]PB[alpha]"
            "PW[beta]RB[1988.12]RW[2011.40]TI[05:00//02:00]TY[8k]KM[+2.5]RE[?]BO[8 -------- "
            "-------- -------- ---O*--- ---*O--- -------- -------- -------- *]B[f5//1.02]"
            "C[an opening]W[d6/-2 c5 search 0]B[c3]W[d3];)");
  const Result<GameRecord> again = ReadRecord(GgfText(playedOn));
  ASSERT_TRUE(again) << again.Error();
  EXPECT_EQ(again->moves, playedOn.moves);
  // Four turns but still two entries: the turns at the end without analysis must not come back as
  // empty ones.
  EXPECT_EQ(again->analysis, playedOn.analysis);

  GameRecord playedOnAgain = *again;  // taken up again from its file, and played on
  playedOnAgain.moves.push_back(PlayedMove::At(3, 4));
  // The bracket and DT straight after the note show that it was not added a second time.
  EXPECT_NE(GgfText(playedOnAgain).find("PC[GGS/os, continued in Kandrix]DT"), std::string::npos)
      << GgfText(playedOnAgain);
}

TEST(RecordWriting, AKomiGameContinuedToItsEndCountsTheKomi) {
  GameRecord game = *ReadRecord("(;GM[Othello]PC[GGS/os]TY[8k]KM[-3.5]RE[?]B[d3];)");
  // Komi is added to black's score: 62 + (-3.5) = 58.5, written with its sign and three decimals.
  game.moves = ReadMoveList("d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7")->moves;  // black +62
  EXPECT_NE(GgfText(game).find("RE[+58.500]"), std::string::npos) << GgfText(game);
}

TEST(RecordReading, FilesOfOlderVersionsReadWithTheirAnalysis) {
  const Result<GameRecord> read = ReadRecord(
      "(;GM[Othello]PC[Kandrix]DT[2026.12.17_13:24:03.UTC]PB[Player]PW[Kandrix level 4]"
      "TY[8]BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]"
      "B[f5]C[best d3 loss 0 search]W[d6]C[best f6 loss 4 exact];)");
  ASSERT_TRUE(read) << read.Error();
  // The older form keeps the analysis in a comment after the move: "best f6 loss 4 exact" becomes
  // square (6, 6), loss 4, exact.
  EXPECT_EQ(read->analysis, (std::vector<std::optional<MoveAnalysis>>{
                                MoveAnalysis{PlayedMove::At(4, 3), 0, false},
                                MoveAnalysis{PlayedMove::At(6, 6), 4, true}}));
  EXPECT_EQ(read->source, RecordSource{}) << "nothing of another program to keep";
  // Written again, the analysis moves into the turn itself and the loss changes sign: loss 4 gives
  // -4, loss 0 stays 0.
  EXPECT_NE(GgfText(*read).find("B[f5/0 d3 search 0]W[d6/-4 f6 exact 0]"), std::string::npos)
      << GgfText(*read);
}

TEST(RecordWriting, TheMoveListKeepsAPassThatEndsAnUnfinishedGame) {
  const Result<GameRecord> read = ReadRecord("c4 c3 c2 b2 e6 c1 a1 a3 pass");
  ASSERT_TRUE(read) << read.Error();
  ASSERT_EQ(read->moves.size(), 9u);
  // This pass must be written, since white can still move after it: without it the list would read
  // back with black to move.
  EXPECT_EQ(MoveListText(*read), "c4c3c2b2e6c1a1a3 pass");
  EXPECT_EQ(ReadRecord(MoveListText(*read))->moves, read->moves);
  const Result<GameRecord> blocked = ReadRecord("d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7");
  EXPECT_EQ(MoveListText(*blocked), "d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7")
      << "the game's end needs none";
}

}  // namespace
