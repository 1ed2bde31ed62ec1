// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of user events thrown at the real window on the headless backend, with the
// invariants checked after every event. A failure prints the seed and the shortest sequence
// found that still fails, as lines to replay.
//
// The test runs a fixed set of seeds. A longer campaign, for developers, is set by
// KANDRIX_FUZZ_SEEDS (how many), KANDRIX_FUZZ_FIRST_SEED, KANDRIX_FUZZ_EVENTS (per sequence)
// and KANDRIX_FUZZ_SECONDS (no new seed after this long); each seed is printed before it runs,
// so that a crash names its seed. A campaign goes on past a broken sequence: it saves the
// sequence whole, prints "broken seed N: INVARIANT", and fails at its end, its summary line
// counting the sequences broken by invariant. KANDRIX_FUZZ_NEW_WINDOWS=1 makes a new window for
// every sequence instead of resetting one, to measure what the reset saves (bench/README.md):
//   KANDRIX_FUZZ_SEEDS=20000 KANDRIX_FUZZ_FIRST_SEED=1000 KANDRIX_FUZZ_SECONDS=1800
//     build/tests/kandrix_tests --gtest_filter='EventFuzz.Random*'
// A saved sequence is replayed, and a failing one shrunk, with
//   KANDRIX_FUZZ_REPLAY=file build/tests/kandrix_tests --gtest_filter='EventFuzz.Replay*'
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "tests/fuzz/generator.h"
#include "tests/fuzz/session.h"
#include "tests/fuzz/shrink.h"
#include "tests/fuzz/window_compare.h"
#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "ui/key_list.h"
#include "ui/key_table.h"
#include "view/palette.h"

