// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says, driven through its events as a player drives it, in English and in
// Japanese: the settings' focus, the cursor, moves, the computer's move, passes, the result and
// what the player asks for; and that speech says nothing until it is switched on.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/board_picture.h"
#include "tools/script_runner.h"

namespace {

using Texts = std::vector<std::string>;

// A window driven by script lines, remembering how much had been said before each step.
class Speaking {
 public:
  explicit Speaking(bool japanese = false) : runner_({1024, 738}) {
    if (japanese) Run("click Button4");
  }
  void Run(const std::string& lines) {
    std::size_t start = 0;
    while (start < lines.size()) {
      const std::size_t end = std::min(lines.find('\n', start), lines.size());
      runner_.RunLine(++lineNumber_, std::string_view(lines).substr(start, end - start));
      start = end + 1;
    }
  }
  // What was said since the last call, or since the window opened.
  Texts Said() {
    Texts texts;
    const auto spoken = runner_.Speech().Spoken();
    for (std::size_t i = heard_; i < spoken.size(); ++i) texts.push_back(spoken[i].text);
    heard_ = spoken.size();
    return texts;
  }
  // Puts a position on the board of a game begun, as after any change of the board.
  void SetPosition(const Grid& board, Disc side) {
    TForm1& form = runner_.Form();
    form.Session().PutPosition(board, side);
    form.Action2Execute();
    form.Action3Execute();
    form.Present();
  }
  TForm1& Form() { return runner_.Form(); }
  const toolkit::HeadlessSpeech& Speech() { return runner_.Speech(); }
  // The window's thread takes up what was posted to it.
  void RunPosted() { runner_.Backend().RunPosted(runner_.Form()); }

 private:
  script::ScriptRunner runner_;
  int lineNumber_ = 0;
  std::size_t heard_ = 0;
};

TEST(Speech, SaysNothingUntilSwitchedOnThenNamesItsKeys) {
  Speaking window;
  // White chosen to move first, a game begun, the cursor called up: all unsaid.
  window.Run("key Tab\nkey Right\nclick Button2\nkey Left\nkey Return");
  EXPECT_EQ(window.Said(), Texts{});
  window.Run("key S");
  EXPECT_EQ(window.Said(),
            (Texts{"Speech on. S: speech off, C: counts, V: legal moves, L: last move",
                   "Black 2, White 2, White to move"}));
  window.Run("key S\nkey Right\nkey C");
  EXPECT_EQ(window.Said(), Texts{"Speech off"});

  Speaking japanese(true);
  japanese.Run("speech on");
  EXPECT_EQ(
      japanese.Said(),
      Texts{"おんせい オン。S で おんせい オフ、C で かず、V で うてる ばしょ、L で さいごの て"});
}

// Each group of the settings says its choice, its state and its place as the focus reaches it
// and as the choice moves.
TEST(Speech, TheFocusedSettingIsSaid) {
  struct Case {
    bool japanese;
    Texts said;
  };
  const Case cases[] = {
      {false,
       {"Black moves first, selected, 1 of 2", "White moves first, selected, 2 of 2",
        "Handicap for Black, selected, 1 of 2", "0 handicap discs, selected, 1 of 5",
        "1 handicap discs, selected, 2 of 5"}},
      {true,
       {"せんこう くろ、せんたく、2こ ちゅう 1ばんめ",
        "せんこう しろ、せんたく、2こ ちゅう 2ばんめ",
        "ハンディを つける がわ くろ、せんたく、2こ ちゅう 1ばんめ",
        "ハンディの かず 0、せんたく、5こ ちゅう 1ばんめ",
        "ハンディの かず 1、せんたく、5こ ちゅう 2ばんめ"}},
  };
  for (const Case& c : cases) {
    Speaking window(c.japanese);
    window.Run("speech on");
    window.Said();
    window.Run("key Tab\nkey Right\nkey Tab\nkey Tab\nkey Right");
    EXPECT_EQ(window.Said(), c.said) << c.japanese;
  }
}

// A game by the keyboard: the new game, the cursor's squares, the move with the discs it turned,
// whose turn it is, and the counts, legal moves and last move on request; then Undo.
TEST(Speech, AGameIsSaidMoveByMove) {
  struct Case {
    bool japanese;
    Texts said;
  };
  const Case cases[] = {
      {false,
       {"New game", "Black to move", "d4, white", "d3, empty, you can play here",
        "Black d3, turns 1", "White to move", "Black 4, White 1, White to move",
        "Legal moves: c3, e3, c5", "Last move: Black d3", "Move taken back", "Black to move",
        "e3, empty", "d3, empty, you can play here"}},
      {true,
       {"あたらしい ゲーム", "くろの ばん", "d4、しろ", "d3、あき、うてます",
        "くろ d3、1まい かえし", "しろの ばん", "くろ 4、しろ 1、しろの ばん",
        "うてる ばしょ: c3、e3、c5", "さいごの て: くろ d3", "とりけし", "くろの ばん", "e3、あき",
        "d3、あき、うてます"}},
  };
  for (const Case& c : cases) {
    Speaking window(c.japanese);
    window.Run("speech on");
    window.Said();
    window.Run(
        "key Return\nkey Up\nkey Up\nkey Return\nkey C\nkey V\nkey L\nkey U\nkey Right\nkey Left");
    EXPECT_EQ(window.Said(), c.said) << c.japanese;
  }
}

// The computer's answer is said as the computer's, then the turn comes back.
TEST(Speech, TheComputersMoveIsSaidAsItsOwn) {
  for (const bool japanese : {false, true}) {
    Speaking window(japanese);
    window.Run("select OpponentGroup 1\nspeech on\nclick Button2\nsquare 4 3");
    const Texts said = window.Said();
    ASSERT_GE(said.size(), 2u);
    EXPECT_TRUE(
        said[said.size() - 2].starts_with(japanese ? "コンピュータ、しろ " : "Computer, White "))
        << said[said.size() - 2];
    EXPECT_EQ(said.back(), japanese ? "くろの ばん" : "Black to move");
  }
}

// White cannot answer Black's move: the pass is offered, said, made and said; the last move is
// then the pass.
const Grid kWhiteMustPass = Picture({
    "BW......",
    "........",
    "........",
    "BW......",
    "........",
    "........",
    "........",
    "BBBBBBBW",
});

TEST(Speech, APassIsOfferedAndSaid) {
  struct Case {
    bool japanese;
    Texts said;
  };
  const Case cases[] = {
      {false,
       {"Black c1, turns 1", "White to move, no legal move: pass", "White passes", "Black to move",
        "Last move: White passed"}},
      {true,
       {"くろ c1、1まい かえし", "しろの ばん、うてる ばしょが ないので パス", "しろ パス",
        "くろの ばん", "さいごの て: しろ パス"}},
  };
  for (const Case& c : cases) {
    Speaking window(c.japanese);
    window.Run("click Button2");
    window.SetPosition(kWhiteMustPass, cvBlack);
    window.Run("speech on");
    window.Said();
    window.Run("square 3 1\nkey P\nkey L");
    EXPECT_EQ(window.Said(), c.said) << c.japanese;
  }
}

// The move that takes White's last disc ends the game, and the result follows it.
TEST(Speech, TheResultIsSaidAtTheEnd) {
  Grid lastMoveLeft = BoardWithCounts(62, 0);
  lastMoveLeft(7, 8) = cvWhite;
  lastMoveLeft(8, 8) = cvEmpty;
  struct Case {
    bool japanese;
    Texts said;
  };
  const Case cases[] = {
      {false, {"Black h8, turns 1", "Game over. Black wins, 63 to 0"}},
      {true, {"くろ h8、1まい かえし", "しゅうりょう。くろの かち、63 たい 0"}},
  };
  for (const Case& c : cases) {
    Speaking window(c.japanese);
    window.Run("click Button2");
    window.SetPosition(lastMoveLeft, cvBlack);
    window.Run("speech on");
    window.Said();
    window.Run("square 8 8\nkey C");
    EXPECT_EQ(window.Said(),
              (Texts{c.said[0], c.said[1], c.japanese ? "くろ 63、しろ 0" : "Black 63, White 0"}))
        << c.japanese;
  }
}

// Where the player goes cuts off what is being said; what the game does waits its turn.
TEST(Speech, MovingTheCursorInterruptsTheGameDoesNot) {
  Speaking window;
  window.Run("speech on\nkey Return\nkey Up\nkey Up\nkey Return");
  std::vector<std::pair<std::string, bool>> said;
  for (const toolkit::Utterance& u : window.Speech().Spoken())
    said.emplace_back(u.text, u.interrupts);
  const std::vector<std::pair<std::string, bool>> tail(said.end() - 6, said.end());
  EXPECT_EQ(tail, (std::vector<std::pair<std::string, bool>>{{"New game", false},
                                                             {"Black to move", false},
                                                             {"d4, white", true},
                                                             {"d3, empty, you can play here", true},
                                                             {"Black d3, turns 1", false},
                                                             {"White to move", false}}));
}

}  // namespace

