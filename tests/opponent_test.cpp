// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "game/rules.h"
#include "tests/board_picture.h"
#include "tests/game_fixture.h"
#include "tools/script_runner.h"
#include "view/palette.h"

namespace {

using std::chrono::seconds;
using toolkit::clBlack;
using toolkit::TColor;

enum OpponentItem { kPerson = 0, kComputerWhite = 1, kComputerBlack = 2 };

// Long enough for any search; a test that waits this long has failed anyway.
constexpr seconds kPatience{60};

void ChooseOpponent(GameFixture& game, int item) {
  game.user.SelectItem(*game.form->OpponentGroup, item);
}

// Lets the window's thread take the computer's answer, as the message loop does once the pause
// has passed; the headless clock jumps to that moment.
void AwaitComputer(GameFixture& game) {
  while (game.form->Session().ComputerThinking()) {
    ASSERT_GT(game.backend.RunPosted(*game.form, kPatience), 0) << "no answer came";
  }
}

// What the window shows at the centre of a square.
TColor SquareOnScreen(const GameFixture& game, Square square) {
  const toolkit::TRect board = game.form->Image1->WindowRect();
  const toolkit::TPoint centre = game.form->CellCentre(square.x, square.y);
  return game.WindowPixel(board.Left + centre.X, board.Top + centre.Y);
}

TColor DiscColour(Disc side) { return side == cvBlack ? clBlack : clWhiteDisc; }

// The centre of the side-to-move disc, as the window shows it.
TColor SideIndicatorOnScreen(const GameFixture& game) {
  const toolkit::TRect disc = game.form->Image3->WindowRect();
  return game.WindowPixel((disc.Left + disc.Right) / 2, (disc.Top + disc.Bottom) / 2);
}

std::optional<Square> FirstLegalMove(const Grid& board, Disc side) {
  std::optional<Square> found;
  ForEachSquare([&](int x, int y) {
    if (!found && IsPlayable(board, x, y, side)) found = Square{x, y};
  });
  return found;
}

Grid Played(Grid board, Square square, Disc side) {
  board(square.x, square.y) = side;
  FlipFrom(board, square.x, square.y, side, [](int, int, Disc) {});
  return board;
}

// The one square that was empty before and holds a disc now.
std::optional<Square> NewDisc(const Grid& before, const Grid& after) {
  std::optional<Square> placed;
  int count = 0;
  ForEachSquare([&](int x, int y) {
    if (before(x, y) == cvEmpty && after(x, y) != cvEmpty) {
      placed = Square{x, y};
      ++count;
    }
  });
  return count == 1 ? placed : std::nullopt;
}

// Black's (3, 1) leaves white without a move; black can still take (3, 4) afterwards.
const Grid kWhiteMustPass = Picture({"BW......", "........", "........", "BW......", "........",
                                     "........", "........", "BBBBBBBW"});

// Black has no move; white's reply leaves black without one again.
const Grid kBlackMustPassTwice = Picture({"WB......", "........", "........", "WB......",
                                          "........", "........", "........", "WWWWWWWB"});

struct ReplyCase {
  const char* name;
  int opponentItem;
  int firstMoverItem;  // 0 black, 1 white
  Disc computerSide;
};

class ComputerReply : public testing::TestWithParam<ReplyCase> {};

}  // namespace

