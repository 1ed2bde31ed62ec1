// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "game/record.h"
#include "tests/records/random_games.h"

namespace {

// The value of a BO[] property: the size, eight rows from the top, then the side to move. Black is
// * here, not the X of a board text. Cases below cut it by position, so its layout matters.
const std::string kStart =
    "8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *";
// The same board with e4 emptied, so that the missing centre disc is the only thing wrong with it.
const std::string kEmptyCentre =
    "8 -------- -------- -------- ---O---- ---*O--- -------- -------- -------- *";

// The texts may not hold a zero byte unnoticed: those built from a literal end at the first one.
struct BadInput {
  const char* what;
  std::string text;
  std::string message;  // the whole message read out
};

// The move list of a random game from the standard start played to its end.
std::string FinishedGame() {
  // Has no upper limit: it goes on until a seed gives a game that is played out. About the turns
  // drawn nothing else matters, and the same seed is found on each run.
  for (std::uint64_t seed = 1;; ++seed) {
    GameRecord game;
    fuzz::SplitMix random(seed);
    if (random_games::PlayRandomTurns(game, random).over) return MoveListText(game);
  }
}

TEST(RecordBadInput, EachIsRefusedWithWhatIsWrongAndWhere) {
  const std::string finished = FinishedGame();
  // A move takes two characters and passes are not written, so 60 moves make 120 characters and
  // the a1 added behind them is move 61.
  const std::string afterTheEnd =
      "move " + std::to_string(finished.size() / 2 + 1) + ": the game is already over";
  // Positions count from 1: "(;GM[Othello]" has 13 characters, so the next property starts at 14,
  // and "what", after a blank, at 15. The text too large is two bytes over the limit, which still
  // rounds down to 1024 KiB. In the strange GGF cell, index 5 is d1, since the size and a blank
  // come first. The board with nobody to move is the standard start, 27 + 2 + 6 + 2 + 27 = 64
  // squares, so that only its last sign is wrong.
  const BadInput cases[] = {
      {"empty", "", "there is no game record, only blanks"},
      {"blanks", " \n\t ", "there is no game record, only blanks"},
      {"prose", "Hello, world", "not a game record: neither a move list, GGF nor a board"},
      {"binary", std::string("\177ELF\2\1"),
       "not a game record: neither a move list, GGF nor a board"},
      {"too large", "f5" + std::string(kMaxRecordBytes, ' '),
       "too large for a game record (1024 KiB; at most 1024 KiB)"},
      {"not a square", "f5d6z9", "move 3: \"z9\" is not a square"},
      {"square off the board", "f5 d6 c9", "move 3: \"c9\" is not a square"},
      {"illegal move", "f5 f5", "move 2: f5 is not a legal move for White"},
      {"illegal first move", "e3", "move 1: e3 is not a legal move for Black"},
      {"pass with moves left", "f5 pass", "move 2: White may not pass with a move to play"},
      {"move after the end", finished + "a1", afterTheEnd},
      {"ggf not closed", "(;GM[Othello]B[f5]", "GGF: the game does not end with \";)\""},
      {"ggf value not closed", "(;GM[Othello]PB[someone",
       "GGF: PB[ at character 14 is never closed"},
      {"ggf garbage", "(;GM[Othello] what;)", "GGF: unreadable at character 15"},
      {"ggf long name never closed", "(;GM[Othello]" + std::string(100000, 'N') + "[x",
       "GGF: NNNNNNNNNNNNNNNN...[ at character 14 is never closed"},
      {"ggf of chess", "(;GM[Chess]TY[8];)", "GGF: the game is \"Chess\", not Othello"},
      {"ggf of a 10 x 10 board", "(;GM[Othello]TY[10];)",
       "GGF: only 8 x 8 games are read, not TY \"10\""},
      {"ggf wrong side", "(;GM[Othello]B[f5]B[d6];)",
       "GGF: move 2: Black plays d6 when White is to move"},
      {"ggf illegal move", "(;GM[Othello]BO[" + kStart + "]B[a1];)",
       "GGF: move 1: a1 is not a legal move for Black"},
      {"ggf bad move", "(;GM[Othello]B[f5]W[x];)", "GGF: move 2: \"x\" is not a square"},
      {"ggf short board", "(;GM[Othello]BO[8 ---- *];)",
       "GGF: BO[] holds no 8 x 8 board and side to move"},
      {"ggf strange cell",
       "(;GM[Othello]BO[" + kStart.substr(0, 5) + "X" + kStart.substr(6) + "];)",
       "GGF: BO[] holds \"X\""},
      {"ggf nobody to move", "(;GM[Othello]BO[" + kStart.substr(0, kStart.size() - 1) + "-];)",
       "GGF: BO[] does not end with * or O to move"},
      {"ggf impossible board", "(;GM[Othello]BO[" + kEmptyCentre + "];)",
       "GGF: the centre square e4 is empty, which no game can leave it"},
      {"ggf bad analysis", "(;GM[Othello]B[f5]C[best zz loss 2 exact];)",
       "GGF: move 1: unreadable analysis \"best zz loss 2 e...\""},
      {"board too short", std::string(63, '-') + " X",
       "a board text has 64 squares and the side to move, this one fewer"},
      {"board too long", std::string(65, '-') + " X",
       "a board text has 64 squares and the side to move, this one more"},
      {"board strange cell", "---" + std::string(61, 'Z') + " X",
       "board: square d1 holds 'Z', expected X, O or -"},
      {"board nobody to move", std::string(27, '-') + "OX------XO" + std::string(27, '-') + " -",
       "board: side to move must be X or O, not '-'"},
      {"board impossible", std::string(64, '-') + " X",
       "board: the centre square d4 is empty, which no game can leave it"},
  };
  for (const BadInput& bad : cases) {
    const Result<GameRecord> read = ReadRecord(bad.text);
    // A text that is read has no message to compare, so the test stops here. A wrong message below
    // lets the other cases run on.
    ASSERT_FALSE(read) << bad.what;
    EXPECT_EQ(read.Error(), bad.message) << bad.what;
  }
}

}  // namespace
