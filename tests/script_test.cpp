// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/case_name.h"
#include "tools/script_runner.h"

namespace {

using nlohmann::json;
using script::ScriptError;
using script::ScriptRunner;

// TempDir() ends in a separator, so the name is appended directly. The prefix is the same for the
// whole file, so each caller passes a name of its own; two tests sharing one would overwrite each
// other's output when run side by side.
std::string TempPath(const std::string& name) { return testing::TempDir() + "script_" + name; }

// A path that cannot be opened gives an empty stream, on which json::parse throws, so a state that
// was not written fails the test here instead of in the comparisons.
json ReadJson(const std::string& path) {
  std::ifstream file(path);
  return json::parse(file);
}

// The runner belongs to the caller and outlives the script, so its form and audio can be inspected
// afterwards, and a second call goes on with the same runner.
void RunScript(ScriptRunner& runner, const std::string& text) {
  std::istringstream input(text);
  runner.Run(input);
}

// The message of the error a script stops with, or "" when it runs to its end.
std::string ErrorOf(const std::string& text) {
  // A new runner for each call keeps the events of one bad script from reaching the next. The
  // height of 738 is also what gives the hover cases their limit of 737.
  ScriptRunner runner({1024, 738});
  try {
    // Only ScriptError is turned into a message; an exception of another type leaves the helper
    // and fails the test.
    RunScript(runner, text);
  } catch (const ScriptError& error) {
    return error.what();
  }
  // An empty message cannot satisfy the callers' searches for a line number or a reason, so a
  // script that wrongly runs to its end fails them.
  return "";
}

}  // namespace

// One script drives the whole path from event lines to the written state and picture. The board is
// indexed from zero with the column first, and a side is 0 for black, 1 for white and 2 for an
// empty square.
TEST(Script, PlaysAMoveAndWritesWhatThePlayerSeesAndHears) {
  const std::string state = TempPath("state.json"), png = TempPath("window.png");
  ScriptRunner runner({1024, 738});
  // The state line stands between press and release, so the snapshot is taken while Button5 is
  // down and its cue is the latest. The picture follows the release.
  RunScript(runner,
            "# a first move, with the hint held down\n"
            "click Button2\n"
            "\n"
            "click Button3   # Pass is hidden: nothing happens\n"
            "click Button6\n"
            "hover 50 60\n"
            "square 4 3\n"
            "press Button5\n"
            "state " +
                state +
                "\n"
                "release Button5\n"
                "png " +
                png + "\n");

  const json s = ReadJson(state);
  // The board image is a square as high as the work area and centred across it: (1024 - 738) / 2 =
  // 143.
  EXPECT_EQ(s["controls"]["Image1"]["left"], 143);
  EXPECT_EQ(s["controls"]["Image1"]["width"], 738);
  // A control without a caption has no such key at all, rather than an empty string.
  EXPECT_FALSE(s["controls"]["Image1"].contains("caption"));
  EXPECT_EQ(s["controls"]["Panel4"]["visible"], false);
  EXPECT_EQ(s["controls"]["Button3"]["visible"], false);
  EXPECT_EQ(s["controls"]["Button6"]["enabled"], true);
  // Black starts with two discs, adds one and turns one, which makes 4; white is left with 2 - 1 =
  // 1.
  EXPECT_EQ(s["controls"]["Panel2"]["caption"], "4");
  EXPECT_EQ(s["controls"]["Panel3"]["caption"], "1");
  EXPECT_EQ(s["controls"]["RadioGroup1"]["items"], json({"Black", "White"}));
  EXPECT_EQ(s["controls"]["RadioGroup1"]["itemIndex"], 0);
  EXPECT_EQ(s["controls"]["Button1"]["fontHeight"], -21);
  EXPECT_EQ(s["controls"]["Panel3"]["font"]["colour"], "$00DDDDDD");
  EXPECT_EQ(s["controls"]["Panel3"]["font"]["height"], 114);
  EXPECT_EQ(s["controls"]["Panel4"]["font"]["name"], "ＭＳ Ｐゴシック");
  EXPECT_EQ(s["variables"]["TextVs"], " vs ");
  EXPECT_EQ(s["variables"]["TextVictory"], "Victory");
  EXPECT_EQ(s["variables"]["TextDraw"], "Draw");
  EXPECT_EQ(s["variables"]["SideToMove"], 1);
  // Eight cells of 89 and the margin of 10 before them take 722 of the 738 pixels.
  EXPECT_EQ(s["variables"]["CellSize"], 89);
  // The square event aims at the middle of its cell: the margin of 10, the three cells before
  // column 4 and half a cell, 44, make 321. Row 3 gives 10 + 178 + 44 = 232 in the same way. Both
  // replace the 50 and 60 of the earlier hover.
  EXPECT_EQ(s["variables"]["MouseX"], 10 + 3 * 89 + 44);
  EXPECT_EQ(s["variables"]["MouseY"], 10 + 2 * 89 + 44);
  // Undo keeps the side that was to move before the last move, black, while SideToMove has already
  // gone on to white.
  EXPECT_EQ(s["variables"]["UndoSide"], 0);
  EXPECT_EQ(s["variables"]["UndoPassVisible"], false);
  EXPECT_EQ(s["board"][3][2], 0);  // (4, 3): black's disc
  EXPECT_EQ(s["board"][3][3], 0);  // (4, 4): captured
  EXPECT_EQ(s["board"][0][0], 2);
  EXPECT_EQ(s["moveMap"][2][2], 1);  // (3, 3): white may take it
  EXPECT_EQ(s["moveMap"][3][2], 0);
  // Three cues for Start, the disc and the hint. The click on the hidden Button3 would have added
  // a fourth had it been carried out.
  EXPECT_EQ(s["cues"], json::parse(R"([{"name": "win1wave", "mode": "async", "found": true},
                                        {"name": "Blackwave", "mode": "async", "found": true},
                                        {"name": "m1wave", "mode": "async", "found": true}])"));

  std::ifstream picture(png, std::ios::binary);
  // The buffer starts as eight zero bytes, so a missing or too short file leaves it different from
  // the signature and fails the comparison.
  std::string signature(8, '\0');
  picture.read(signature.data(), 8);
  EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
}

