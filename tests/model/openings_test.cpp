// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the openings: every line of the table is a legal game that is named by itself,
// and a game is named by the longest line it follows, whichever way round it began.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/openings.h"
#include "game/rules.h"

namespace {

const StartPosition kUsualStart{.board = StartingBoard(cvBlack, 0), .firstMover = cvBlack};

std::vector<PlayedMove> MovesOf(std::string_view text) {
  std::vector<PlayedMove> moves;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    moves.push_back(text.substr(i, 2) == "--"
                        ? PlayedMove::Pass()
                        : PlayedMove::At(text[i] - 'a' + 1, text[i + 1] - '0'));
  }
  return moves;
}

}  // namespace

TEST(Openings, EveryLineIsALegalGameNamedByItselfWithItsSource) {
  std::set<std::string_view> lines;
  for (const game::NamedOpening& opening : game::NamedOpenings()) {
    SCOPED_TRACE(std::string(opening.name));
    EXPECT_TRUE(lines.insert(opening.moves).second) << "a line named twice";
    EXPECT_FALSE(opening.source.empty());
    game::Game game;
    game.Begin(kUsualStart);
    for (const PlayedMove& move : MovesOf(opening.moves)) {
      ASSERT_EQ(game.CheckTurn(), game::Turn::Play);
      ASSERT_TRUE(game.IsLegal(*move.square)) << move.square->x << "," << move.square->y;
      game.Play(*move.square);
    }
    EXPECT_EQ(game::OpeningOf(kUsualStart, MovesOf(opening.moves)), opening.name);
  }
  EXPECT_GE(lines.size(), 70u);
}

TEST(Openings, AGameIsNamedByTheLongestLineItFollows) {
  struct Case {
    const char* moves;
    std::optional<std::string_view> name;
  };
  const Case cases[] = {
      {"", std::nullopt},
      {"f5", std::nullopt},
      {"f5f6", "Diagonal Opening"},
      {"f5d6", "Perpendicular Opening"},
      {"f5f4", "Parallel Opening"},
      {"c4e3f6e6f5", "Tiger"},  // as the list writes it
      {"f5d6c3d3c4", "Tiger"},  // the same turned half round
      {"d3c5f6f5e6", "Tiger"},  // and mirrored in either diagonal
      {"e6f4c3c4d3", "Tiger"},
      {"f5d6c3d3c4f4", "Tiger"},  // one move on, no longer line yet
      {"f5d6c3d3c4f4f6f3e6e7", "Comp'Oth"},
      {"f5d6c5f4e3c6e6", "Inoue"},
      {"f5d6c5f4e3c6e6f6", "Iago"},
      {"f5d6c5f4e3c6e6f7", "Inoue"},  // off the list: the last name passed
      {"f5f6e6f4e3", "Cow"},
      {"f5f6e6f4e3c5c4", "Rose-v-Toth"},
      {"f5d6c3d3--c4", "Perpendicular Opening"},  // a pass ends the opening
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::OpeningOf(kUsualStart, MovesOf(c.moves)), c.name) << c.moves;
  }
}

TEST(Openings, OnlyTheUsualStartHasNamedOpenings) {
  const std::vector<PlayedMove> tiger = MovesOf("f5d6c3d3c4");
  EXPECT_EQ(game::OpeningOf({.board = StartingBoard(cvBlack, 0), .firstMover = cvWhite}, tiger),
            std::nullopt);
  EXPECT_EQ(game::OpeningOf({.board = StartingBoard(cvWhite, 2), .firstMover = cvBlack}, tiger),
            std::nullopt);
}
