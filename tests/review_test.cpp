// SPDX-License-Identifier: GPL-3.0-or-later
// Review, take-back and analysis, driven through the keys and clicks of the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/board_picture.h"
#include "tests/fuzz/plain_rules.h"
#include "tests/game_fixture.h"
#include "view/palette.h"

namespace {

using toolkit::TColor;

constexpr std::chrono::seconds kPatience{60};

std::vector<TColor> BoardPicture(const GameFixture& game) {
  const auto pixels = game.form->Image1->Picture().Pixels();
  return {pixels.begin(), pixels.end()};
}

// What the window shows of a square's disc, a little left of the centre where the mark of the
// move played lies.
TColor DiscOnScreen(GameFixture& game, Square square) {
  game.form->Present();
  const toolkit::TRect board = game.form->Image1->WindowRect();
  const toolkit::TPoint centre = game.form->CellCentre(square.x, square.y);
  return game.WindowPixel(board.Left + centre.X - game.form->CellSize() / 4, board.Top + centre.Y);
}

TColor CentreOnScreen(GameFixture& game, Square square) {
  game.form->Present();
  const toolkit::TRect board = game.form->Image1->WindowRect();
  const toolkit::TPoint centre = game.form->CellCentre(square.x, square.y);
  return game.WindowPixel(board.Left + centre.X, board.Top + centre.Y);
}

TColor CellColour(Disc cell) {
  return cell == cvBlack ? toolkit::clBlack : cell == cvWhite ? clWhiteDisc : clBoardGreen;
}

void ExpectBoardShows(GameFixture& game, const Grid& board) {
  ForEachSquare([&](int x, int y) {
    EXPECT_EQ(DiscOnScreen(game, {x, y}), CellColour(board(x, y))) << x << "," << y;
  });
}

// The first legal square of the side to move, row by row from the top.
Square FirstMove(const GameFixture& game) {
  return fuzz::Moves(game.form->Session().Game().Board(), game.form->Session().Game().SideToMove())
      .front();
}

// Plays the first legal square `count` times with clicks; the squares played.
std::vector<Square> PlayFirstMoves(GameFixture& game, int count) {
  std::vector<Square> played;
  for (int i = 0; i < count; ++i) {
    played.push_back(FirstMove(game));
    game.Square(played.back().x, played.back().y);
  }
  return played;
}

// The board and the side to move after the first `plies` squares, by the plain rules.
std::pair<Grid, Disc> Replayed(const std::vector<Square>& moves, std::size_t plies) {
  Grid board = StartingBoard(cvBlack, 0);
  Disc side = cvBlack;
  for (std::size_t i = 0; i < plies; ++i) {
    board = fuzz::Played(board, moves[i].x, moves[i].y, side);
    side = Opponent(side);
  }
  return {board, side};
}

// Calls the keyboard's cursor up on its first square, walks it to the square and plays there.
void PlayWithKeys(GameFixture& game, Square square) {
  game.Key("Left");
  for (int x = game.form->CursorX(); x < square.x; ++x) game.Key("Right");
  for (int x = game.form->CursorX(); x > square.x; --x) game.Key("Left");
  for (int y = game.form->CursorY(); y < square.y; ++y) game.Key("Down");
  for (int y = game.form->CursorY(); y > square.y; --y) game.Key("Up");
  game.Key("Return");
}

void AwaitComputer(GameFixture& game) {
  while (game.form->Session().ComputerThinking()) {
    ASSERT_GT(game.backend.RunPosted(*game.form, kPatience), 0) << "no answer came";
  }
}

void AwaitAnalysis(GameFixture& game) {
  while (game.form->Session().Analysing()) {
    ASSERT_GT(game.backend.RunPosted(*game.form, kPatience), 0) << "the analysis stalled";
  }
}

}  // namespace