// The computer's move is heard and seen as a click's would be: its colour's cue, its disc and
// the captured ones on screen, the counts and the side-to-move disc brought up to date, and the
// person's legal moves mapped.
TEST_P(ComputerReply, TakesTheRoadOfAClick) {
  const ReplyCase& c = GetParam();
  GameFixture game;
  ChooseOpponent(game, c.opponentItem);
  game.user.SelectItem(*game.form->RadioGroup1, c.firstMoverItem);
  game.Start();
  const bool personFirst = c.firstMoverItem != c.computerSide;
  if (personFirst) {
    EXPECT_FALSE(game.form->Session().ComputerThinking());
    const Square move =
        *FirstLegalMove(game.form->Session().Game().Board(), Opponent(c.computerSide));
    game.Square(move.x, move.y);
  }
  ASSERT_TRUE(game.form->Session().ComputerThinking());
  ASSERT_EQ(game.form->Session().Game().SideToMove(), c.computerSide);
  const Grid before = game.form->Session().Game().Board();
  const std::size_t cuesBefore = game.Cues().size();

  AwaitComputer(game);
  const std::optional<Square> reply = NewDisc(before, game.form->Session().Game().Board());
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(IsPlayable(before, reply->x, reply->y, c.computerSide));
  EXPECT_EQ(game.form->Session().Game().Board(), Played(before, *reply, c.computerSide));
  const std::vector<std::string> cues = game.Cues();
  ASSERT_EQ(cues.size(), cuesBefore + 1);
  EXPECT_EQ(cues.back(), c.computerSide == cvBlack ? "Blackwave" : "Whitewave");
  ForEachSquare([&](int x, int y) {
    if (game.form->Session().Game().Board()(x, y) == cvEmpty) return;
    EXPECT_EQ(SquareOnScreen(game, {x, y}), DiscColour(game.form->Session().Game().Board()(x, y)))
        << x << "," << y;
  });
  const DiscCounts counts = CountDiscs(game.form->Session().Game().Board());
  EXPECT_EQ(game.form->Panel2->Caption(), std::to_string(counts.black));
  EXPECT_EQ(game.form->Panel3->Caption(), std::to_string(counts.white));
  EXPECT_EQ(game.form->Session().Game().SideToMove(), Opponent(c.computerSide));
  EXPECT_EQ(SideIndicatorOnScreen(game), DiscColour(Opponent(c.computerSide)));
  EXPECT_EQ(game.form->Session().Game().MoveMap(),
            LegalMoves(game.form->Session().Game().Board(), Opponent(c.computerSide)));
  EXPECT_FALSE(game.form->Session().ComputerThinking());
  // Undo takes back a person's move only: with none made yet there is nothing to take back.
  EXPECT_EQ(game.form->Button6->Enabled(), personFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Opponent, ComputerReply,
    testing::Values(ReplyCase{"WhiteAnswersBlack", kComputerWhite, 0, cvWhite},
                    ReplyCase{"BlackOpens", kComputerBlack, 0, cvBlack},
                    ReplyCase{"WhiteOpens", kComputerWhite, 1, cvWhite},
                    ReplyCase{"BlackAnswersWhite", kComputerBlack, 1, cvBlack}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST(Opponent, RepliesAShortPauseAfterThePersonsMove) {
  GameFixture game;
  ChooseOpponent(game, kComputerWhite);
  game.Start();
  const auto before = toolkit::TaskClock::now();
  game.Square(4, 3);
  const auto after = toolkit::TaskClock::now();
  // The person's disc is on screen at once, while the computer thinks.
  EXPECT_EQ(SquareOnScreen(game, {4, 3}), clBlack);
  AwaitComputer(game);
  ASSERT_EQ(game.backend.PostedRunTimes().size(), 1u);
  const auto replyAt = game.backend.PostedRunTimes().back();
  EXPECT_GE(replyAt, before + std::chrono::milliseconds(300));
  EXPECT_LE(replyAt, after + std::chrono::milliseconds(300));
}

// While the computer thinks, the board, Pass and Hint are its own: nothing sounds or changes.
TEST(Opponent, ThePersonCannotActForTheComputer) {
  GameFixture game;
  ChooseOpponent(game, kComputerWhite);
  game.Start();
  SetPosition(game, kWhiteMustPass, cvBlack);
  game.Square(3, 1);
  ASSERT_TRUE(game.form->Session().ComputerThinking());
  ASSERT_TRUE(game.form->Button3->Visible());
  const Grid board = game.form->Session().Game().Board();
  const std::size_t cues = game.Cues().size();

  game.Click(game.form->Button3);
  game.user.Press(*game.form->Button5);
  EXPECT_NE(SquareOnScreen(game, {3, 4}), toolkit::clLime);
  game.user.Release(*game.form->Button5);
  game.Square(3, 4);
  EXPECT_EQ(game.form->Session().Game().Board(), board);
  EXPECT_EQ(game.Cues().size(), cues);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvWhite);
}

TEST(Opponent, PassesByItselfWhenItCannotMove) {
  GameFixture game;
  ChooseOpponent(game, kComputerWhite);
  game.Start();
  SetPosition(game, kWhiteMustPass, cvBlack);
  game.Square(3, 1);
  AwaitComputer(game);
  EXPECT_EQ(game.Cues().back(), "m0wave");
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  EXPECT_FALSE(game.form->Button3->Visible());
  EXPECT_EQ(game.form->Session().Game().PassFlag(), 0);
  EXPECT_TRUE(game.form->Session().Game().MoveMap()(3, 4));

  // Undo goes back to the person's move, past the computer's Pass.
  game.Click(game.form->Button6);
  EXPECT_EQ(game.form->Session().Game().Board(), kWhiteMustPass);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  EXPECT_FALSE(game.form->Button3->Visible());
}

// When the person cannot move, Pass is offered to the person as in a game of two, and pressing
// it hands the turn to the computer.
TEST(Opponent, OffersPassToThePersonAndAnswersIt) {
  GameFixture game;
  ChooseOpponent(game, kComputerWhite);
  game.Start();
  SetPosition(game, kBlackMustPassTwice, cvBlack);
  ASSERT_TRUE(game.form->Button3->Visible());
  EXPECT_FALSE(game.form->Session().ComputerThinking());

  game.Click(game.form->Button3);
  ASSERT_TRUE(game.form->Session().ComputerThinking());
  AwaitComputer(game);
  EXPECT_EQ(game.Cues().back(), "Whitewave");
  ASSERT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  ASSERT_EQ(LegalMoves(game.form->Session().Game().Board(), cvBlack), MoveGrid{});
  EXPECT_TRUE(game.form->Button3->Visible());
  EXPECT_TRUE(game.form->Button3->Enabled());
  EXPECT_FALSE(game.form->Session().ComputerThinking());
}

TEST(Opponent, UndoTakesBackThePersonsMoveWithTheReply) {
  GameFixture game;
  ChooseOpponent(game, kComputerWhite);
  game.Start();
  const Grid start = game.form->Session().Game().Board();
  game.Square(4, 3);
  const Grid afterPerson = game.form->Session().Game().Board();
  AwaitComputer(game);
  const std::optional<Square> reply = NewDisc(afterPerson, game.form->Session().Game().Board());
  ASSERT_TRUE(reply.has_value());

  game.Click(game.form->Button6);
  EXPECT_EQ(game.Cues().back(), "m2wave");
  EXPECT_EQ(game.form->Session().Game().Board(), start);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
  EXPECT_FALSE(game.form->Button6->Enabled());
  EXPECT_FALSE(game.form->Session().ComputerThinking());
  EXPECT_EQ(SquareOnScreen(game, {4, 3}), clBoardGreen);
  EXPECT_EQ(SquareOnScreen(game, *reply), clBoardGreen);
  EXPECT_EQ(SquareOnScreen(game, {4, 4}), clWhiteDisc);
  EXPECT_EQ(game.form->Panel2->Caption(), "2");
  EXPECT_EQ(game.form->Panel3->Caption(), "2");

  // The person moves again and the computer answers again.
  game.Square(3, 4);
  EXPECT_TRUE(game.form->Session().ComputerThinking());
}

// Undo, Start and End do not wait for the search: the answer it would have given never comes.
struct InterruptCase {
  const char* name;
  void (*press)(GameFixture&);
  void (*check)(GameFixture&, const Grid& start);
};

class InterruptedSearch : public testing::TestWithParam<InterruptCase> {};

TEST_P(InterruptedSearch, DropsTheAnswer) {
  GameFixture game;
  ChooseOpponent(game, kComputerWhite);
  game.Start();
  const Grid start = game.form->Session().Game().Board();
  game.Square(4, 3);
  ASSERT_TRUE(game.form->Session().ComputerThinking());

  GetParam().press(game);
  EXPECT_FALSE(game.form->Session().ComputerThinking());
  game.backend.RunPosted(*game.form);
  GetParam().check(game, start);
  EXPECT_NE(game.Cues().back(), "Whitewave");
}

INSTANTIATE_TEST_SUITE_P(
    Opponent, InterruptedSearch,
    testing::Values(InterruptCase{"Undo", [](GameFixture& g) { g.Click(g.form->Button6); },
                                  [](GameFixture& g, const Grid& start) {
                                    EXPECT_EQ(g.form->Session().Game().Board(), start);
                                    EXPECT_EQ(g.form->Session().Game().SideToMove(), cvBlack);
                                    EXPECT_EQ(SquareOnScreen(g, {4, 3}), clBoardGreen);
                                  }},
                    InterruptCase{"Start", [](GameFixture& g) { g.Start(); },
                                  [](GameFixture& g, const Grid& start) {
                                    EXPECT_EQ(g.form->Session().Game().Board(), start);
                                    EXPECT_EQ(g.form->Session().Game().SideToMove(), cvBlack);
                                    EXPECT_FALSE(g.form->Button6->Enabled());
                                    EXPECT_EQ(g.Cues().back(), "win1wave");
                                  }},
                    InterruptCase{"End", [](GameFixture& g) { g.Click(g.form->Button1); },
                                  [](GameFixture& g, const Grid&) {
                                    EXPECT_TRUE(g.form->Closed());
                                    EXPECT_EQ(g.Cues().back(), "winwave");
                                  }}),
    [](const testing::TestParamInfo<InterruptCase>& info) { return info.param.name; });

TEST(Opponent, APersonOpponentLeavesBothColoursToTheMouse) {
  GameFixture game;
  EXPECT_EQ(game.form->OpponentGroup->ItemIndex, kPerson);
  EXPECT_EQ(game.form->LevelGroup->ItemIndex, kDefaultLevel - 1);
  game.Start();
  game.Square(4, 3);
  EXPECT_FALSE(game.form->Session().ComputerThinking());
  EXPECT_EQ(game.backend.RunPosted(*game.form), 0);
  game.Square(3, 3);
  EXPECT_EQ(game.form->Session().Game().Board()(3, 3), cvWhite);
  EXPECT_EQ(game.Cues().back(), "Whitewave");
}

TEST(Opponent, ChoicesFromTheCommandLineShowOnThePanelAndHoldAtStart) {
  GameFixture game;
  game.form->PreselectOpponent({.opponent = OpponentKind::ComputerBlack, .level = 5, .seed = 9});
  EXPECT_EQ(game.form->OpponentGroup->ItemIndex, kComputerBlack);
  EXPECT_EQ(game.form->LevelGroup->ItemIndex, 4);
  game.Start();
  EXPECT_TRUE(game.form->Session().ComputerThinking());
  EXPECT_EQ(game.form->Session().Opponent().level, 5);
  EXPECT_EQ(game.form->Session().Opponent().seed, 9u);
  AwaitComputer(game);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvWhite);
}

// The sixth item, after "5", is the strongest level: the game starts with it, and it answers.
TEST(Opponent, TheSixthItemIsTheStrongestLevel) {
  GameFixture game;
  ASSERT_EQ(game.form->LevelGroup->Items.size(), 6u);
  EXPECT_EQ(game.form->LevelGroup->Items.back(), "6");
  ChooseOpponent(game, kComputerBlack);
  game.user.SelectItem(*game.form->LevelGroup, 5);
  game.Start();
  EXPECT_EQ(game.form->Session().Opponent().level, 6);
  AwaitComputer(game);
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvWhite);
}

