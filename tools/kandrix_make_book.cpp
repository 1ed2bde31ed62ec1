// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-make-book: makes the opening book by the engine's own deep searches.
//   kandrix-make-book --out FILE [--plies P] [--depth D] [--margin M]
// From the start, every legal move of a position is scored by a D-ply search; the moves within
// M hundredths of a disc of the best are the position's book moves, and the positions they lead
// to are scored in turn, until P moves have been played. Positions that are symmetric images of
// one another are scored once.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/bitboard.h"
#include "engine/book.h"
#include "engine/evaluation.h"
#include "engine/search.h"
#include "engine/transposition.h"
#include "tools/option_pairs.h"

namespace {

constexpr engine::Position kStart{.own = 0x0000000810000000ULL, .other = 0x0000001008000000ULL};
constexpr std::size_t kTableBytes = std::size_t{64} << 20;
const std::atomic<bool> kNeverStop{false};

struct Recipe {
  std::string out;
  int plies = 10;
  int depth = 10;
  int margin = 100;
};

bool ParseRecipe(int argc, char** argv, Recipe& recipe) {
  const bool read = tools::OptionPairs()
                        .Text("--out", recipe.out)
                        .Whole("--plies", recipe.plies)
                        .Whole("--depth", recipe.depth)
                        .Whole("--margin", recipe.margin)
                        .Read(argc, argv);
  return read && !recipe.out.empty() && recipe.depth > 0;
}

// The score of the side that just moved into `position`, by a search of `depth` plies.
int ScoreAfterMove(engine::TranspositionTable& table, const engine::Position& position, int depth) {
  engine::SearchControl control(kNeverStop, engine::SearchControl::kUnlimited);
  engine::MidgameSearch search(table, control);
  if (engine::LegalMoves(position)) return -search.Run(position, depth).score;
  const engine::Position passed = engine::AfterPass(position);
  if (!engine::LegalMoves(passed)) return -engine::TerminalScore(position);
  return search.Run(passed, depth).score;
}

// The moves of position within the margin of the best, best first.
std::vector<engine::BookMove> GoodMoves(engine::TranspositionTable& table,
                                        const engine::Position& position, const Recipe& recipe) {
  std::vector<engine::BookMove> moves;
  for (engine::Bitboard rest = engine::LegalMoves(position); rest;) {
    const int square = engine::PopSquare(rest);
    moves.push_back(
        {square, ScoreAfterMove(table, engine::AfterMove(position, square), recipe.depth - 1)});
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const auto& a, const auto& b) { return a.score > b.score; });
  const int floor = moves.front().score - recipe.margin;
  std::erase_if(moves, [floor](const engine::BookMove& move) { return move.score < floor; });
  return moves;
}

}  // namespace

int main(int argc, char** argv) {
  Recipe recipe;
  if (!ParseRecipe(argc, argv, recipe)) {
    std::fputs("usage: kandrix-make-book --out FILE [--plies P] [--depth D] [--margin M]\n",
               stderr);
    return 2;
  }
  engine::TranspositionTable table(kTableBytes);
  engine::OpeningBook book;
  std::vector<engine::Position> ply{kStart};
  for (int played = 0; played < recipe.plies && !ply.empty(); ++played) {
    std::vector<engine::Position> next;
    for (const engine::Position& position : ply) {
      if (!book.MovesOf(position).empty() || !engine::LegalMoves(position)) continue;
      table.NewSearch();
      const std::vector<engine::BookMove> moves = GoodMoves(table, position, recipe);
      book.Add(position, moves);
      for (const engine::BookMove& move : moves) {
        next.push_back(engine::AfterMove(position, move.square));
      }
    }
    std::printf("%8.1f s  %zu positions after %d plies\n", double(std::clock()) / CLOCKS_PER_SEC,
                book.Size(), played + 1);
    std::fflush(stdout);
    ply = std::move(next);
  }
  const std::string recipeText =
      "made by kandrix-make-book --plies " + std::to_string(recipe.plies) + " --depth " +
      std::to_string(recipe.depth) + " --margin " + std::to_string(recipe.margin) +
      "\nwith the evaluation weights of engine/data/evaluation.weights at the time";
  std::ofstream(recipe.out) << book.Text(recipeText);
  std::printf("%zu positions written to %s\n", book.Size(), recipe.out.c_str());
  return 0;
}