// The review keys step through the positions of the game, each shown with its counts, its side
// to move and the move played marked; leaving review shows the game exactly as it was, silently.
TEST(Review, StepsThroughTheGameAndComesBackToItUnchanged) {
  GameFixture game(1024, 738);
  game.Start();
  const std::vector<Square> moves = PlayFirstMoves(game, 6);
  const std::vector<TColor> playing = BoardPicture(game);
  const std::string black = game.form->Panel2->Caption(), white = game.form->Panel3->Caption();
  const std::size_t cues = game.Cues().size();

  struct Step {
    const char* key;
    std::optional<std::size_t> ply;  // none: back to the game
  };
  const Step steps[] = {{"PageUp", 5},      {"PageUp", 4},    {"Home", 0},
                        {"PageUp", 0},      {"PageDown", 1},  {"Ctrl+PageDown", {}},
                        {"Ctrl+PageUp", 0}, {"End", {}},      {"PageUp", 5},
                        {"PageDown", 6},    {"PageDown", {}}, {"PageDown", {}}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    game.Key(step.key);
    ASSERT_EQ(game.form->Session().Game().Reviewed(), step.ply);
    if (!step.ply) {
      EXPECT_EQ(BoardPicture(game), playing);
      continue;
    }
    const auto [board, side] = Replayed(moves, *step.ply);
    ExpectBoardShows(game, board);
    const DiscCounts counts = CountDiscs(board);
    EXPECT_EQ(game.form->Panel2->Caption(), std::to_string(counts.black));
    EXPECT_EQ(game.form->Panel3->Caption(), std::to_string(counts.white));
    if (*step.ply > 0) {
      EXPECT_EQ(CentreOnScreen(game, moves[*step.ply - 1]), toolkit::clRed);
    }
  }
  EXPECT_EQ(game.form->Panel2->Caption(), black);
  EXPECT_EQ(game.form->Panel3->Caption(), white);
  EXPECT_EQ(game.Cues().size(), cues) << "review is silent";
  EXPECT_EQ(game.form->Session().Game().Moves().size(), 6u);
}

// A move in a reviewed position, by click or key, takes the game back to it and goes on: the
// later moves are gone, the board holds the new line, and Undo goes back one move as ever.
TEST(Review, PlayingInAReviewedPositionTakesTheGameBack) {
  for (int depth = 1; depth <= 5; ++depth) {
    for (const bool byKey : {false, true}) {
      SCOPED_TRACE(testing::Message() << depth << " back" << (byKey ? " by key" : " by click"));
      GameFixture game(1024, 738);
      game.Start();
      std::vector<Square> moves = PlayFirstMoves(game, 6);
      for (int i = 0; i < depth; ++i) game.Key("PageUp");
      const std::size_t ply = moves.size() - depth;
      const auto [before, side] = Replayed(moves, ply);
      const std::vector<Square> legal = fuzz::Moves(before, side);
      const Square other = legal.back();  // the last legal square, not the first one played
      game.backend.Audio().Clear();
      if (byKey) {
        PlayWithKeys(game, other);
      } else {
        game.Square(other.x, other.y);
      }
      ASSERT_FALSE(game.form->Session().Reviewing());
      moves.resize(ply);
      moves.push_back(other);
      EXPECT_EQ(game.form->Session().Game().Moves().size(), moves.size());
      const auto [after, next] = Replayed(moves, moves.size());
      EXPECT_EQ(game.form->Session().Game().Board(), after);
      EXPECT_EQ(game.form->Session().Game().SideToMove(), next);
      ExpectBoardShows(game, after);
      EXPECT_EQ(game.Cues(), std::vector<std::string>{side == cvBlack ? "Blackwave" : "Whitewave"});
      EXPECT_TRUE(game.form->Button6->Enabled());

      game.Click(game.form->Button6);
      EXPECT_EQ(game.form->Session().Game().Board(), before);
      EXPECT_EQ(game.form->Session().Game().Moves().size(), ply);
      ExpectBoardShows(game, before);
      EXPECT_FALSE(game.form->Button6->Enabled());
    }
  }
}