// The reason is searched for as a piece of the message, so a row gives only as much as it wants to
// pin down: "outside 0..737" names the range, a bare "outside" does not.
struct BadLine {
  const char* line;
  const char* reason;
  const char* shown = nullptr;  // how the message quotes the line, when not as it is
};

// Each row becomes a test of its own, so one failing line does not hide the result of the others.
class MalformedLine : public testing::TestWithParam<BadLine> {};

// A bad line stops the run with its number, its text and the reason, after the good ones.
TEST_P(MalformedLine, StopsTheRunNamingTheLine) {
  const BadLine& bad = GetParam();
  // The bad line is the fifth because the comment and the blank line count too: click, comment,
  // blank, square, bad line. The good line after it must not hide the error by letting the run go
  // on.
  const std::string message = ErrorOf("click Button2\n# fine\n\nsquare 4 3 # fine\n" +
                                      std::string(bad.line) + "\nclick Button1\n");
  EXPECT_NE(message.find("line 5: "), std::string::npos) << message;
  EXPECT_NE(message.find(bad.reason), std::string::npos) << message;
  // A row sets shown when its raw bytes are escaped in the message and so could not be found there
  // as written.
  EXPECT_NE(message.find(bad.shown ? bad.shown : bad.line), std::string::npos) << message;
}

