// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/rules.h"
#include "tests/board_picture.h"
#include "tests/case_name.h"

namespace {

// Checks the rules of the game on small hand-made boards: the starting position, which squares
// capture, how captured lines are turned, and the test for a neighbouring opponent. Boards come
// from StartingBoard, from text pictures or from a filled grid with a few discs set. Two helpers
// turn results into plain lists, one by recording the paint callback of FlipFrom, the other by
// collecting the squares that LegalMoves marks. Coordinates are column first, then row, both
// counted from 1. Flipping changes the grid it is given, so a test that still needs the earlier
// position keeps a copy.
struct Painted {
  int x, y;
  Disc side;
  // Read from the board inside the callback, so it tells whether the paint call came before or
  // after the disc was changed.
  Disc valueBefore;
  // Compares all four fields, so one check on two vectors covers squares, colours and order
  // together.
  bool operator==(const Painted&) const = default;
};

// Runs FlipFrom and records every paint call with the value the square held at that moment.
std::vector<Painted> FlipAndRecord(Grid& board, int x, int y, Disc side) {
  std::vector<Painted> painted;
  // The lambda must hold the board by reference: a copy would show the old disc at every call and
  // hide a flip made before its paint.
  FlipFrom(board, x, y, side, [&](int px, int py, Disc turnedTo) {
    painted.push_back({px, py, turnedTo, board(px, py)});
  });
  return painted;
}

std::vector<Square> Playable(const Grid& board, Disc side) {
  std::vector<Square> squares;
  const MoveGrid moves = LegalMoves(board, side);
  // The walk order of ForEachSquare becomes the order of the list, and callers compare whole
  // vectors, so their expected squares are written by rising x.
  ForEachSquare([&](int x, int y) {
    if (moves(x, y)) squares.push_back({x, y});
  });
  return squares;
}

}  // namespace

TEST(Rules, TheStartingPositionOffersFourMovesToEachSide) {
  const Grid board = StartingBoard(cvBlack, 0);
  // White starts on (4,4) and (5,5), black on (5,4) and (4,5). Black on (3,4), for instance,
  // encloses (4,4) against (5,4).
  EXPECT_EQ(Playable(board, cvBlack), (std::vector<Square>{{3, 4}, {4, 3}, {5, 6}, {6, 5}}));
  EXPECT_EQ(Playable(board, cvWhite), (std::vector<Square>{{3, 5}, {4, 6}, {5, 3}, {6, 4}}));
}

TEST(Rules, HandicapDiscsFillTheCornersInTheirOrder) {
  // Runs one past the four corners on purpose, to cover a count that is out of range.
  for (int count = 0; count <= 5; ++count) {
    const Grid board = StartingBoard(cvWhite, count);
    const DiscCounts counts = CountDiscs(board);
    // Counts 0 to 4 place that many discs, while 5 places none at all rather than being cut down
    // to 4.
    const int placed = count <= 4 ? count : 0;
    EXPECT_EQ(counts.white, 2 + placed) << count;
    EXPECT_EQ(counts.black, 2) << count;
    for (int i = 0; i < 4; ++i) {
      const Square corner = HandicapCorners[i];
      EXPECT_EQ(board(corner.x, corner.y), i < placed ? cvWhite : cvEmpty) << count << " " << i;
    }
  }
  // The handicap discs take the colour passed in, and (8,1) is among the first two corners filled.
  EXPECT_EQ(StartingBoard(cvBlack, 2)(8, 1), cvBlack);
}

// One position and one question about it. The rows run from the top and each character is a
// column, so {1, 4} is the first character of the fourth string.
struct MoveCase {
  const char* what;
  std::array<const char*, 8> rows;
  Square square;
  Disc side;
  bool legal;
};