// Against the computer the person takes back their own moves and the computer answers the new
// one as usual; a square clicked where the computer was to move is refused.
TEST(Review, TakingBackAgainstTheComputerGetsItsReply) {
  GameFixture game(1024, 738);
  game.user.SelectItem(*game.form->OpponentGroup, 1);  // the computer plays white
  game.Start();
  for (int i = 0; i < 3; ++i) {
    const Square move = FirstMove(game);
    game.Square(move.x, move.y);
    AwaitComputer(game);
  }
  ASSERT_EQ(game.form->Session().Game().Moves().size(), 6u);

  game.Key("PageUp");  // white, the computer, to move
  const std::vector<PlayedMove> kept = game.form->Session().Game().Moves();
  const game::GamePosition whiteToMove = game.form->Session().Game().PositionAfter(5);
  const Square whiteSquare = fuzz::Moves(whiteToMove.board, cvWhite).front();
  game.Square(whiteSquare.x, whiteSquare.y);
  EXPECT_TRUE(game.form->Session().Reviewing());
  EXPECT_EQ(game.form->Session().Game().Moves(), kept);

  game.Key("PageUp");  // black to move after four plies
  const game::GamePosition blackToMove = game.form->Session().Game().PositionAfter(4);
  const Square blackSquare = fuzz::Moves(blackToMove.board, cvBlack).back();
  game.Square(blackSquare.x, blackSquare.y);
  EXPECT_FALSE(game.form->Session().Reviewing());
  EXPECT_TRUE(game.form->Session().ComputerThinking());
  AwaitComputer(game);
  const std::vector<PlayedMove>& moves = game.form->Session().Game().Moves();
  ASSERT_EQ(moves.size(), 6u);
  EXPECT_EQ(moves[4], PlayedMove::At(blackSquare.x, blackSquare.y));
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  ExpectBoardShows(game, game.form->Session().Game().Board());
}

// Stepping back pauses the computer's search, and leaving review lets it search again.
TEST(Review, PausesTheComputersSearch) {
  GameFixture game(1024, 738);
  game.user.SelectItem(*game.form->OpponentGroup, 1);
  game.Start();
  const Square move = FirstMove(game);
  game.Square(move.x, move.y);
  ASSERT_TRUE(game.form->Session().ComputerThinking());
  game.Key("PageUp");
  EXPECT_FALSE(game.form->Session().ComputerThinking());
  game.Key("End");
  EXPECT_TRUE(game.form->Session().ComputerThinking());
  AwaitComputer(game);
  EXPECT_EQ(game.form->Session().Game().Moves().size(), 2u);
}

// Hint pressed in review while it is the computer's turn: the game comes back on the board and
// the computer goes on thinking, so Hint marks nothing; no mark outlives the computer's reply
// and the release.
TEST(Review, HintInReviewOnTheComputersTurnLeavesNoMark) {
  GameFixture game(1024, 738);
  game.user.SelectItem(*game.form->OpponentGroup, 2);  // the computer plays black, which begins
  game.Key("Return");
  ASSERT_TRUE(game.form->Session().ComputerThinking());
  game.Key("Ctrl+PageUp");
  ASSERT_TRUE(game.form->Session().Reviewing());
  const std::size_t cues = game.Cues().size();
  game.KeyDown("H");
  EXPECT_FALSE(game.form->Session().Reviewing());
  EXPECT_TRUE(game.form->Session().ComputerThinking());
  EXPECT_EQ(game.Cues().size(), cues) << "Hint does nothing while the computer thinks";
  AwaitComputer(game);
  game.KeyUp("H");
  ASSERT_EQ(game.form->Session().Game().Moves().size(), 1u);
  EXPECT_EQ(std::ranges::count(BoardPicture(game), toolkit::clLime), 0);
}

namespace {

// A game played to its end with the first legal square each turn, and its analysis awaited.
void PlayToTheEnd(GameFixture& game) {
  game.Start();
  while (game.form->Image1->Enabled()) {
    if (game.form->Button3->Visible()) {
      game.Click(game.form->Button3);
      continue;
    }
    const Square move = FirstMove(game);
    game.Square(move.x, move.y);
  }
  AwaitAnalysis(game);
}

}  // namespace