// The rows sit close to the limits: 738 is one past the last pixel, 2 one past the two items of
// RadioGroup1, and 0 and 9 lie either side of the squares 1..8. A number of twenty nines does not
// fit in 64 bits and is reported as no whole number, not as out of range.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLine,
    testing::Values(
        BadLine{"jump 1 2", "unknown event"}, BadLine{"CLICK Button2", "unknown event"},
        BadLine{"\x01\x7f\xff", "unknown event", R"("\x01\x7f\xff")"}, BadLine{"click", "missing"},
        BadLine{"click Button99", "no control"}, BadLine{"click Form1", "no control"},
        BadLine{"click Button2 now", "unexpected"},
        BadLine{"select Button2 0", "not a radio group"},
        BadLine{"select RadioGroup1 2", "outside 0..1"},
        BadLine{"select RadioGroup3 -1", "outside 0..4"},
        BadLine{"select RadioGroup1 x", "not a whole number"}, BadLine{"hover 10", "missing"},
        BadLine{"hover 10 abc", "not a whole number"}, BadLine{"hover -1 5", "outside 0..737"},
        BadLine{"hover 5 738", "outside"},
        BadLine{"hover 5 99999999999999999999", "not a whole number"},
        BadLine{"square 0 1", "outside 1..8"}, BadLine{"square 9 1", "outside"},
        BadLine{"square 1 1.5", "not a whole number"}, BadLine{"square +1 1", "not a whole number"},
        BadLine{"press", "missing"}, BadLine{"release Button5 mbRight", "unexpected"},
        BadLine{"png", "missing"}, BadLine{"state a b", "unexpected"},
        BadLine{"png /nonexistent/dir/window.png", "cannot write"},
        BadLine{"state /nonexistent/dir/state.json", "cannot write"}, BadLine{"key", "missing"},
        BadLine{"keydown Meta+X", "not a key"}, BadLine{"keyup A+B", "not a key"},
        BadLine{"close now", "unexpected"}, BadLine{"focuslost Button4", "unexpected"}),
    [](const auto& info) {
      // GoogleTest needs a name that is not empty and differs from the others in the suite. The
      // row of control bytes leaves nothing printable to build one from, so it gets a fixed name.
      const std::string name = CaseName(info.param.line);
      return name.empty() ? "Unprintable" : name;
    });

// Keys, the lost focus and the desktop's close request, with the cursor and the focus in the
// state.
TEST(Script, KeysDriveTheGameAndTheStateShowsTheCursorAndTheFocus) {
  const std::string settings = TempPath("keys_settings.json"), held = TempPath("keys_held.json"),
                    played = TempPath("keys_played.json");
  ScriptRunner runner({1024, 738});
  // Three snapshots of one run. Two Tabs and Down set the second group; Return starts the game,
  // the arrows bring the cursor to (4, 3) and H is held down. Then the focus is lost, Keypad Enter
  // plays at the cursor, Ctrl+Z takes the move back and Left moves to (3, 3). Key names are
  // accepted in lower case as well, as "key up" shows.
  RunScript(runner, "key Tab\nkey Tab\nkey Down\nstate " + settings +
                        "\n"
                        "key Return\nkey Up\nkey up\nkeydown H\nstate " +
                        held +
                        "\n"
                        "focuslost\nkeyup H\nkey Keypad Enter\nkey Ctrl+Z\nkey Left\nstate " +
                        played + "\nclose\n");

  const json s = ReadJson(settings);
  EXPECT_EQ(s["focus"], "RadioGroup2");
  EXPECT_EQ(s["cursor"], nullptr);
  EXPECT_EQ(s["controls"]["RadioGroup2"]["itemIndex"], 1);

  const json h = ReadJson(held);
  // Starting the game hides the settings, so no control has the focus while the cursor is on the
  // board.
  EXPECT_EQ(h["focus"], nullptr);
  EXPECT_EQ(h["cursor"], json({4, 3}));
  EXPECT_EQ(h["cues"].back()["name"], "m1wave");

  const json p = ReadJson(played);
  EXPECT_EQ(p["cursor"], json({3, 3}));
  // The whole list is compared, not just its end, which shows that neither the lost focus nor the
  // later release of H added a cue.
  std::vector<std::string> cues;
  for (const json& cue : p["cues"]) cues.push_back(cue["name"]);
  EXPECT_EQ(cues, (std::vector<std::string>{"win1wave", "m1wave", "Blackwave", "m2wave"}));
  EXPECT_EQ(p["board"][3][2], 2);  // (4, 3) empty again after Undo

  // The close event stands after the last state line, so its closing cue appears in the audio log
  // but not in the list compared above.
  EXPECT_TRUE(runner.Form().Closed());
  EXPECT_EQ(runner.Audio().Requests().back().label, "winwave");
}