// Lines near the edges, lines broken or left open, and lines that would capture only if a
// walk ran past the edge of the board onto the next row or column.
// clang-format off
const MoveCase kMoveCases[] = {
    {"a closed row captures",
     {"........",
      "........",
      "........",
      ".WWWWWWB",
      "........",
      "........",
      "........",
      "........"},
     {1, 4}, cvBlack, true},
    {"a row open to the edge captures nothing",
     {"........",
      "........",
      "........",
      ".WWWWWWW",
      "........",
      "........",
      "........",
      "........"},
     {1, 4}, cvBlack, false},
    {"a row broken by an empty square captures nothing",
     {"........",
      "........",
      "........",
      ".WW.WWWB",
      "........",
      "........",
      "........",
      "........"},
     {1, 4}, cvBlack, false},
    {"column 7 never captures to the right",
     {"........",
      "........",
      "........",
      ".......W",
      "........",
      "........",
      "........",
      "........"},
     {7, 4}, cvBlack, false},
    {"no walk down past the bottom edge onto the next column",
     {".B......",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "W......."},
     {1, 7}, cvBlack, false},
    {"no walk down-left past the bottom edge onto the next column",
     {".B......",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      ".W......"},
     {3, 7}, cvBlack, false},
    {"no walk up past the top edge onto the previous column",
     {".W......",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "B......."},
     {2, 2}, cvBlack, false},
    {"row 2 never captures upward",
     {"....B...",
      "........",
      "........",
      "........",
      "........",
      "........",
      "........",
      "...W...."},
     {5, 2}, cvWhite, false},
    {"a corner captures along its diagonal",
     {"........",
      ".W......",
      "..W.....",
      "...B....",
      "........",
      "........",
      "........",
      "........"},
     {1, 1}, cvBlack, true},
    {"a line closed by a corner disc captures",
     {"W.......",
      ".B......",
      "..B.....",
      "........",
      "........",
      "........",
      "........",
      "........"},
     {4, 4}, cvWhite, true},
    {"an adjacent opponent without a closing disc is not enough",
     {"........",
      "........",
      "........",
      "...W....",
      "...W....",
      "........",
      "........",
      "........"},
     {4, 3}, cvBlack, false},
    {"one's own disc next to the square captures nothing",
     {"........",
      "........",
      "........",
      "...BW...",
      "........",
      "........",
      "........",
      "........"},
     {3, 4}, cvBlack, false},
};
// clang-format on

class MoveRule : public testing::TestWithParam<MoveCase> {};

// Every square asked about in the table is empty, so the answer rests on captures alone, and there
// both functions must agree.
TEST_P(MoveRule, DecidesWhetherTheSquareCaptures) {
  const MoveCase& c = GetParam();
  const Grid board = Picture(c.rows);
  EXPECT_EQ(IsLegalMove(board, c.square.x, c.square.y, c.side), c.legal) << c.what;
  EXPECT_EQ(IsPlayable(board, c.square.x, c.square.y, c.side), c.legal) << c.what;
}