namespace {

bool SaidMessage(const Texts& said, const std::optional<std::string>& message) {
  return message && std::ranges::count(said, *message) == 1;
}

// A message on the message line is said as well, after what is being said; with speech off it
// is only shown.
TEST(Speech, TheWindowsMessagesAreSaid) {
  Speaking window;
  window.Run("speech on\nkey Return");
  window.Said();
  window.Run("paste no game here");
  const std::optional<std::string> pasted = window.Form().Message();
  ASSERT_TRUE(pasted && pasted->starts_with("Cannot paste: ")) << pasted.value_or("no message");
  const Texts said = window.Said();
  EXPECT_TRUE(SaidMessage(said, pasted)) << said.size() << " texts said";
  EXPECT_FALSE(window.Speech().Spoken().back().interrupts);

  // The games folder is a file: the game cannot be kept.
  char folder[] = "/tmp/kandrix-speech-test-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::filesystem::path notAFolder = std::filesystem::path(folder) / "games";
  std::ofstream(notAFolder) << "a file\n";
  window.Form().KeepGamesIn(notAFolder);
  window.Run("key Up\nkey Up\nkey Return");
  ASSERT_TRUE(window.Form().FinishKeeping(std::chrono::seconds(10)));  // written beside the window
  window.RunPosted();
  const std::optional<std::string> kept = window.Form().Message();
  ASSERT_TRUE(kept && kept->starts_with("This game cannot be kept: ")) << kept.value_or("none");
  EXPECT_TRUE(SaidMessage(window.Said(), kept));

  window.Run("speech off");
  window.Said();
  window.Run("paste still no game");
  EXPECT_EQ(window.Said(), Texts{});
  std::filesystem::remove_all(folder);
}

// What speech tells of its service from its own threads, that it is off or held up, reaches the
// message line once the window's thread takes it up.
TEST(Speech, TroubleWithTheSpeechServiceShowsOnTheMessageLine) {
  Speaking window;
  const std::string trouble = "Speech is off: the speech service could not be reached";
  std::thread([&window, &trouble] { window.Form().ShowMessageSoon(trouble); }).join();
  EXPECT_EQ(window.Form().Message(), std::nullopt);
  window.RunPosted();
  EXPECT_EQ(window.Form().Message(), trouble);
}

}  // namespace
