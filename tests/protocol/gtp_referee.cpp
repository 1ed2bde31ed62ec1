// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-gtp-referee: whole games between two GTP programs, every move checked by the rules.
//   kandrix-gtp-referee GAMES "FIRST PROGRAM AND ARGUMENTS" "SECOND PROGRAM AND ARGUMENTS"
// The first program takes black in the even games, the second in the odd ones; each game starts
// both afresh. A move that breaks the rules, an answer that does not read, or a final score of
// the first program that is not the rules' own ends the match with exit code 1. Prints each
// game's moves and its margin for the first program. A pass is told to the other program by
// asking it for the passing side's move, which it must answer with a pass: gtp-rhino takes no
// "play COLOUR pass".
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/engine/gtp_engine.h"
#include "game/record.h"
#include "game/record_turns.h"
#include "game/replay.h"
#include "game/rules.h"

namespace {

constexpr int kMostTurns = 2 * 64;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::optional<PlayedMove> ReadAnswer(const std::string& answer) {
  if (IsPassWord(answer)) return PlayedMove::Pass();
  if (const std::optional<Square> square = ReadSquare(answer)) return PlayedMove{*square};
  return std::nullopt;
}

// Black's margin as the rules score it: the empty squares go to the winner.
int BlackMargin(const Grid& board) {
  const DiscCounts counts = CountDiscs(board);
  const int margin = counts.black - counts.white;
  return margin + (margin > 0 ? counts.empty : margin < 0 ? -counts.empty : 0);
}

std::string ScoreText(int margin) {
  if (margin == 0) return "0";
  return (margin > 0 ? "B+" : "W+") + std::to_string(std::abs(margin));
}

// One game; the first program's margin, or a message of what broke.
int PlayGame(const std::vector<std::string>& first, const std::vector<std::string>& second,
             bool firstIsBlack) {
  GtpEngine one(first), two(second);
  GtpEngine& black = firstIsBlack ? one : two;
  GtpEngine& white = firstIsBlack ? two : one;
  for (GtpEngine* engine : {&black, &white}) {
    engine->Ask("boardsize 8");
    engine->Ask("clear_board");
  }
  Replay replay(StandardStart());
  std::string moves;
  for (int turn = 0; !replay.Over(); ++turn) {
    if (turn > kMostTurns) throw std::runtime_error("the game never ends");
    const bool blackMoves = replay.SideToMove() == cvBlack;
    const std::string colour = blackMoves ? "black" : "white";
    GtpEngine& mover = blackMoves ? black : white;
    const std::string answer = mover.Ask("genmove " + colour);
    const std::optional<PlayedMove> move = ReadAnswer(answer);
    if (!move) throw std::runtime_error(colour + " answered \"" + answer + "\"");
    if (auto failure = replay.Play(*move)) {
      throw std::runtime_error(colour + " played " + answer + ": " + failure->message + " after" +
                               moves);
    }
    moves += " " + MoveName(*move);
    GtpEngine& other = blackMoves ? white : black;
    if (!move->IsPass()) {
      other.Ask("play " + colour + " " + MoveName(*move));
    } else if (!IsPassWord(other.Ask("genmove " + colour))) {
      throw std::runtime_error("the other program finds a move for " + colour + " after" + moves);
    }
  }
  const int margin = BlackMargin(replay.Board());
  const std::string told = one.Ask("final_score");
  if (told != ScoreText(margin)) {
    throw std::runtime_error("the first program scores " + told + ", the rules " +
                             ScoreText(margin));
  }
  std::printf("%s:%s\n", firstIsBlack ? "black" : "white", moves.c_str());
  return firstIsBlack ? margin : -margin;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || std::atoi(argv[1]) < 1) {
    std::fprintf(stderr, "usage: kandrix-gtp-referee GAMES \"PROGRAM ...\" \"PROGRAM ...\"\n");
    return 2;
  }
  const int games = std::atoi(argv[1]);
  const std::vector<std::string> first = Words(argv[2]), second = Words(argv[3]);
  int wins = 0, draws = 0, losses = 0;
  try {
    for (int game = 0; game < games; ++game) {
      const int margin = PlayGame(first, second, game % 2 == 0);
      std::printf("game %d: %+d for the first program\n", game + 1, margin);
      (margin > 0 ? wins : margin < 0 ? losses : draws) += 1;
    }
  } catch (const std::exception& broken) {
    std::fprintf(stderr, "kandrix-gtp-referee: %s\n", broken.what());
    return 1;
  }
  std::printf("%d wins, %d draws, %d losses for the first program\n", wins, draws, losses);
  return 0;
}