namespace {

struct TextCase {
  const char* control;
  std::string english, japanese;
  std::vector<std::string> englishItems, japaneseItems;
};

const TextCase kOpponentTexts[] = {
    {"OpponentGroup",
     "Opponent",
     "対戦相手",
     {"Person", "Computer plays White", "Computer plays Black"},
     {"人", "コンピュータ(白)", "コンピュータ(黒)"}},
    {"LevelGroup", "Level", "強さ", {"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"}},
};

toolkit::TRect PlaceOf(const toolkit::TControl& control) {
  return toolkit::Bounds(control.Left(), control.Top(), control.Width(), control.Height());
}

toolkit::TRadioGroup& Group(GameFixture& game, const char* name) {
  return dynamic_cast<toolkit::TRadioGroup&>(*game.form->FindControl(name));
}

}  // namespace

TEST(Opponent, TheJapaneseSwitchTranslatesTheChoiceAndKeepsIt) {
  GameFixture game;
  ChooseOpponent(game, kComputerBlack);
  game.user.SelectItem(*game.form->LevelGroup, 4);
  for (const TextCase& c : kOpponentTexts) {
    EXPECT_EQ(Group(game, c.control).Caption(), c.english);
    EXPECT_EQ(Group(game, c.control).Items, c.englishItems);
  }
  game.Click(game.form->Button4);
  for (const TextCase& c : kOpponentTexts) {
    EXPECT_EQ(Group(game, c.control).Caption(), c.japanese);
    EXPECT_EQ(Group(game, c.control).Items, c.japaneseItems);
  }
  EXPECT_EQ(game.form->OpponentGroup->ItemIndex, kComputerBlack);
  EXPECT_EQ(game.form->LevelGroup->ItemIndex, 4);
  game.Start();
  EXPECT_TRUE(game.form->Session().ComputerThinking());
  EXPECT_EQ(game.form->Session().Opponent().level, 5);
}