// After the game: its analysis comes by itself, review shows the game-over screen's position
// without it and gives it back on leaving, without the fanfare, and a move in review plays on.
TEST(ReviewAfterTheGame, ShowsTheAnalysisAndPlaysOn) {
  GameFixture game(1024, 738);
  PlayToTheEnd(game);
  const game::Game& model = game.form->Session().Game();
  const std::size_t plies = model.Moves().size();
  ASSERT_EQ(model.Analysis().size(), plies);
  for (const auto& found : model.Analysis()) ASSERT_TRUE(found.has_value());
  const std::vector<TColor> gameOver = BoardPicture(game);
  const std::size_t cues = game.Cues().size();

  game.Key("PageUp");
  EXPECT_TRUE(game.form->Image1->Enabled()) << "the board takes a move in review";
  ExpectBoardShows(game, model.PositionAfter(plies - 1).board);
  game.Key("End");
  EXPECT_FALSE(game.form->Image1->Enabled());
  EXPECT_EQ(BoardPicture(game), gameOver);
  EXPECT_EQ(game.Cues().size(), cues);

  // The costly-move key: black's costliest, white's costliest, black's next, …
  std::vector<std::size_t> expected[2];
  for (std::size_t ply = 0; ply < plies; ++ply) {
    if (model.Analysis()[ply]->loss > 0) expected[ply % 2 == 0 ? 0 : 1].push_back(ply);
  }
  ASSERT_FALSE(expected[0].empty());
  ASSERT_FALSE(expected[1].empty());
  std::vector<int> losses;
  for (int i = 0; i < 4; ++i) {
    game.Key("M");
    ASSERT_TRUE(model.Reviewed());
    const std::size_t ply = *model.Reviewed() - 1;
    EXPECT_EQ(ply % 2, std::size_t(i % 2)) << "black and white in turn";
    losses.push_back(model.Analysis()[ply]->loss);
  }
  EXPECT_GE(losses[0], losses[2]);
  EXPECT_GE(losses[1], losses[3]);
  int worstBlack = 0;
  for (std::size_t ply : expected[0])
    worstBlack = std::max(worstBlack, model.Analysis()[ply]->loss);
  EXPECT_EQ(losses[0], worstBlack);

  // The reviewed move shows its loss and the better square.
  const std::size_t shown = *model.Reviewed();
  const MoveAnalysis& found = *model.Analysis()[shown - 1];
  ASSERT_TRUE(found.best.square);
  EXPECT_EQ(DiscOnScreen(game, *found.best.square), clBoardGreen) << "inside the ring";
  const Square best = *found.best.square;
  const toolkit::TRect board = game.form->Image1->WindowRect();
  const int ringX = board.Left + game.form->CellLeft(best.x) + game.form->CellSize() / 10 + 1;
  const int ringY = board.Top + game.form->CellTop(best.y) + game.form->CellSize() / 2;
  EXPECT_EQ(game.WindowPixel(ringX, ringY), toolkit::clYellow);

  // Playing on from a position before the end.
  game.Key("Home");
  const PlayedMove first = model.Moves()[0];
  game.Key("PageDown");
  const game::GamePosition after = model.PositionAfter(1);
  const Square other = fuzz::Moves(after.board, after.side).back();
  game.Square(other.x, other.y);
  EXPECT_FALSE(game.form->Session().Reviewing());
  EXPECT_EQ(model.Moves().size(), 2u);
  EXPECT_EQ(model.Moves()[0], first);
  EXPECT_TRUE(game.form->Image1->Enabled());
  EXPECT_TRUE(game.form->Button5->Enabled());
  EXPECT_TRUE(model.Analysis()[0].has_value()) << "the moves kept keep their analysis";
  EXPECT_FALSE(model.Analysis()[1].has_value());
}

// The analysis on request, in the middle of a game: it scores the moves so far and the move
// looked at shows what it found. Start and End cancel it; before the first game the keys belong
// to the settings panel.
TEST(Analysis, ComesOnRequestAndStartAndEndCancelIt) {
  GameFixture game(1024, 738);
  game.Key("PageUp");
  game.Key("F5");
  EXPECT_FALSE(game.form->Session().Reviewing());
  EXPECT_FALSE(game.form->Session().Analysing());

  game.Start();
  PlayFirstMoves(game, 8);
  game.Key("PageUp");
  game.Key("F5");
  EXPECT_TRUE(game.form->Session().Analysing());
  AwaitAnalysis(game);
  for (const auto& found : game.form->Session().Game().Analysis()) EXPECT_TRUE(found.has_value());
  EXPECT_EQ(game.form->Session().Game().Reviewed(), 7u);
  EXPECT_EQ(CentreOnScreen(game, game.form->Session().Game().Moves()[6].square.value()),
            toolkit::clRed);

  game.Key("N");
  PlayFirstMoves(game, 8);
  game.Key("F5");
  ASSERT_TRUE(game.form->Session().Analysing());
  game.Key("N");
  EXPECT_FALSE(game.form->Session().Analysing());
  EXPECT_TRUE(game.form->Session().Game().Analysis().empty());
  PlayFirstMoves(game, 8);
  game.Key("F5");
  game.Key("Escape");
  EXPECT_TRUE(game.form->Closed());
  EXPECT_FALSE(game.form->Session().Analysing());
}
