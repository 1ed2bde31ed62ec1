// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "game/record.h"
#include "game/record_players.h"
#include "tests/records/random_games.h"

namespace {

using random_games::RandomGame;

// Seeds run from 1 to this number, and the floors on handicap and analysed games are a quarter of
// it.
constexpr int kGames = 400;

// Compares the whole start, so a standard board with another first mover would not count as
// standard either.
bool FromStandardStart(const GameRecord& record) { return record.start == StandardStart(); }

// The board as the board text writes it: a1 … h1, a2 … h8, then the side to move.
std::string BoardTextOf(const Grid& board, Disc side, bool spreadOverLines) {
  // Rows are the outer loop, so the text runs along a1 to h1 before a2.
  std::string text;
  for (int y = 1; y <= BoardSize; ++y) {
    for (int x = 1; x <= BoardSize; ++x) {
      text += board(x, y) == cvBlack ? 'X' : board(x, y) == cvWhite ? 'O' : '-';
    }
    if (spreadOverLines) text += '\n';
  }
  // When spread over lines, the last row has already ended in a line break and the side stands on
  // a line of its own. Otherwise a blank parts it from the 64 squares.
  return text + (spreadOverLines ? "" : " ") + (side == cvBlack ? 'X' : 'O');
}

// The move list as people also write it: upper case, spaced, with the passes written out.
std::string SpelledOut(const GameRecord& record, std::uint64_t seed) {
  std::string text;
  for (const PlayedMove& move : record.moves) {
    if (move.IsPass()) {
      // The seed settles one spelling for the whole game: seed 3 leaves the passes out, 4 writes
      // "pass" and 5 writes "PA". The first way makes the reader find them by the rules, the
      // others make it accept them where they stand.
      text += seed % 3 == 0 ? "" : seed % 3 == 1 ? "pass " : "PA ";
      continue;
    }
    // Columns and rows count from 1, so x = 6, y = 5 becomes "F5 ".
    text += char(std::toupper('a' + move.square->x - 1));
    text += char('0' + move.square->y);
    text += ' ';
  }
  return text;
}

TEST(RecordRoundTrip, GgfGivesBackTheWholeRecord) {
  int handicapGames = 0, analysedGames = 0;
  for (int seed = 1; seed <= kGames; ++seed) {
    const GameRecord game = RandomGame(seed);
    const std::string text = GgfText(game);
    const Result<GameRecord> read = ReadGgf(text);
    ASSERT_TRUE(read) << seed << ": " << read.Error() << "\n" << text;
    EXPECT_EQ(*read, game) << seed << "\n" << text;
    // The same text once more through the reader that has to tell the form by itself, with blanks
    // and line breaks around it that must not count.
    const Result<GameRecord> readAny = ReadRecord("\n  " + text + "\n");
    ASSERT_TRUE(readAny) << seed << ": " << readAny.Error();
    EXPECT_EQ(*readAny, game) << seed;
    handicapGames += !FromStandardStart(game);
    analysedGames += !game.analysis.empty();
  }
  // Proves that the seeds reached both kinds of game: more than 100 of the 400 each. Were the
  // generator to stop making them, the comparisons above would pass without testing them.
  EXPECT_GT(handicapGames, kGames / 4);
  EXPECT_GT(analysedGames, kGames / 4);
}

TEST(RecordRoundTrip, MoveListGivesBackTheTurnsPassesIncluded) {
  int withPasses = 0;
  for (int seed = 1; seed <= kGames; ++seed) {
    GameRecord game = RandomGame(seed);
    // A move list does not carry its start, so a game with handicap discs could not come back from
    // it. The turns are played anew from the standard start, and the old ones must go first
    // because PlayRandomTurns appends. Names and analysis left from the first game are not
    // compared.
    game.start = StandardStart();
    game.moves.clear();
    fuzz::SplitMix random(seed);
    const bool over = random_games::PlayRandomTurns(game, random).over;
    // The notation cannot tell a pass at the end of an unfinished game: it stays due.
    if (!over && !game.moves.empty() && game.moves.back().IsPass()) game.moves.pop_back();
    const std::string list = MoveListText(game);
    // Nothing but squares may be in the list, so the passes checked below can only come back
    // through the reader's own use of the rules.
    ASSERT_EQ(list.find_first_not_of("abcdefgh12345678"), std::string::npos) << list;
    // The written list and the freer spelling must give the same turns.
    for (const std::string& text : {list, SpelledOut(game, std::uint64_t(seed))}) {
      const Result<GameRecord> read = ReadMoveList(text);
      ASSERT_TRUE(read) << seed << ": " << read.Error() << "\n" << text;
      EXPECT_EQ(read->moves, game.moves) << seed << "\n" << text;
      EXPECT_EQ(read->start, StandardStart());
    }
    const auto passes = std::count(game.moves.begin(), game.moves.end(), PlayedMove::Pass());
    withPasses += passes > 0;
  }
  // Passes are rare in random play; this makes sure that some games had one to put back.
  EXPECT_GT(withPasses, 10);
}

TEST(RecordRoundTrip, CopyTextIsTheMoveListFromTheStandardStartAndGgfOtherwise) {
  for (int seed = 1; seed <= 50; ++seed) {
    const GameRecord game = RandomGame(seed);
    const std::string copied = CopyText(game);
    if (copied.empty()) continue;  // no move yet: nothing to read back
    // The two forms are told apart by their first characters: a GGF game opens with "(;", a move
    // list with a square.
    EXPECT_EQ(copied.starts_with("(;"), !FromStandardStart(game)) << seed << ": " << copied;
    const Result<GameRecord> read = ReadRecord(copied);
    ASSERT_TRUE(read) << seed << ": " << read.Error();
    EXPECT_EQ(read->start, game.start) << seed;
    EXPECT_EQ(read->moves, game.moves) << seed;
  }
}

// A game not begun by a move would copy as an empty move list, which reads as nothing; it
// copies as GGF and reads back as the same start.
TEST(RecordRoundTrip, AGameWithNoMoveYetCopiesAsGgf) {
  GameRecord game;
  game.start = StandardStart();
  const std::string copied = CopyText(game);
  ASSERT_TRUE(copied.starts_with("(;")) << copied;
  const Result<GameRecord> read = ReadRecord(copied);
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(read->start, game.start);
  EXPECT_TRUE(read->moves.empty());
}

TEST(RecordRoundTrip, BoardTextStartsAGameAtThatPosition) {
  for (int seed = 1; seed <= 100; ++seed) {
    GameRecord game;
    fuzz::SplitMix random(seed);
    random_games::PlayRandomTurns(game, random);
    // Replays the turns here with the rules alone, so the expected board does not depend on the
    // record reader. The side changes after a pass as well as after a move; skipping that would
    // give the discs that follow the wrong colour.
    Grid board = game.start.board;
    Disc side = game.start.firstMover;
    for (const PlayedMove& move : game.moves) {
      if (!move.IsPass()) {
        board(move.square->x, move.square->y) = side;
        FlipFrom(board, move.square->x, move.square->y, side, [](int, int, Disc) {});
      }
      side = Opponent(side);
    }
    // Odd seeds give the board on one line, even seeds one row to a line.
    const Result<GameRecord> read = ReadRecord(BoardTextOf(board, side, seed % 2 == 0));
    ASSERT_TRUE(read) << seed << ": " << read.Error();
    // Only the start is compared. The moves need not be empty: where neither side can move, the
    // reader adds the closing pass.
    EXPECT_EQ(read->start.board, board) << seed;
    EXPECT_EQ(read->start.firstMover, side) << seed;
  }
}

TEST(RecordWriting, GgfOfAShortGameWithHandicapAndAnalysis) {
  GameRecord game;
  // White moves first here, so the first move is written as W[] and the second as B[]. The two
  // handicap discs are the O at a1 and at h1.
  game.start = {StartingBoard(cvWhite, 2), cvWhite};
  game.moves = {PlayedMove::At(5, 3), PlayedMove::At(6, 3)};
  // One analysis for two moves: it belongs to the first, where the loss of 3 is written as -3
  // before the better move f4, and the second move is written bare.
  game.analysis = {MoveAnalysis{PlayedMove::At(6, 4), 3, true}};
  NamePlayers(game, {.opponent = OpponentKind::ComputerWhite, .level = 4});
  game.date = "2026.12.17_13:24:03.UTC";
  EXPECT_EQ(GgfText(game),
            "(;GM[Othello]PC[Kandrix]DT[2026.12.17_13:24:03.UTC]PB[Player]PW[Kandrix level 4]"
            "RE[?]TY[8]BO[8 O------O -------- -------- ---O*--- ---*O--- -------- -------- "
            "-------- O]W[e3/-3 f4 exact 0]B[f3];)");
  // The list holds the squares alone and shows nothing of the handicap or of who began.
  EXPECT_EQ(MoveListText(game), "e3f3");
  // The opponent and level given to NamePlayers must be found again from the record.
  EXPECT_EQ(OpponentOf(game).opponent, OpponentKind::ComputerWhite);
  EXPECT_EQ(OpponentOf(game).level, 4);
}

// The margin as the engine scores a finished game: the empty squares go to the winner.
TEST(RecordWriting, AFinishedGameCarriesItsMarginForBlackAndAnUnfinishedOneAQuestionMark) {
  int finishedGames = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    random_games::Finished end;
    const GameRecord game = RandomGame(seed, &end);
    const std::string text = GgfText(game);
    const std::size_t result = text.find("RE[");
    ASSERT_NE(result, std::string::npos) << seed << ": " << text;
    // Takes what stands between "RE[" and the next bracket: for "RE[?]" the closing one is 4
    // further on, and 4 - 3 leaves one character.
    const std::string value = text.substr(result + 3, text.find(']', result) - result - 3);
    if (!end.over) {
      EXPECT_EQ(value, "?") << seed;
      continue;
    }
    ++finishedGames;
    int margin = end.counts.black - end.counts.white;
    // With 30 black, 20 white and 14 empty the margin is 10 + 14 = 24, with the colours changed
    // over -24. A draw gives the empty squares to nobody and stays 0.
    margin += margin > 0 ? end.counts.empty : margin < 0 ? -end.counts.empty : 0;
    // The plus is added by hand because to_string writes only a minus; a draw is "0.000" with no
    // sign.
    EXPECT_EQ(value, (margin > 0 ? "+" : "") + std::to_string(margin) + ".000") << seed;
  }
  EXPECT_GT(finishedGames, 50);
}