namespace {

using fuzz::Event;
using fuzz::EventKind;

// The seeds of the short run: sixteen of the first 110 that play long sequences with games to
// their end and press every key between them. Seeds 1 to 16 keep every invariant too, but end
// only 9 games between them.
constexpr std::array<std::uint64_t, 16> kCiSeeds{4,  6,  7,  10, 14, 17, 19, 23,
                                                 35, 41, 42, 44, 50, 56, 61, 107};
constexpr std::uint64_t kSeeds = kCiSeeds.size();
constexpr std::size_t kEvents = 400;
constexpr std::size_t kShrinkTries = 4000;

std::uint64_t Setting(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// Saves the sequence beside the test's other files and says where.
std::string Saved(std::uint64_t seed, const std::vector<Event>& events) {
  const std::string path = testing::TempDir() + "kandrix-fuzz-" + std::to_string(seed) + ".txt";
  std::ofstream file(path);
  for (const Event& event : events) file << fuzz::ToText(event) << '\n';
  return "saved to " + path;
}

// The shortest sequence found that breaks as the one played did, and the report of it.
struct Shrunk {
  std::vector<Event> events;
  std::string report;
};

Shrunk ShrinkBroken(fuzz::Window& window, const std::string& origin, const fuzz::Played& played) {
  const std::vector<Event> shortest = fuzz::Shortest(window, played, kShrinkTries);
  const fuzz::Played again = fuzz::Replay(window, shortest);
  return {shortest, fuzz::Report(origin, again.broken ? *again.broken : *played.broken, shortest)};
}

std::string Failure(fuzz::Window& window, std::uint64_t seed, const fuzz::Played& played) {
  const Shrunk shrunk = ShrinkBroken(window, "seed " + std::to_string(seed), played);
  return shrunk.report + Saved(seed, shrunk.events);
}

// A campaign's broken sequence, saved whole for a replay to shrink.
std::string CampaignFailure(std::uint64_t seed, const fuzz::Played& played) {
  return "seed " + std::to_string(seed) + " broke \"" + played.broken->what +
         "\": " + played.broken->detail + "\n" + Saved(seed, played.events);
}

TEST(EventFuzz, RandomSequencesKeepEveryInvariant) {
  const bool campaign = std::getenv("KANDRIX_FUZZ_SEEDS") != nullptr;
  const std::uint64_t first = Setting("KANDRIX_FUZZ_FIRST_SEED", 1);
  const std::uint64_t seeds = Setting("KANDRIX_FUZZ_SEEDS", kSeeds);
  const std::size_t events = Setting("KANDRIX_FUZZ_EVENTS", kEvents);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::seconds(Setting("KANDRIX_FUZZ_SECONDS", 3600));
  std::map<std::string, int> cues;
  std::map<EventKind, int> kinds;
  std::map<std::string, int> broken;  // sequences broken, by the invariant they broke
  std::uint64_t seed = first;
  std::size_t played = 0;
  const auto started = std::chrono::steady_clock::now();
  // One window for every sequence, reset before each: a new one would cost fresh pages for
  // every bitmap, every time.
  const bool newWindows = Setting("KANDRIX_FUZZ_NEW_WINDOWS", 0) != 0;
  auto window = std::make_unique<fuzz::Window>();
  std::map<std::string, int> keysPressed;
  for (std::uint64_t n = 0; n < seeds && std::chrono::steady_clock::now() < deadline; ++n) {
    seed = campaign ? first + n : kCiSeeds[n];
    if (campaign) std::cerr << "seed " << seed << std::endl;
    if (newWindows) window = std::make_unique<fuzz::Window>();
    const fuzz::Played sequence = fuzz::Explore(*window, seed, events);
    if (sequence.broken && !campaign) FAIL() << Failure(*window, seed, sequence);
    // A campaign goes on past a broken sequence and fails at its end.
    if (sequence.broken) {
      ++broken[sequence.broken->what];
      ADD_FAILURE() << CampaignFailure(seed, sequence);
      std::cerr << "broken seed " << seed << ": " << sequence.broken->what << std::endl;
    }
    played += sequence.events.size();
    for (const std::string& cue : sequence.cues) ++cues[cue];
    for (const Event& event : sequence.events) {
      ++kinds[event.kind];
      if (!event.key.empty()) ++keysPressed[event.key];
    }
  }
  const int keys = kinds[EventKind::Key] + kinds[EventKind::KeyDown] + kinds[EventKind::Repeat] +
                   kinds[EventKind::KeyUp];
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cerr << "event fuzzing: seeds " << (campaign ? first : kCiSeeds.front()) << ".." << seed
            << ", " << played << " events in " << took.count() << " s, " << cues["winwave"]
            << " games ended or windows closed, " << cues["Blackwave"] + cues["Whitewave"]
            << " moves, " << cues["m0wave"] << " passes or switches, " << cues["m2wave"]
            << " undos, " << keys << " keys, " << kinds[EventKind::Await]
            << " waits for the computer, "
            << std::accumulate(broken.begin(), broken.end(), 0,
                               [](int n, const auto& b) { return n + b.second; })
            << " broken\n";
  for (const auto& [what, count] : broken)
    std::cerr << "  broke \"" << what << "\": " << count << "\n";
  // The sequences play real games to their end, with every command used along the way.
  if (!campaign) {
    EXPECT_GE(cues["winwave"], int(kSeeds));
    EXPECT_GE(cues["Blackwave"] + cues["Whitewave"], int(kSeeds * 60));
    EXPECT_GE(cues["m0wave"], int(kSeeds / 4));
    for (const char* cue : {"m1wave", "m2wave", "win1wave"})
      EXPECT_GE(cues[cue], int(kSeeds)) << cue;
    EXPECT_GE(keys, int(kSeeds * 20));
    EXPECT_GE(kinds[EventKind::Await], int(kSeeds * 4));
    EXPECT_GE(kinds[EventKind::Clipboard], int(kSeeds));
    // Every key of the game is pressed, held, repeated or let go, a key added to the table too.
    for (const KeyRow& row : kKeyTable) EXPECT_GT(keysPressed[KeyName(row)], 0) << KeyName(row);
  }
}

TEST(EventFuzz, ReplaysASavedSequence) {
  const char* path = std::getenv("KANDRIX_FUZZ_REPLAY");
  if (!path) GTEST_SKIP() << "set KANDRIX_FUZZ_REPLAY to a file of event lines";
  std::ifstream file(path);
  ASSERT_TRUE(file) << "cannot read " << path;
  std::vector<Event> events;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty()) continue;
    const auto event = fuzz::ParseEvent(line);
    ASSERT_TRUE(event) << path << ":" << number << ": not an event: " << line;
    events.push_back(*event);
  }
  fuzz::Window window;
  const fuzz::Played played = fuzz::Replay(window, events);
  if (played.broken) FAIL() << ShrinkBroken(window, path, played).report;
}

