// SPDX-License-Identifier: GPL-3.0-or-later
// Records in the window: Ctrl+C and Ctrl+V, records opened, games kept after every turn and the
// last unfinished one taken up again, and the message line that tells what went wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/record_players.h"
#include "game/rules.h"
#include "tests/game_fixture.h"
#include "tools/script_runner.h"
#include "view/palette.h"

namespace {

namespace fs = std::filesystem;

// Drives the game's window without a screen: a test puts text on the clipboard or files in a
// folder, presses keys and clicks squares, then looks at the session, the message line, the pixels
// and the sounds. Answers of the computer and results of the analysis arrive only while RunPosted
// is running, so a test has to pump it before it looks for them, and kPatience bounds each wait.
// Boards on screen can be checked against a replay by the plain rules, which does not go through
// the session. A second fixture in a test stands for a window that knows nothing of the first.
constexpr std::chrono::seconds kPatience{60};

// A folder of its own for each test, gone afterwards.
class ScratchFolder {
 public:
  // The name comes from the running test, so a folder can be made only inside a test's body.
  // Whatever an earlier run left under that name is removed first, as some tests count the files
  // or take the first one found.
  ScratchFolder()
      : path_(fs::path(testing::TempDir()) /
              ("kandrix-records-window-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // The tests declare the folder before the fixtures that use it, so the windows are destroyed
  // first and the folder after them.
  ~ScratchFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

std::string Read(const fs::path& path) {
  // Binary keeps line ends as they are on disk. A file that cannot be opened reads as an empty
  // string.
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

GameRecord Recorded(const char* moves) {
  const Result<GameRecord> record = ReadRecord(moves);
  // gtest's ASSERT cannot be used in a function that returns a value, so a list that does not read
  // is reported by EXPECT. Callers pass lists that are legal from the standard start.
  EXPECT_TRUE(record) << record.Error();
  return *record;
}

// The board a record leads to, replayed with the plain rules.
Grid BoardAfter(const GameRecord& record) {
  // Taken from the record and not from the standard start, so a record with another board or first
  // mover is replayed rightly too.
  Grid board = record.start.board;
  Disc side = record.start.firstMover;
  for (const PlayedMove& move : record.moves) {
    // A pass has no square to look at, but the turn still goes to the other side below.
    if (!move.IsPass()) {
      board(move.square->x, move.square->y) = side;
      FlipFrom(board, move.square->x, move.square->y, side, [](int, int, Disc) {});
    }
    side = Opponent(side);
  }
  return board;
}

// Each square as the window shows it at its centre: a disc's colour, or the felt.
void ExpectBoardOnScreen(GameFixture& game, const Grid& board) {
  // Drawn first, so that the pixels read below show the present state and not an earlier frame.
  game.form->Present();
  const toolkit::TRect place = game.form->Image1->WindowRect();
  ForEachSquare([&](int x, int y) {
    const toolkit::TPoint centre = game.form->CellCentre(x, y);
    const toolkit::TColor want = board(x, y) == cvBlack   ? toolkit::clBlack
                                 : board(x, y) == cvWhite ? clWhiteDisc
                                                          : clBoardGreen;
    // CellCentre counts from the image's corner and WindowPixel from the window's, so the image's
    // place is added.
    EXPECT_EQ(game.WindowPixel(place.Left + centre.X, place.Top + centre.Y), want) << x << "," << y;
  });
}

void AwaitComputer(GameFixture& game) {
  while (game.form->Session().ComputerThinking()) {
    // Zero means that nothing ran within kPatience. ASSERT leaves only this helper, not the test
    // that called it, so callers check the number of turns afterwards.
    ASSERT_GT(game.backend.RunPosted(*game.form, kPatience), 0) << "no answer came";
  }
}

// The message's few seconds pass, as the headless clock jumps.
void LetMessageGo(GameFixture& game) { game.backend.RunPosted(*game.form); }

std::vector<toolkit::TColor> Frame(GameFixture& game) {
  game.form->Present();
  const auto pixels = game.form->Framebuffer().Pixels();
  // Copied out of the framebuffer, so a frame kept for comparison does not change when the window
  // is drawn again.
  return {pixels.begin(), pixels.end()};
}

TEST(RecordsWindow, CopyGivesTheMoveListFromTheStandardStartAndGgfFromAHandicap) {
  GameFixture game;
  game.Key("Ctrl+C");
  EXPECT_EQ(game.backend.ClipboardText(), "") << "no game, nothing to copy";
  game.Start();
  // Squares are given as column, then row: (6, 5) is f5 and (4, 6) is d6.
  game.Square(6, 5);
  game.Square(4, 6);
  game.Key("Ctrl+C");
  EXPECT_EQ(game.backend.ClipboardText(), "f5d6");

  GameFixture handicapped;
  handicapped.user.SelectItem(*handicapped.form->RadioGroup3, 2);
  handicapped.Start();
  handicapped.Square(6, 5);
  handicapped.Key("Ctrl+C");
  // A bare move list has no room for a start of its own, so a handicap game has to be copied as
  // GGF for the board to come back with the moves.
  const Result<GameRecord> copied = ReadRecord(handicapped.backend.ClipboardText());
  ASSERT_TRUE(copied) << copied.Error();
  EXPECT_TRUE(handicapped.backend.ClipboardText().starts_with("(;GM[Othello]"));
  EXPECT_EQ(copied->start, handicapped.form->Session().Game().Start());
  EXPECT_EQ(copied->moves, handicapped.form->Session().Game().Moves());
}

// Black has no move after these eight: the pass just made must come back with the paste, or
// Pass would be offered again.
TEST(RecordsWindow, CopyKeepsAPassJustMadeAndPasteGivesItBack) {
  GameFixture game;
  game.backend.SetClipboardText("c4 c3 c2 b2 e6 c1 a1 a3");
  game.Key("Ctrl+V");
  ASSERT_TRUE(game.form->Button3->Visible()) << "black must pass";
  game.Click(game.form->Button3);
  const std::vector<PlayedMove> played = game.form->Session().Game().Moves();
  // The eight pasted turns and the pass. ASSERT, because the comparison below would prove nothing
  // about the pass if it were not among them.
  ASSERT_EQ(played.size(), 9u);
  game.Key("Ctrl+C");
  // A fresh window, so the pass can come back only through the clipboard's text.
  GameFixture pasted;
  pasted.backend.SetClipboardText(game.backend.ClipboardText());
  pasted.Key("Ctrl+V");
  EXPECT_EQ(pasted.form->Session().Game().Moves(), played) << game.backend.ClipboardText();
  EXPECT_EQ(pasted.form->Session().Game().SideToMove(), cvWhite);
  EXPECT_FALSE(pasted.form->Button3->Visible()) << "no second pass is offered";
}

TEST(RecordsWindow, AServerGamePlayedOnKeepsItsTagsAndTheFirstOfTwoIsOpenedWithAWord) {
  GameFixture game;
  const std::string synchro =
      "(;GM[Othello]PC[GGS/os]PB[alpha]PW[beta]RB[1988.12]TY[s8]RE[?]B[f5]W[d6];)";
  // An archive line: the count 2, then both games. The pair is one game twice, so it is the
  // message that shows the second was noticed.
  game.backend.SetClipboardText("2 " + synchro + synchro);
  game.Key("Ctrl+V");
  EXPECT_EQ(game.form->Message(), "The record holds 2 games; this is the first");
  game.Square(3, 3);  // black's c3
  // The record as it would be written now. One move played on adds the note to PC and leaves the
  // names, the rating and the type as the server wrote them.
  const std::string text = GgfText(*game.form->CurrentRecord());
  EXPECT_TRUE(
      text.starts_with("(;GM[Othello]PC[GGS/os, continued in Kandrix]PB[alpha]PW[beta]"
                       "RB[1988.12]TY[s8]RE[?]"))
      << text;
  EXPECT_TRUE(text.ends_with("B[f5]W[d6]B[c3];)")) << text;
  // Start must drop the tags taken over from the paste, or the next game would go out under the
  // server's name.
  game.Start();
  EXPECT_TRUE(GgfText(*game.form->CurrentRecord()).starts_with("(;GM[Othello]PC[Kandrix]"))
      << "a new game is Kandrix's own";
}

TEST(RecordsWindow, PasteShowsThePositionWithItsMovesReadyToPlayOn) {
  GameFixture game;
  // Capitals and blanks on purpose: the moves must be the same as those of "f5d6c3".
  game.backend.SetClipboardText("F5 D6 C3");
  game.Key("Ctrl+V");
  const GameRecord pasted = Recorded("f5d6c3");
  EXPECT_FALSE(game.form->Panel4->Visible()) << "the game is on, as after Start";
  EXPECT_EQ(game.form->Session().Game().Moves(), pasted.moves);
  ExpectBoardOnScreen(game, BoardAfter(pasted));
  // Black to white, f5 makes it 4 to 1, d6 makes it 3 to 3, and c3, which turns d4, makes it 5 to
  // 2.
  EXPECT_EQ(game.form->Panel2->Caption(), "5");
  EXPECT_EQ(game.form->Panel3->Caption(), "2");
  // The pasted moves are set up silently: a clip for each would add three more here.
  EXPECT_EQ(game.Cues(), std::vector<std::string>{"win1wave"}) << "Start's clip, and no other";

  game.Square(4, 3);  // white's d3
  EXPECT_EQ(MoveListText(*game.form->CurrentRecord()), "f5d6c3d3");
  EXPECT_EQ(game.Cues().back(), "Whitewave");
}

TEST(RecordsWindow, APastedGameGoesOnAgainstTheComputer) {
  GameFixture game;
  // Chosen before the paste, which starts the game with the opponent set at that moment. Black's
  // f5 then leaves the computer to move.
  game.user.SelectItem(*game.form->OpponentGroup, int(OpponentKind::ComputerWhite));
  game.backend.SetClipboardText("f5");
  game.Key("Ctrl+V");
  AwaitComputer(game);
  ASSERT_EQ(game.form->Session().Game().Moves().size(), 2u) << "white's reply to f5";
  EXPECT_EQ(game.form->Session().Game().SideToMove(), cvBlack);
}

TEST(RecordsWindow, APastedGameThatIsOverShowsItsEnd) {
  GameFixture game;
  game.backend.SetClipboardText("d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7");
  game.Key("Ctrl+V");
  EXPECT_TRUE(game.form->Session().Game().IsOver());
  // With the game over, the board must take no more clicks.
  EXPECT_FALSE(game.form->Image1->Enabled());
  EXPECT_EQ(game.Cues().back(), "winwave") << "the game-over screen's clip";
}

TEST(RecordsWindow, ABadPasteShowsWhatIsWrongForAFewSecondsAndChangesNothing) {
  // The last text is one byte past the limit, which is lost in whole KiB, so its message gives
  // 1024 for both the size and the limit. The row of 64 dashes has an empty centre, and d4 is the
  // square named.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "Cannot paste: there is no game record, only blanks"},
      {"Dear diary", "Cannot paste: not a game record: neither a move list, GGF nor a board"},
      {"f5 f5", "Cannot paste: move 2: f5 is not a legal move for White"},
      {"(;GM[Chess];)", "Cannot paste: GGF: the game is \"Chess\", not Othello"},
      {std::string(64, '-') + " X",
       "Cannot paste: board: the centre square d4 is empty, which no game can leave it"},
      {std::string(kMaxRecordBytes + 1, 'f'),
       "Cannot paste: too large for a game record (1024 KiB; at most 1024 KiB)"},
  };
  GameFixture game;
  game.Start();
  game.Square(6, 5);
  // The frame and the number of sounds before the first bad paste. Each case is measured against
  // them, so a trace left by one would fail the next.
  const std::vector<toolkit::TColor> before = Frame(game);
  const std::size_t cues = game.backend.Audio().Total();
  for (const auto& c : cases) {
    game.backend.SetClipboardText(c.text);
    game.Key("Ctrl+V");
    EXPECT_EQ(game.form->Message(), c.message);
    EXPECT_EQ(MoveListText(*game.form->CurrentRecord()), "f5");
    EXPECT_EQ(game.backend.Audio().Total(), cues) << "no sound";
    EXPECT_NE(Frame(game), before) << "the message is on show";
    // The message has to go before the frames are compared, since while it shows the window
    // differs from the one before.
    LetMessageGo(game);
    EXPECT_EQ(game.form->Message(), std::nullopt);
    EXPECT_EQ(Frame(game), before) << "the window as it was: " << c.message;
  }
}

TEST(RecordsWindow, OpeningAFilePlaysOnFromItAgainstTheComputerItNames) {
  ScratchFolder folder;
  GameRecord record = Recorded("f5d6");
  NamePlayers(record, {.opponent = OpponentKind::ComputerWhite, .level = 2});
  // The unnamed stream closes at the end of this statement, so the file is written out before the
  // window opens it.
  std::ofstream(folder.Path() / "game.ggf") << GgfText(record);
  GameFixture game;
  game.form->OpenGame(folder.Path() / "game.ggf");
  EXPECT_EQ(game.form->Session().Game().Moves(), record.moves);
  // After f5 d6 it is black's turn and the computer has white, so no answer is under way while
  // these are checked.
  EXPECT_EQ(game.form->Session().Opponent().opponent, OpponentKind::ComputerWhite);
  EXPECT_EQ(game.form->Session().Opponent().level, 2);
  EXPECT_EQ(game.form->OpponentGroup->ItemIndex, int(OpponentKind::ComputerWhite));
}

TEST(RecordsWindow, EveryTurnIsKeptAndAFailureIsToldOnceWithoutStoppingPlay) {
  ScratchFolder folder;
  GameFixture game;
  game.form->KeepGamesIn(folder.Path());
  game.Start();
  EXPECT_TRUE(fs::is_empty(folder.Path())) << "a game is kept from its first turn";
  game.Square(6, 5);
  game.Square(4, 6);
  // Takes the first entry of the folder, which is enough as a single game has been kept so far.
  const auto file = fs::directory_iterator(folder.Path())->path();
  EXPECT_EQ(ReadGgf(Read(file))->moves, Recorded("f5d6").moves);
  game.Click(game.form->Button6);  // Undo
  // Undo is written to the same file, which must now hold one turn less.
  EXPECT_EQ(ReadGgf(Read(file))->moves, Recorded("f5").moves);

  // A plain file where a folder is needed: "file/games" cannot be made beneath it, which brings
  // about the failure on purpose.
  std::ofstream(folder.Path() / "file") << "";
  GameFixture unkept;
  unkept.form->KeepGamesIn(folder.Path() / "file" / "games");
  unkept.Start();
  unkept.Square(6, 5);
  ASSERT_TRUE(unkept.form->Message());
  EXPECT_TRUE(unkept.form->Message()->starts_with("This game cannot be kept: cannot make "));
  LetMessageGo(unkept);
  unkept.Square(4, 6);
  // The second turn fails to be kept as well, but must not bring the message back.
  EXPECT_EQ(unkept.form->Message(), std::nullopt) << "told once";
  EXPECT_EQ(MoveListText(*unkept.form->CurrentRecord()), "f5d6");
}

TEST(RecordsWindow, RTakesUpTheLastUnfinishedGameWithItsComputer) {
  ScratchFolder folder;
  GameRecord kept = Recorded("f5d6");
  // Black is to move after f5 d6 and the computer is given black, so taking the game up must set
  // it thinking at once.
  NamePlayers(kept, {.opponent = OpponentKind::ComputerBlack, .level = 4});
  std::string reason;
  // Saved through the store directly, with no window, as if an earlier session had left the game
  // behind.
  GameStore store(folder.Path());
  ASSERT_TRUE(store.Save(kept, reason)) << reason;

  GameFixture game;
  game.form->KeepGamesIn(folder.Path());
  game.Key("R");
  EXPECT_EQ(game.form->Session().Opponent().opponent, OpponentKind::ComputerBlack);
  EXPECT_EQ(game.form->Session().Opponent().level, 4);
  AwaitComputer(game);
  ASSERT_EQ(game.form->Session().Game().Moves().size(), 3u) << "black, the computer, answers d6";
  ExpectBoardOnScreen(game, game.form->Session().Game().Board());
  // The path is the one the store wrote to, so reading the third turn from it shows that the
  // window went on in that file. The count below rules out a second one.
  const GameRecord onFile = *ReadGgf(Read(*store.File()));
  EXPECT_EQ(onFile.moves, game.form->Session().Game().Moves()) << "kept in the same file";
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

  // The game is on now, so the same key must neither load the game again nor change its turns.
  game.Key("R");
  EXPECT_EQ(game.form->Session().Game().Moves().size(), 3u) << "R only on the settings panel";

  GameFixture nothing;
  // This folder was not made: a missing one must be told as no unfinished game, with the settings
  // panel still showing.
  nothing.form->KeepGamesIn(folder.Path() / "none");
  nothing.Key("R");
  EXPECT_EQ(nothing.form->Message(), "There is no unfinished game to continue");
  EXPECT_TRUE(nothing.form->Panel4->Visible());
}

TEST(RecordsWindow, TheAnalysisIsKeptWithTheGameAndComesBackWithIt) {
  ScratchFolder folder;
  GameFixture game;
  game.form->KeepGamesIn(folder.Path());
  game.backend.SetClipboardText("d3e3f3e2f1g2e6d1e1g1h1h3c1c6b7");  // over after these
  game.Key("Ctrl+V");
  while (game.form->Session().Analysing()) {
    ASSERT_GT(game.backend.RunPosted(*game.form, kPatience), 0) << "the analysis never ended";
  }
  const auto analysed = game.form->Session().Game().Analysis();
  // A comparison of empty entries would pass without any analysis, so more than ten turns must
  // have one.
  ASSERT_GT(std::ranges::count_if(analysed, [](const auto& a) { return a.has_value(); }), 10);
  const fs::path file = fs::directory_iterator(folder.Path())->path();
  GameRecord kept = *ReadGgf(Read(file));
  // The file may hold fewer entries than the game has turns, as turns at the end without analysis
  // are not written. Filling up with empty ones makes the lengths equal.
  kept.analysis.resize(analysed.size());
  EXPECT_EQ(kept.analysis, analysed);

  GameFixture reopened;
  reopened.form->OpenGame(file);
  // RunPosted is not called between opening and this check, so the analysis can only have come
  // from the file.
  EXPECT_EQ(reopened.form->Session().Game().Analysis(), analysed) << "at once, before any analysis";
}

TEST(RecordsWindow, TheScriptCopiesPastesOpensAndTellsRecordMessageAndClipboard) {
  script::ScriptRunner runner({1024, 738});
  // Before any game there is no record to tell, which is a JSON null and not an empty string.
  EXPECT_EQ(script::RecordJson(runner.Form()), nullptr);
  // The script's "square 4 3" is d3, white's answer after three pasted moves. The file named last
  // does not exist, and the message gives its name without the folder.
  std::istringstream lines(
      "paste f5 d6 c3\n"
      "square 4 3\n"
      "copy\n"
      "open /nonexistent.ggf\n");
  runner.Run(lines);
  EXPECT_EQ(script::RecordJson(runner.Form()), "f5d6c3d3");
  EXPECT_EQ(runner.Backend().ClipboardText(), "f5d6c3d3");
  EXPECT_EQ(script::MessageJson(runner.Form()), "Cannot open nonexistent.ggf: no such file");
}

}  // namespace
