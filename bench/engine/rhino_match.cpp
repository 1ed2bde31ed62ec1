// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-rhino-match: games of one level of the computer opponent against gtp-rhino over GTP.
//   kandrix-rhino-match --level L --rhino-level R --openings FILE [--games N] [--first K]
//                       [--rhino PATH]
//   kandrix-rhino-match --make-openings N [--opening-plies K] [--seed S]
// Each opening (a line of moves such as "f5 d6 c3") is played twice, each side taking black
// once; games start from opening K (from 0) and cycle through the file. Prints each game, then
// the wins, draws and losses of the level, its mean margin and its processor time per move.
// --make-openings prints N openings of K random moves (8 by default) that a 10-ply search
// scores within one disc of even.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/engine/cpu_time.h"
#include "bench/engine/gtp_engine.h"
#include "bench/engine/opening_lines.h"
#include "engine/bitboard.h"
#include "engine/engine.h"
#include "engine/evaluation.h"
#include "engine/position_text.h"
#include "engine/search.h"
#include "engine/transposition.h"
#include "tools/option_pairs.h"

namespace {

// Plays a level of the engine against gtp-rhino, or generates the balanced openings such a match
// starts from. In a match, main picks an opening and a colour for each game, and PlayGame keeps a
// local position in step with the child program's board by sending it each opening move and each
// move the level makes. The local position also judges the child's answers, so an illegal move or
// an unjustified pass stops the match. Positions are held as the side to move against the other,
// which is why colour is tracked separately.
constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};
constexpr std::size_t kTableBytes = std::size_t{64} << 20;
const std::atomic<bool> kNeverStop{false};

struct Options {
  int level = 0;
  int rhinoLevel = 0;
  // Ten games cover five openings, each with both colours.
  int games = 10;
  int first = 0;
  std::string openings;
  std::string rhino = "/usr/games/gtp-rhino";
  int makeOpenings = 0;
  int openingPlies = 8;
  std::uint64_t seed = 1;
};

// Match options are checked only when no openings are to be made. The default rhinoLevel of 0
// fails its range check, so a match must name a level from 1 to 5.
bool ParseOptions(int argc, char** argv, Options& options) {
  const bool read = tools::OptionPairs()
                        .Text("--openings", options.openings)
                        .Text("--rhino", options.rhino)
                        .Whole("--level", options.level)
                        .Whole("--rhino-level", options.rhinoLevel)
                        .Whole("--games", options.games)
                        .Whole("--first", options.first)
                        .Whole("--make-openings", options.makeOpenings)
                        .Whole("--opening-plies", options.openingPlies)
                        .Whole("--seed", options.seed)
                        .Read(argc, argv);
  if (!read) return false;
  if (options.makeOpenings > 0) return options.openingPlies > 0;
  return options.level >= engine::kMinLevel && options.level <= engine::kMaxLevel &&
         options.rhinoLevel >= 1 && options.rhinoLevel <= 5 && options.games > 0 &&
         !options.openings.empty();
}