// Button1 closes the form, and from then on even a well-formed event is an error that names its
// own line, here the second.
TEST(Script, EventsAfterEndAreRefused) {
  ScriptRunner runner({1024, 738});
  RunScript(runner, "click Button1\n");
  EXPECT_TRUE(runner.Form().Closed());
  EXPECT_EQ(script::CuesJson(runner.Audio()).back(),
            json::parse(R"({"name": "winwave", "mode": "sync", "found": true})"));

  const std::string message = ErrorOf("click Button1\nclick Button2\n");
  EXPECT_NE(message.find("line 2: "), std::string::npos) << message;
  EXPECT_NE(message.find("closed"), std::string::npos) << message;
}

// Both parsers return an empty optional for text they refuse, and must use the whole text: a
// leading or trailing space or a third number is enough to refuse it.
TEST(Script, WorkAreaAndSeedAcceptOnlyWellFormedNumbers) {
  const auto area = script::ParseWorkArea("1024x738");
  ASSERT_TRUE(area);
  EXPECT_EQ(area->width, 1024);
  EXPECT_EQ(area->height, 738);
  EXPECT_TRUE(script::ParseWorkArea("1x1"));
  EXPECT_TRUE(script::ParseWorkArea("4096x4096"));
  // Both sides must lie in 1..4096, so 4097 is the first refused. "0x738" fails as a width of zero
  // and is not read as a hexadecimal number.
  for (const char* bad : {"", "x", "1024", "1024x", "x738", "0x738", "1024x0", "-5x10", "10x10x10",
                          "4097x10", "99999999999x10", "1e3x10", " 10x10", "10X10", "10x10 "}) {
    EXPECT_FALSE(script::ParseWorkArea(bad)) << bad;
  }
  EXPECT_EQ(script::ParseSeed("0"), 0u);
  // This is the largest 64-bit value, 2^64 - 1. The list below has the next number, which must be
  // refused and not wrap round to 0.
  EXPECT_EQ(script::ParseSeed("18446744073709551615"), 18446744073709551615u);
  for (const char* bad : {"", "-1", "abc", "1 ", "18446744073709551616", "0x10"}) {
    EXPECT_FALSE(script::ParseSeed(bad)) << bad;
  }
}