// A window reset after a sequence, wherever that left it (in a game or after it, switched to
// Japanese, shrunk, with a button held or the window closed), plays the next sequence as a window
// just made does: after every event both hold, show, tell the backend and sound the same.
TEST(EventFuzz, AResetWindowPlaysAsAFreshOne) {
  fuzz::Window reused;
  for (const std::uint64_t seed : {5, 12, 31}) {
    fuzz::Explore(reused, seed + 1000, kEvents);
    reused.Reset();
    fuzz::Window fresh;
    auto difference = fuzz::Difference(fresh, reused);
    ASSERT_FALSE(difference) << "seed " << seed << ", once reset: " << *difference;
    // The analysis hands over its findings as its threads find them, in no fixed number.
    fuzz::EventGenerator generator(seed, fuzz::Analyses::Left);
    for (std::size_t i = 1; i <= kEvents && !fresh.form.Closed(); ++i) {
      const Event event = generator.Next(fresh.form);
      for (fuzz::Window* window : {&fresh, &reused}) {
        toolkit::RandSeed(i);  // the flower's petals
        fuzz::Apply(event, *window);
      }
      difference = fuzz::Difference(fresh, reused);
      ASSERT_FALSE(difference) << "seed " << seed << ", event " << i << " (" << fuzz::ToText(event)
                               << "): " << *difference;
    }
  }
}

