// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/game_fixture.h"
#include "toolkit/sound.h"
#include "view/palette.h"

namespace {

// Reversi as a player knows it, written out plainly and apart from the game's own rules: a
// disc captures every straight line of opponent discs that ends in one of the mover's own.
class ReferenceGame {
 public:
  ReferenceGame() {
    // Index 0 is cleared too: the array starts as zeros, and since 1 - side gives the opponent, 0
    // is the number of one side's discs.
    for (auto& column : cells_) column.fill(cvEmpty);
    cells_[4][4] = cells_[5][5] = cvWhite;
    cells_[5][4] = cells_[4][5] = cvBlack;
  }

  int At(int x, int y) const { return cells_[x][y]; }

  // Walks from an empty square in each of the eight directions over opponent discs, and keeps a
  // line only if it stops on a disc of side. At the opening, black on (4, 3) walks over white (4,
  // 4) to black (4, 5), so (4, 4) is the one capture. An empty result means the move is not legal.
  std::vector<Square> Captured(int x, int y, int side) const {
    std::vector<Square> captured;
    if (cells_[x][y] != cvEmpty) return captured;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        std::vector<Square> line;
        int cx = x + dx, cy = y + dy;
        // OnBoard is tested first so that cells_ is not read beyond the edge.
        while (OnBoard(cx, cy) && cells_[cx][cy] == 1 - side) {
          line.push_back({cx, cy});
          cx += dx;
          cy += dy;
        }
        if (!line.empty() && OnBoard(cx, cy) && cells_[cx][cy] == side)
          captured.insert(captured.end(), line.begin(), line.end());
      }
    }
    return captured;
  }

  // The outer loop runs over y so that the list goes row by row; Choice::First and the tie rule in
  // Pick depend on that order.
  std::vector<Square> Moves(int side) const {
    std::vector<Square> moves;
    for (int y = 1; y <= 8; ++y) {
      for (int x = 1; x <= 8; ++x) {
        if (!Captured(x, y, side).empty()) moves.push_back({x, y});
      }
    }
    return moves;
  }

  // Captured must run before the disc is placed, as it returns nothing for an occupied square. Its
  // list is complete before the first flip, so the flips cannot change it.
  void Play(int x, int y, int side) {
    for (const Square& s : Captured(x, y, side)) cells_[s.x][s.y] = side;
    cells_[x][y] = side;
  }

  int Count(int value) const {
    int n = 0;
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) n += cells_[x][y] == value;
    }
    return n;
  }

 private:
  static bool OnBoard(int x, int y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }
  std::array<std::array<int, 9>, 9> cells_{};
};

// A failed ASSERT here leaves only this helper, so the test calls it through
// ASSERT_NO_FATAL_FAILURE to stop as well.
void ExpectSameBoard(const GameFixture& game, const ReferenceGame& reference, int turn,
                     bool onScreen) {
  for (int x = 1; x <= 8; ++x) {
    for (int y = 1; y <= 8; ++y) {
      ASSERT_EQ(game.form->Session().Game().Board()(x, y), reference.At(x, y))
          << "turn " << turn << " at " << x << y;
      if (!onScreen) continue;
      const toolkit::TPoint centre = game.form->CellCentre(x, y);
      const toolkit::TColor seen = game.BoardPixel(centre.X, centre.Y);
      const toolkit::TColor expected = reference.At(x, y) == cvBlack   ? toolkit::clBlack
                                       : reference.At(x, y) == cvWhite ? clWhiteDisc
                                                                       : clBoardGreen;
      ASSERT_EQ(seen, expected) << "turn " << turn << " at " << x << y;
    }
  }
}

// Which of the legal moves, listed row by row from the top, a player picks.
enum class Choice { First, MostCaptured };

// moves must not be empty. max_element returns the first of equal maxima, so a tie goes to the
// move listed earliest and each run picks alike.
Square Pick(Choice choice, const ReferenceGame& reference, const std::vector<Square>& moves,
            int side) {
  if (choice == Choice::First) return moves.front();
  return *std::ranges::max_element(moves, std::less{}, [&](const Square& m) {
    return reference.Captured(m.x, m.y, side).size();
  });
}

}  // namespace