// However long a bad line is and whatever bytes it holds, the message quotes it once, escaped
// so that a terminal shows it as it is, and cut short.
TEST(Script, ABadLineIsQuotedOnceEscapedAndCutShort) {
  struct Case {
    std::string line;
    std::string quoted;  // how the message ends
  };
  // The endings are raw strings, so a \x1b in them is four visible characters. In the long cases
  // the cut falls between whole escapes, and the dots stand after the closing quote to show that
  // text was left out.
  const Case cases[] = {
      {"jump \"there\" \\ now", R"(: "jump \"there\" \\ now")"},
      {"\x1b[2Jclear\tscreen\r", R"(: "\x1b[2Jclear\x09screen\x0d")"},
      {"click " + std::string(1000000, '\x07'), R"(\x07\x07"...)"},
      {std::string(1000000, 'w'), R"(wwww"...)"},
  };
  for (const Case& c : cases) {
    const std::string message = ErrorOf(c.line + "\n");
    EXPECT_TRUE(message.ends_with(c.quoted)) << message;
    // The limit applies to the escaped text, where one control byte takes four characters, so a
    // million of them must be cut as well.
    EXPECT_LT(message.size(), 500u) << message;
    // Printable ASCII only. Where char is signed, a byte from 0x80 up is negative and fails the
    // first comparison; where it is unsigned, it fails the second.
    EXPECT_TRUE(std::all_of(message.begin(), message.end(), [](char byte) {
      return byte >= 0x20 && byte < 0x7f;
    })) << message;
  }
}

// A long run keeps the most recent cues, oldest first, and counts them all.
TEST(Script, KeepsTheMostRecentCuesAndCountsEveryOne) {
  const std::string state = TempPath("many_cues.json");
  std::string text = "click Button2\n";
  // A press logs one hint cue and a release none. With Start before and the disc after, the total
  // is 1 + (KeptCues + 1) + 1 = KeptCues + 3, so exactly three cues must drop out.
  for (std::size_t i = 0; i < script::KeptCues + 1; ++i) text += "press Button5\nrelease Button5\n";
  ScriptRunner runner({320, 240});
  RunScript(runner, text + "square 4 3\nstate " + state + "\n");
  const json s = ReadJson(state);
  // The state is already parsed, so the file can go before an assertion has a chance to end the
  // test.
  std::filesystem::remove(state);
  ASSERT_EQ(s["cues"].size(), script::KeptCues);
  EXPECT_EQ(s["cueTotal"], script::KeptCues + 3);
  EXPECT_EQ(s["cues"].front()["name"], "m1wave");  // the Start cue and two Hints have gone
  EXPECT_EQ(s["cues"].back()["name"], "Blackwave");
}

// The record and the review in the state: null before a game; the moves as one line; each move
// analysed once the game is over, before the next event runs; the reviewed ply after the keys.
TEST(Script, StateHoldsTheRecordAndTheReviewedGameWithItsAnalysis) {
  const std::string before = TempPath("record_before.json"),
                    during = TempPath("record_during.json"), over = TempPath("record_over.json");
  std::ifstream wholeGame(std::string(KANDRIX_SOURCE_DIR) + "/tests/scripts/whole_game.txt");
  std::stringstream lines;
  for (std::string line; std::getline(wholeGame, line);) {
    // The script's own state and png lines are dropped, so the replay writes no files besides the
    // one asked for here.
    if (!line.starts_with("state") && !line.starts_with("png")) lines << line << "\n";
  }
  ScriptRunner runner({1280, 984});
  // PageUp after two moves steps the review back from ply 2 to ply 1, which is what the second
  // snapshot must show. The game is unfinished there, so its moves carry no analysis.
  RunScript(runner, "state " + before + "\nclick Button2\nsquare 4 3\nsquare 3 3\nkey PageUp\n" +
                        "state " + during + "\nkey End\n");
  // The same runner goes on with a whole game. Two PageUps from its end give the ply of
  // moves.size() - 2 expected below.
  RunScript(runner, lines.str() + "key PageUp\nkey PageUp\nstate " + over + "\n");

  const json b = ReadJson(before);
  EXPECT_EQ(b["record"], nullptr);
  EXPECT_EQ(b["review"], json::parse(R"({"ply": null, "moves": []})"));

  const json d = ReadJson(during);
  EXPECT_EQ(d["record"], "d3c3");
  EXPECT_EQ(d["review"],
            json::parse(R"({"ply": 1, "moves": [{"played": "d3"}, {"played": "c3"}]})"));

  const json o = ReadJson(over);
  const json& moves = o["review"]["moves"];
  // A long game is required before the loop, which would pass without checking anything on an
  // empty list; back() and size() - 2 need moves as well.
  ASSERT_GT(moves.size(), 50u);
  EXPECT_EQ(o["review"]["ply"], moves.size() - 2);
  std::string record;
  for (const json& move : moves) {
    // This must be an ASSERT: reading a missing key from a const json object is undefined, so the
    // test has to stop before the lines below use them.
    ASSERT_TRUE(move.contains("best") && move.contains("loss") && move.contains("exact")) << move;
    EXPECT_GE(move["loss"], 0);
    // A pass is a move of its own in the review but has no place in the record, so it is skipped
    // when the line is put together again.
    if (move["played"] != "pass") record += move["played"];
  }
  EXPECT_EQ(o["record"], record);
  EXPECT_EQ(moves.back()["exact"], true) << "the last moves are solved";
}