TEST(EventFuzz, EventsReadBackFromTheirText) {
  fuzz::Window window;
  fuzz::EventGenerator generator(7);
  for (int i = 0; i < 2000; ++i) {
    const Event event = generator.Next(window.form);
    const std::string text = fuzz::ToText(event);
    const auto back = fuzz::ParseEvent(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(fuzz::ToText(*back), text);
  }
  for (const char* line :
       {"", "jump 1 2", "move 1", "move 1 2 3", "move x 2", "down 1 2 3", "down left 1",
        "press Button5 sideways", "select RadioGroup1 one", "leave now", "workarea 10 2147483648",
        "key", "keydown Bogus+X", "repeat Return Space", "focuslost 1", "await now"}) {
    EXPECT_FALSE(fuzz::ParseEvent(line)) << line;
  }
}

TEST(EventFuzz, ShrinkingKeepsOnlyTheEventsThatMatter) {
  std::vector<Event> events;
  for (int i = 0; i < 300; ++i) events.push_back({EventKind::Move, {}, toolkit::mbLeft, i, 0});
  // Fails when the pointer goes to 40 and, later, to 250.
  const auto fails = [](const std::vector<Event>& candidate) {
    bool first = false;
    for (const Event& e : candidate) {
      if (e.a == 40) first = true;
      if (e.a == 250 && first) return true;
    }
    return false;
  };
  const std::vector<Event> shortest = fuzz::Shrink(events, fails, 10000);
  ASSERT_EQ(shortest.size(), 2u);
  EXPECT_EQ(shortest[0].a, 40);
  EXPECT_EQ(shortest[1].a, 250);
  EXPECT_TRUE(fails(fuzz::Shrink(events, fails, 5)));
}

// Each fault is planted while a legal move is played; the checks must name it. Most are shown
// in the window's next frame, as any change an event makes.
struct PlantedFault {
  const char* what;
  void (*plant)(TForm1& form);
  bool shown = true;
};

const PlantedFault kPlantedFaults[] = {
    {"counts", [](TForm1& f) { f.Panel3->SetCaption("9"); }},
    {"picture", [](TForm1& f) { f.DrawCell(8, 8, dkBlack); }},
    {"pass offer", [](TForm1& f) { f.Button3->Show(); }},
    {"move",
     [](TForm1& f) {
       Grid board = f.Session().Game().Board();
       board(1, 1) = cvWhite;  // an extra disc, shown and counted
       f.Session().PutPosition(board, f.Session().Game().SideToMove());
       f.DrawCell(1, 1, dkWhite);
       f.Action2Execute();
       f.Action3Execute();
     }},
    {"undo snapshot",
     [](TForm1& f) {
       game::UndoPoint wrong = f.Session().Game().Undoable();
       wrong.side = cvWhite;
       f.Session().PlantUndoPoint(wrong);
     }},
    {"game over", [](TForm1& f) { f.Image1->SetEnabled(false); }},
    // The review's position not shown, and a look asked for and not painted.
    {"counts", [](TForm1& f) { f.Session().Review(0); }},
    {"picture",
     [](TForm1& f) {
       f.SwitchHighContrast(true);
       f.Image1->Canvas().Brush.SetColor(clBoardGreen);  // a square in the other look's felt
       f.Image1->Canvas().FillRect({f.CellLeft(1), f.CellTop(1), f.CellLeft(2), f.CellTop(2)});
     }},
    {"cue", [](TForm1& f) { f.PlayCue("m2wave", toolkit::SND_ASYNC); }},
    {"frame", [](TForm1& f) { f.Panel2->SetLeft(f.Panel2->Left() + 1); }, false},
};

TEST(EventFuzz, ChecksNameAPlantedFault) {
  for (const PlantedFault& fault : kPlantedFaults) {
    fuzz::Window window(1024, 738);
    window.user.Click(*window.form.Button2);
    const fuzz::Observation before = fuzz::Observe(window.form, window.backend.Audio());
    fuzz::Apply({EventKind::Square, {}, toolkit::mbLeft, 4, 3}, window);
    ASSERT_FALSE(fuzz::Check(before, window.form, window.backend.Audio())) << fault.what;
    fault.plant(window.form);
    if (fault.shown) window.form.Present();
    const auto broken = fuzz::Check(before, window.form, window.backend.Audio());
    ASSERT_TRUE(broken) << fault.what;
    EXPECT_EQ(broken->what, fault.what) << broken->detail;
  }
}

// A copy reads back as the game on, or the copy check names it. Where neither side can move and
// Pass is offered, a copy leaves out that last pass, which reading it back plays.
TEST(EventFuzz, TheCopyCheckExpectsTheLastPassLeftOut) {
  Grid final;  // black everywhere but column h, white below an empty h1: no move for either
  ForEachSquare([&](int x, int y) { final(x, y) = x < 8 ? cvBlack : y > 1 ? cvWhite : cvEmpty; });
  fuzz::Window window(1024, 738);
  window.user.Click(*window.form.Button2);
  window.form.Session().PutPosition(final, cvBlack);
  window.form.Action3Execute();
  ASSERT_TRUE(window.form.Button3->Visible() && window.form.Button3->Enabled());
  fuzz::Observation copying = fuzz::Observe(window.form, window.backend.Audio());
  copying.copying = true;
  fuzz::Apply(*fuzz::ParseEvent("key Ctrl+C"), window);
  const std::string copy = window.backend.ClipboardText();
  EXPECT_FALSE(fuzz::CheckRecords(copying, window.form, copy)) << copy;
  // Once the pass is played the same text reads back as the game, and another game's does not.
  window.user.Click(*window.form.Button3);
  EXPECT_FALSE(fuzz::CheckRecords(copying, window.form, copy)) << copy;
  const auto broken = fuzz::CheckRecords(copying, window.form, "f5");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->what, "copy") << broken->detail;
}

}  // namespace