class WholeGame : public testing::TestWithParam<Choice> {};

TEST_P(WholeGame, PlaysToTheEndInStepWithThePlainRules) {
  GameFixture game;
  game.Start();
  ReferenceGame reference;
  int side = cvBlack, blackMoves = 0, whiteMoves = 0, passes = 0, turn = 0;

  // Sixty squares are free at the start, so even with passes a proper game stays below 200 turns.
  // The limit stops one that never finishes, and the Image1 check after the loop then fails.
  for (; game.form->Image1->Enabled() && turn < 200; ++turn) {
    const std::vector<Square> moves = reference.Moves(side);
    ASSERT_EQ(game.form->Session().Game().SideToMove(), side);
    ASSERT_EQ(game.form->Button3->Visible(), moves.empty()) << "turn " << turn;
    if (moves.empty()) {
      game.Click(game.form->Button3);
      ++passes;
      side = 1 - side;
      continue;
    }
    for (int x = 1; x <= 8; ++x) {
      for (int y = 1; y <= 8; ++y) {
        // Comparing all 64 squares catches missing marks as well as extra ones.
        const bool legal = std::ranges::find(moves, Square{x, y}) != moves.end();
        ASSERT_EQ(game.form->Session().Game().MoveMap()(x, y), legal) << "turn " << turn;
      }
    }
    const Square move = Pick(GetParam(), reference, moves, side);
    game.Square(move.x, move.y);
    reference.Play(move.x, move.y, side);
    // The game-over screen is drawn over the final position, so only Board is compared then.
    const bool over = !game.form->Image1->Enabled();
    ASSERT_NO_FATAL_FAILURE(ExpectSameBoard(game, reference, turn, !over));
    // When the game ends, winwave follows the cue of the last disc, so that cue is then the last
    // but one.
    ASSERT_EQ(game.Cues().back() == "winwave" ? game.Cues().end()[-2] : game.Cues().back(),
              side == cvBlack ? "Blackwave" : "Whitewave");
    (side == cvBlack ? blackMoves : whiteMoves) += 1;
    side = 1 - side;
  }

  const int black = reference.Count(cvBlack), white = reference.Count(cvWhite);
  const bool bothStuck = reference.Moves(cvBlack).empty() && reference.Moves(cvWhite).empty();
  EXPECT_TRUE(black == 0 || white == 0 || black + white == 64 || bothStuck);
  EXPECT_FALSE(game.form->Image1->Enabled());
  EXPECT_FALSE(game.form->Button3->Enabled());
  EXPECT_FALSE(game.form->Button5->Enabled());
  EXPECT_FALSE(game.form->Button6->Enabled());
  EXPECT_EQ(game.form->Panel2->Caption(), std::to_string(black));
  EXPECT_EQ(game.form->Panel3->Caption(), std::to_string(white));

  const auto& requests = game.backend.Audio().Requests();
  int seenBlack = 0, seenWhite = 0, seenPasses = 0, seenEnd = 0;
  for (const auto& request : requests) {
    // With SND_MEMORY masked out exactly SND_ASYNC must remain, so a request that blocks or
    // carries another flag fails.
    EXPECT_EQ(request.flags & ~toolkit::SND_MEMORY, toolkit::SND_ASYNC) << request.label;
    seenBlack += request.label == "Blackwave";
    seenWhite += request.label == "Whitewave";
    seenPasses += request.label == "m0wave";
    seenEnd += request.label == "winwave";
  }
  EXPECT_EQ(seenBlack, blackMoves);
  EXPECT_EQ(seenWhite, whiteMoves);
  EXPECT_EQ(seenPasses, passes);
  EXPECT_EQ(seenEnd, 1);
  EXPECT_EQ(requests.back().label, "winwave");
}

INSTANTIATE_TEST_SUITE_P(Players, WholeGame, testing::Values(Choice::First, Choice::MostCaptured),
                         [](const auto& info) {
                           // GoogleTest adds this to the test's name, so each value needs its own
                           // name, without spaces or punctuation.
                           return info.param == Choice::First ? "FirstMove" : "MostCaptured";
                         });