TEST(RecordReading, GgfFromAServerWithItsOwnPropertiesAndSpellings) {
  // Differs from Kandrix's own GGF in many small ways: "othello" in lower case, unknown
  // properties, a line break within the board, a move in capitals and times after the moves. A
  // second game follows, and its pass must not join the moves of the first.
  const Result<GameRecord> read = ReadRecord(
      "(;GM[othello]PC[GGS/os]DT[2003.12.15_13:24:03.MET]PB[alpha]PW[beta]RB[2197.01]\n"
      "RW[2199.72]TI[15:00//02:00]TY[8r]RE[?]BO[8 -------- -------- -------- ---O*---\n"
      "---*O--- -------- -------- -------- *]B[F5//0.01]W[d6/-1.50/3.2]C[a remark]B[c3];)\n"
      "(;GM[Othello]B[pass];)");
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(read->moves,
            (std::vector{PlayedMove::At(6, 5), PlayedMove::At(4, 6), PlayedMove::At(3, 3)}));
  EXPECT_EQ(read->blackName, "alpha");
  EXPECT_EQ(read->whiteName, "beta");
  EXPECT_EQ(read->date, "2003.12.15_13:24:03.MET");
  // The number after d6 names no better move and the remark is free text, so neither may be taken
  // for an analysis.
  EXPECT_TRUE(read->analysis.empty());
  EXPECT_EQ(OpponentOf(*read).opponent, OpponentKind::Person);
}