// The two groups lie on the settings panel clear of every other control on it, and every
// item's text fits beside its mark in both languages, with room before the next item's mark.
TEST(Opponent, TheChoiceFitsOnTheSettingsPanel) {
  GameFixture game;
  const toolkit::TControl& panel = *game.form->Panel4;
  for (const char* name : {"OpponentGroup", "LevelGroup"}) {
    const toolkit::TControl& group = Group(game, name);
    const toolkit::TRect place = PlaceOf(group);
    EXPECT_TRUE(Intersect(place, {1, 1, panel.Width() - 1, panel.Height() - 1}) == place) << name;
    for (const auto& other : panel.Children()) {
      if (other.get() == &group) continue;
      EXPECT_TRUE(Intersect(place, PlaceOf(*other)).IsEmpty()) << name << " " << other->Name();
    }
  }
  toolkit::TCanvas measure;
  measure.Font = game.form->OpponentGroup->Font;
  constexpr int kMarkAndGap = 17, kSpacing = 6;
  for (bool japanese : {false, true}) {
    if (japanese) game.Click(game.form->Button4);
    for (const char* name : {"OpponentGroup", "LevelGroup"}) {
      const toolkit::TRadioGroup& group = Group(game, name);
      for (int i = 0; i < int(group.Items.size()); ++i) {
        const toolkit::TRect item = group.ItemRect(i);
        EXPECT_LE(kMarkAndGap + measure.TextWidth(group.Items[i]) + kSpacing, item.Width())
            << group.Items[i];
        EXPECT_LE(measure.TextHeight(group.Items[i]), item.Height()) << group.Items[i];
      }
    }
  }
}