// The description also becomes the test's name, and GoogleTest needs those names to be unique, so
// no two cases may share one.
INSTANTIATE_TEST_SUITE_P(Cases, MoveRule, testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(Rules, EachDirectionOfAnOrderLooksOnlyAlongItself) {
  for (const DirectionOrder& order : {LegalMoveOrder, FlipOrder}) {
    std::set<std::pair<int, int>> steps;
    // The set drops repeats, so a size of eight proves eight different steps.
    for (const Direction& line : order) steps.insert({line.dx, line.dy});
    EXPECT_EQ(steps.size(), 8u);
    EXPECT_FALSE(steps.contains({0, 0}));
    for (const Direction& line : order) {
      Grid board;
      board.Fill(cvEmpty);
      // Builds a single capturable line from (4,4): two white discs closed by a black one at three
      // steps. For the step (1,0) these are (5,4), (6,4) and (7,4). Three steps from 4 reach 1 or
      // 7, so the line stays on the board in every direction.
      board(4 + line.dx, 4 + line.dy) = cvWhite;
      board(4 + 2 * line.dx, 4 + 2 * line.dy) = cvWhite;
      board(4 + 3 * line.dx, 4 + 3 * line.dy) = cvBlack;
      for (const Direction& looked : order) {
        const bool same = looked.dx == line.dx && looked.dy == line.dy;
        EXPECT_EQ(Flanks(board, 4, 4, cvBlack, looked), same) << line.name << " " << looked.name;
        // Flip alters its grid, so each direction gets a fresh copy; otherwise the line would
        // already be black for the directions tried after the matching one.
        Grid turned = board;
        int paints = 0;
        Flip(turned, 4, 4, cvBlack, looked, [&](int, int, Disc) { ++paints; });
        EXPECT_EQ(paints, same ? 2 : 0) << line.name << " " << looked.name;
      }
    }
  }
}

TEST(Rules, ASixDiscRowTurnsNearestFirstEachPaintedBeforeItChanges) {
  // clang-format off
  Grid board = Picture({
      "........",
      "........",
      "........",
      "........",
      "........",
      ".WWWWWWB",
      "........",
      "........"
  });
  // clang-format on
  const auto painted = FlipAndRecord(board, 1, 6, cvBlack);
  std::vector<Painted> expected;
  // The six discs are expected from x = 2 to 7, away from the placed square, each still white when
  // its paint call arrives.
  for (int x = 2; x <= 7; ++x) expected.push_back({x, 6, cvBlack, cvWhite});
  EXPECT_EQ(painted, expected);
  // Goes on to 8 to include the closing disc, which must stay black.
  for (int x = 2; x <= 8; ++x) EXPECT_EQ(board(x, 6), cvBlack) << x;
  EXPECT_EQ(board(1, 6), cvEmpty);  // the placed square is left to the caller
}

TEST(Rules, LinesTurnRightLeftDownUpThenDownRightUpRightDownLeftUpLeft) {
  // clang-format off
  Grid board = Picture({
      "B..B..B.",
      ".W.W.W..",
      "..WWW...",
      "BWW.WWB.",
      "..WWW...",
      ".W.W.W..",
      "B..B..B.",
      "........"
  });
  // clang-format on
  const auto painted = FlipAndRecord(board, 4, 4, cvBlack);
  std::vector<Square> order;
  // Keeps only the squares, since this test is about the order of the lines.
  for (const Painted& p : painted) order.push_back({p.x, p.y});
  // Two squares for each of the eight lines, the nearer one first: 16 in all, which are all the
  // white discs in the picture.
  const std::vector<Square> expected{{5, 4}, {6, 4}, {3, 4}, {2, 4}, {4, 5}, {4, 6},
                                     {4, 3}, {4, 2}, {5, 5}, {6, 6}, {5, 3}, {6, 2},
                                     {3, 5}, {2, 6}, {3, 3}, {2, 2}};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(CountDiscs(board).white, 0);
}

TEST(Rules, FlipFromWithNothingCapturedPaintsNothing) {
  // clang-format off
  const Grid before = Picture({
      "........",
      "........",
      "........",
      "...WW...",
      "...WWWWW",
      "........",
      "........",
      "........"
  });
  // clang-format on
  Grid board = before;
  // From (3,5) the row to the right is white up to the edge, and the diagonal up-right passes
  // (4,4) and stops at the empty (5,3), so neither line is closed.
  EXPECT_TRUE(FlipAndRecord(board, 3, 5, cvBlack).empty());
  EXPECT_EQ(board, before);
}

TEST(Rules, AdjacentOpponentAtACornerLooksOnlyAtItsFourSquares) {
  struct Corner {
    Square corner;
    std::array<Square, 3> neighbours;
  };
  const Corner corners[] = {{{1, 1}, {{{2, 1}, {1, 2}, {2, 2}}}},
                            {{8, 1}, {{{7, 1}, {8, 2}, {7, 2}}}},
                            {{1, 8}, {{{2, 8}, {1, 7}, {2, 7}}}},
                            {{8, 8}, {{{7, 8}, {8, 7}, {7, 7}}}}};
  for (const Corner& c : corners) {
    Grid board;
    board.Fill(cvWhite);  // opponents everywhere else, so any look beyond the block would see one
    board(c.corner.x, c.corner.y) = cvEmpty;
    for (const Square& n : c.neighbours) board(n.x, n.y) = cvBlack;
    EXPECT_FALSE(HasAdjacentOpponent(board, c.corner.x, c.corner.y, cvBlack)) << c.corner.x;
    for (const Square& n : c.neighbours) {
      // Only one neighbour is white at a time, so each of the three must be noticed by itself.
      Grid withOpponent = board;
      withOpponent(n.x, n.y) = cvWhite;
      EXPECT_TRUE(HasAdjacentOpponent(withOpponent, c.corner.x, c.corner.y, cvBlack)) << n.x;
    }
  }
}

TEST(Rules, AdjacentOpponentIsWhiteForBlackAndBlackForWhite) {
  Grid board;
  board.Fill(cvEmpty);
  board(5, 5) = cvWhite;
  // (5,5) touches (4,4) diagonally. It counts for black but not for white, whose own disc it is,
  // and from (3,3) it is two steps away.
  EXPECT_TRUE(HasAdjacentOpponent(board, 4, 4, cvBlack));
  EXPECT_FALSE(HasAdjacentOpponent(board, 4, 4, cvWhite));
  EXPECT_FALSE(HasAdjacentOpponent(board, 3, 3, cvBlack));
}