// Draws random lines until enough different ones pass the score test, printing each as soon as it
// is accepted. The same seed repeats the same sequence of random draws.
void MakeOpenings(const Options& options) {
  std::mt19937_64 random(options.seed);
  engine::TranspositionTable table(kTableBytes);
  std::set<std::string> made;
  while (int(made.size()) < options.makeOpenings) {
    engine::Position position = kStart;
    std::string line;
    // Stops early when the side to move has no move, so no pass ever enters a line. PlayGame
    // relies on this, as it switches colour after every opening move.
    for (int ply = 0; ply < options.openingPlies && engine::LegalMoves(position); ++ply) {
      engine::Bitboard moves = engine::LegalMoves(position);
      // Clears the lowest set bit once per skip, so each legal move can be picked: with four moves
      // and a remainder of 2, the two lowest go and the third is played.
      for (int skip = int(random() % std::uint64_t(engine::DiscCount(moves))); skip > 0; --skip) {
        moves &= moves - 1;
      }
      const int square = std::countr_zero(moves);
      line += (line.empty() ? "" : " ") + engine::SquareName(square);
      position = engine::AfterMove(position, square);
    }
    // Drops lines that leave the side to move without a move, and duplicates, before spending a
    // search on them.
    if (!engine::LegalMoves(position) || made.contains(line)) continue;
    table.NewSearch();
    engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
    const int score = engine::MidgameSearch(table, control).Run(position, 10).score;
    // Scores count kDiscValue to the disc, so exactly one disc either way is still accepted.
    if (std::abs(score) > engine::kDiscValue) continue;
    made.insert(line);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
}

struct GameResult {
  int margin;  // for the level
  std::vector<double> cpuMs;
};

// Plays one game from the opening to the end and returns the margin from the level's side, with
// the processor time of each move it made. Throws when the other program's answer does not fit the
// position.
GameResult PlayGame(const std::vector<int>& opening, bool levelBlack, const Options& options,
                    std::uint64_t seed) {
  GtpEngine rhino({options.rhino, "-l", std::to_string(options.rhinoLevel)});
  rhino.Ask("boardsize 8");
  rhino.Ask("clear_board");
  engine::Position position = kStart;
  bool blackToMove = true;
  // Both boards get the same moves, black first, so they agree when play begins.
  for (const int square : opening) {
    rhino.Ask(std::string("play ") + (blackToMove ? "black " : "white ") +
              engine::SquareName(square));
    position = engine::AfterMove(position, square);
    blackToMove = !blackToMove;
  }
  // One searcher serves the whole game, and the next game starts with a new one.
  engine::Searcher searcher(kTableBytes);
  GameResult result{};
  while (!engine::IsGameOver(position)) {
    const std::string colour = blackToMove ? "black" : "white";
    if (blackToMove == levelBlack) {
      const double start = CpuMs(CLOCK_THREAD_CPUTIME_ID);
      const int move = searcher.ChooseMove(position, options.level, seed, kNeverStop);
      if (move == engine::kPass) {
        // gtp-rhino takes no passes; asked to move for the side that must pass, it passes.
        rhino.Ask("genmove " + colour);
        position = engine::AfterPass(position);
      } else {
        // Only real moves are timed; forced passes would pull the median down. The clock is read
        // before the move is sent.
        result.cpuMs.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - start);
        rhino.Ask("play " + colour + " " + engine::SquareName(move));
        position = engine::AfterMove(position, move);
      }
    } else {
      const std::string answer = rhino.Ask("genmove " + colour);
      const int move = SquareOfName(answer);
      const engine::Bitboard moves = engine::LegalMoves(position);
      // SquareOfName gives kPass for any text that is not a square, so every such answer counts as
      // a pass and is accepted only when there is no legal move.
      if (move == engine::kPass) {
        if (moves) throw std::runtime_error("gtp-rhino passed with moves left: " + answer);
        position = engine::AfterPass(position);
      } else {
        if (!(moves & engine::SquareBit(move))) {
          throw std::runtime_error("gtp-rhino played an illegal move: " + answer);
        }
        position = engine::AfterMove(position, move);
      }
    }
    // Switches after passes as well as moves, matching the swap of sides in the position.
    blackToMove = !blackToMove;
  }
  // The final score is for the side to move. If it is -12 with black to move and the level has
  // white, the margin is +12.
  result.margin = engine::FinalScore(position) * (blackToMove == levelBlack ? 1 : -1);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(
        "usage: kandrix-rhino-match --level L --rhino-level R --openings FILE [--games N]\n"
        "                           [--first K] [--rhino PATH]\n"
        "       kandrix-rhino-match --make-openings N [--opening-plies K] [--seed S]\n",
        stderr);
    return 2;
  }
  if (options.makeOpenings > 0) {
    MakeOpenings(options);
    return 0;
  }
  const std::vector<std::vector<int>> openings =
      ReadOpenings(options.openings, "kandrix-rhino-match");
  if (openings.empty()) return 1;
  int wins = 0, draws = 0, losses = 0, marginSum = 0;
  std::vector<double> cpuMs;
  try {
    for (int game = 0; game < options.games; ++game) {
      // Halving the game number gives both games of a pair the same opening. With first at 3 and
      // five openings, games 0 and 1 use opening 3, games 2 and 3 use 4, and games 4 and 5 wrap
      // round to 0.
      const int index = (options.first + game / 2) % int(openings.size());
      const bool levelBlack = game % 2 == 0;
      // The opening's index doubles as the seed, so both games of a pair search with the same one.
      const GameResult result =
          PlayGame(openings[std::size_t(index)], levelBlack, options, std::uint64_t(index));
      wins += result.margin > 0;
      draws += result.margin == 0;
      losses += result.margin < 0;
      marginSum += result.margin;
      cpuMs.insert(cpuMs.end(), result.cpuMs.begin(), result.cpuMs.end());
      std::printf("game %d: opening %d, level %d as %s, margin %+d\n", game + 1, index,
                  options.level, levelBlack ? "black" : "white", result.margin);
      std::fflush(stdout);
    }
  } catch (const std::exception& error) {
    // A failure in any game ends the match here without the summary; the games already printed
    // stand.
    std::fprintf(stderr, "kandrix-rhino-match: %s\n", error.what());
    return 1;
  }
  // A draw counts as half a win: 5 wins and 2 draws in 10 games give 60.0 %.
  std::printf(
      "level %d against gtp-rhino level %d: %d wins, %d draws, %d losses in %d games (%.1f %%), "
      "mean margin %+.1f\n",
      options.level, options.rhinoLevel, wins, draws, losses, options.games,
      100.0 * (wins + 0.5 * draws) / options.games, double(marginSum) / options.games);
  // The maximum needs its own guard for an empty list, which has no element to read; Median
  // handles that case itself.
  std::printf("level %d: %zu moves, processor time per move median %.1f ms, max %.1f ms\n",
              options.level, cpuMs.size(), Median(cpuMs),
              cpuMs.empty() ? 0 : *std::max_element(cpuMs.begin(), cpuMs.end()));
  return 0;
}