namespace {

// The person's next line in a game against the computer: Pass when offered, else the first
// legal square; nothing once the game is over.
std::optional<std::string> PersonsLine(const TForm1& form) {
  if (!form.Image1->Enabled()) return std::nullopt;
  if (form.Button3->Visible()) return "click Button3";
  const std::optional<Square> move =
      FirstLegalMove(form.Session().Game().Board(), form.Session().Game().SideToMove());
  if (!move) return std::nullopt;
  return "square " + std::to_string(move->x) + " " + std::to_string(move->y);
}

}  // namespace

// A script plays the computer's answer within the line that asks for it, so every line meets
// the person's turn, and the same lines give the same game.
TEST(ScriptedOpponent, PlaysTheSameWholeGameEveryTime) {
  const std::vector<std::string> opening{"select OpponentGroup 2", "select LevelGroup 0",
                                         "click Button2"};
  script::ScriptRunner first({1024, 738}), second({1024, 738});
  int number = 0;
  const auto both = [&](const std::string& line) {
    ++number;
    first.RunLine(number, line);
    second.RunLine(number, line);
    const nlohmann::json state = script::StateJson(first.Form(), first.Audio());
    EXPECT_EQ(state["searching"], false) << line;
    EXPECT_EQ(state, script::StateJson(second.Form(), second.Audio())) << line;
  };
  for (const std::string& line : opening) both(line);
  EXPECT_EQ(script::OpponentJson(first.Form()),
            (nlohmann::json{{"kind", "black"}, {"level", 1}, {"seed", 0}}));
  while (const std::optional<std::string> line = PersonsLine(first.Form())) {
    ASSERT_EQ(first.Form().Session().Game().SideToMove(), cvWhite) << *line;
    both(*line);
    ASSERT_LT(number, 100) << "the game does not end";
  }
  EXPECT_FALSE(first.Form().Image1->Enabled());
  EXPECT_EQ(first.Audio().Requests().back().label, "winwave");
}