TEST(RecordReading, APassLeftOutIsPutBackWhereTheRulesDemandIt) {
  // White to move has nothing, black has a1: the record's next move is black's.
  const std::string board =
      "-OXXXXXX"
      "--------"
      "--------"
      "---XX---"
      "---XX---"
      "--------"
      "--------"
      "--------";
  // One position in both notations: GGF writes black as * where the board text has X.
  std::string ggfBoard = board;
  std::replace(ggfBoard.begin(), ggfBoard.end(), 'X', '*');
  for (const std::string& text : {board + " O", "(;GM[Othello]BO[8 " + ggfBoard + " O]B[a1];)"}) {
    Result<GameRecord> read = ReadRecord(text);
    ASSERT_TRUE(read) << text << ": " << read.Error();
    if (text.starts_with("(;")) {
      // White's pass goes in before a1. That move turns the only white disc, b1, so the game is
      // over and no further pass follows.
      EXPECT_EQ(read->moves, (std::vector{PlayedMove::Pass(), PlayedMove::At(1, 1)})) << text;
    } else {
      EXPECT_TRUE(read->moves.empty()) << "the pass stays due, for White to make";
    }
  }
}

TEST(RecordReading, AMoveListAfterWhichNeitherSideCanMoveEndsWithThePass) {
  // 45 squares are left empty, one white disc among 18 black ones, and no move for either:
  // black wins by 17 discs and the 45 empty squares.
  const Result<GameRecord> read = ReadRecord("d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7");
  ASSERT_TRUE(read) << read.Error();
  // The list has 15 squares, so the sixteenth turn is the closing pass and none was put in
  // between. The size must hold before back() is looked at.
  ASSERT_EQ(read->moves.size(), 16u);
  EXPECT_TRUE(read->moves.back().IsPass());
  // 18 - 1 + 45 = 62, in black's favour and so with a plus.
  EXPECT_NE(GgfText(*read).find("RE[+62.000]"), std::string::npos) << GgfText(*read);
}

TEST(RecordReading, APositionWhereNeitherSideCanMoveEndsWithThePass) {
  // Only c1 is empty. Each line from it runs over black discs to the edge, so White closes nothing
  // and Black has no white disc to turn.
  const std::string board =
      "XX-XXXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXOOXXX"
      "XXXOOXXX"
      "XXXXXXXX"
      "XXXXXXXX"
      "XXXXXXXX";
  const Result<GameRecord> read = ReadRecord(board + " O");
  ASSERT_TRUE(read) << read.Error();
  // A single pass ends the game, though neither side can move; a second one is not recorded.
  EXPECT_EQ(read->moves, std::vector{PlayedMove::Pass()});
  // There are 59 black discs and 4 white ones, and the empty square goes to the winner: 55 + 1 =
  // 56.
  EXPECT_NE(GgfText(*read).find("RE[+56.000]"), std::string::npos) << GgfText(*read);
}

}  // namespace
