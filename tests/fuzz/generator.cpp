// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/generator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <vector>

#include "tests/fuzz/clipboard_texts.h"
#include "tests/fuzz/plain_rules.h"
#include "tests/fuzz/shown.h"
#include "ui/key_list.h"
#include "ui/key_table.h"

namespace fuzz {

namespace {

// Every control of the window but End, which ends a sequence and is chosen on its own.
constexpr std::array<const char*, 20> kControls{
    "Image1", "Button2", "Panel1",      "Image3",        "Panel2",      "Panel3",  "Button3",
    "Panel4", "Label1",  "RadioGroup1", "RadioGroup2",   "RadioGroup3", "Button4", "Panel5",
    "Image2", "Button5", "Button6",     "OpponentGroup", "LevelGroup",  "Form1"};
constexpr std::array<const char*, 3> kGroups{"RadioGroup1", "RadioGroup2", "RadioGroup3"};

// Keys the window does not know, and keys with modifiers it does not expect.
constexpr std::array<const char*, 8> kUnknownKeys{
    "h", "A", "Ctrl+H", "Shift+Return", "Alt+F2", "Ctrl+Shift+Z", "Ctrl+Space", "Shift+PageUp"};
constexpr std::array<const char*, 4> kArrows{"Left", "Right", "Up", "Down"};
constexpr std::array<KeyCommand, 4> kReviewCommands{KeyCommand::ReviewBack,
                                                    KeyCommand::ReviewForward,
                                                    KeyCommand::ReviewStart, KeyCommand::ReviewEnd};
// The keys that switch something or say something, in every state.
constexpr std::array<KeyCommand, 8> kAnyTimeCommands{
    KeyCommand::Speech,       KeyCommand::Counts,       KeyCommand::LegalMoves,
    KeyCommand::LastMove,     KeyCommand::HighContrast, KeyCommand::Coordinates,
    KeyCommand::LastMoveMark, KeyCommand::Copy};

// The names of the table's keys that ask for command.
std::vector<std::string> KeysFor(KeyCommand command) {
  std::vector<std::string> keys;
  for (const KeyRow& row : kKeyTable) {
    if (row.command == command) keys.push_back(KeyName(row));
  }
  return keys;
}

bool AsksForAnalysis(const std::string& key) {
  for (const KeyCommand command : {KeyCommand::Analyse, KeyCommand::CostlyMove}) {
    if (std::ranges::count(KeysFor(command), key) > 0) return true;
  }
  return false;
}

// End's keys, which end a sequence, are chosen on their own.
const std::vector<std::string>& EndKeys() {
  static const std::vector<std::string> keys = KeysFor(KeyCommand::End);
  return keys;
}

const std::vector<std::string>& StartKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> keys = KeysFor(KeyCommand::Start);
    keys.push_back("Return");
    return keys;
  }();
  return keys;
}

const std::vector<std::string>& NoiseKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> keys;
    for (const KeyRow& row : kKeyTable) {
      if (row.command != KeyCommand::End) keys.push_back(KeyName(row));
    }
    keys.insert(keys.end(), kUnknownKeys.begin(), kUnknownKeys.end());
    return keys;
  }();
  return keys;
}

// Pointer positions this far outside the window are still given.
constexpr int kOutside = 60;
constexpr int kFarOutside = 100000;

Event Named(EventKind kind, std::string control, toolkit::TMouseButton button = toolkit::mbLeft,
            int a = 0) {
  return {kind, std::move(control), button, a, 0};
}

Event At(EventKind kind, int x, int y, toolkit::TMouseButton button = toolkit::mbLeft) {
  return {kind, {}, button, x, y};
}

bool InWindow(const TForm1& form, const toolkit::TControl& control) {
  const toolkit::TRect place = control.WindowRect();
  return place.Right <= form.Width() && place.Bottom <= form.Height();
}

// The moves on the board shown: the game's, or those of the position looked at in review.
std::vector<Square> LegalSquares(const TForm1& form) {
  if (form.Session().Reviewing()) {
    const game::GamePosition shown = ShownPosition(form);
    return Moves(shown.board, shown.side);
  }
  std::vector<Square> moves;
  ForEachSquare([&](int x, int y) {
    if (form.Session().Game().MoveMap()(x, y)) moves.push_back({x, y});
  });
  return moves;
}

}  // namespace

const std::vector<std::string>& GeneratedKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> keys = NoiseKeys();
    keys.insert(keys.end(), EndKeys().begin(), EndKeys().end());
    return keys;
  }();
  return keys;
}

Event EventGenerator::Next(const TForm1& form) {
  if (!placed_) {
    placed_ = true;
    return WorkArea();
  }
  if (!planned_.empty()) {
    Event next = planned_.front();
    planned_.pop_front();
    return next;
  }
  // A user lets go of a button or a key sooner or later; until then the window hears no other
  // button.
  if (form.Grabbed() && Chance(40))
    return Named(EventKind::Release, form.Grabbed()->Name(), AnyButton());
  if (form.KeyHeld() && Chance(40)) return Keyed(EventKind::KeyUp, lastKeyDown_);
  const bool awaited =
      !form.Session().ComputerThinking() || form.Session().Opponent().level <= kAwaitedLevel;
  if (form.Session().ComputerThinking() && awaited && Chance(60))
    return Named(EventKind::Await, {});
  if (form.Session().Analysing() && awaited && analyses_ == Analyses::Asked && Chance(15))
    return Named(EventKind::Await, {});
  const bool started = form.CellSize() > 0;
  const bool playing = started && form.Image1->Enabled();
  // A window shrunk away from the board, or from Start, is given room again now and then.
  const toolkit::TControl& wanted =
      playing ? static_cast<const toolkit::TControl&>(*form.Image1) : *form.Button2;
  if (!InWindow(form, wanted) && Chance(20)) return WorkArea();
  if (Chance(6)) return Beyond(form);
  if (playing) return InGame(form);
  if (!started && Chance(45)) return Settings(form);
  if (started) return AfterGame(form);
  return Noise(form);
}

Event EventGenerator::InGame(const TForm1& form) {
  if (form.Session().Reviewing() && Chance(25)) return Review(form);
  if (form.Button3->Visible() && Chance(60))
    return Chance(80) ? Named(EventKind::Click, "Button3") : Keyed(EventKind::Key, "P");
  if (Chance(5)) return Review(form);
  if (Chance(70)) return Chance(15) ? LegalSquareByKeys(form) : LegalSquare(form);
  return Noise(form);
}

// Over a game's end: a new game, or a look back at the game, its analysis and costly moves.
Event EventGenerator::AfterGame(const TForm1& form) {
  if (Chance(30)) {
    const std::vector<std::string>& keys = StartKeys();
    return Chance(80) ? Named(EventKind::Click, "Button2")
                      : Keyed(EventKind::Key, keys[std::size_t(Below(int(keys.size())))]);
  }
  if (Chance(35)) return Review(form);
  return Noise(form);
}

// What lies beyond the specified game, in any state: the looks, speech, the records.
Event EventGenerator::Beyond(const TForm1& form) {
  const int roll = Below(100);
  if (roll < 30)
    return TableKey(kAnyTimeCommands[std::size_t(Below(int(kAnyTimeCommands.size())))]);
  if (roll < 45) return KeyNoise();
  if (roll < 75) return Paste(form);
  if (roll < 85) return TableKey(KeyCommand::Resume);
  if (roll < 92 && analyses_ == Analyses::Asked) return TableKey(KeyCommand::Analyse);
  return Review(form);
}

// The review's steps, the analysis and the costly moves.
Event EventGenerator::Review(const TForm1& form) {
  if (analyses_ == Analyses::Asked) {
    if (form.Session().Game().IsOver() && Chance(30)) return TableKey(KeyCommand::CostlyMove);
    if (Chance(8)) return TableKey(KeyCommand::Analyse);
  }
  const KeyCommand step = kReviewCommands[std::size_t(Below(int(kReviewCommands.size())))];
  Event key = TableKey(step);
  if (Chance(25)) key.kind = EventKind::Repeat;
  return key;
}

// A text on the clipboard, then, most often, Ctrl+V; or Ctrl+V alone, with whatever the
// clipboard holds.
Event EventGenerator::Paste(const TForm1& form) {
  Event paste = TableKey(KeyCommand::Paste);
  if (Chance(25)) return paste;
  if (Chance(85)) planned_.push_back(paste);
  Event text;
  text.kind = EventKind::Clipboard;
  text.text = ClipboardText(random_, form);
  return text;
}

// One of the keys that ask for command, pressed and let go.
Event EventGenerator::TableKey(KeyCommand command) {
  const std::vector<std::string> keys = KeysFor(command);
  return Keyed(EventKind::Key, keys[std::size_t(Below(int(keys.size())))]);
}

Event EventGenerator::WorkArea() {
  const int total =
      std::accumulate(std::begin(kWorkAreas), std::end(kWorkAreas), 0,
                      [](int sum, const WorkAreaChance& c) { return sum + c.weight; });
  const WorkAreaChance* chosen = std::begin(kWorkAreas);
  for (int roll = Below(total); roll >= chosen->weight; ++chosen) roll -= chosen->weight;
  return At(EventKind::WorkArea, chosen->area.X, chosen->area.Y);
}

Event EventGenerator::LegalSquare(const TForm1& form) {
  const std::vector<Square> moves = LegalSquares(form);
  if (moves.empty()) return Noise(form);
  const Square move = moves[std::size_t(Below(int(moves.size())))];
  return At(EventKind::Square, move.x, move.y);
}

// The arrows that take the cursor to a legal square (the first one calls it up, where it is,
// if need be), held down now and then, and then Return or Space.
Event EventGenerator::LegalSquareByKeys(const TForm1& form) {
  const std::vector<Square> moves = LegalSquares(form);
  if (moves.empty()) return Noise(form);
  const Square move = moves[std::size_t(Below(int(moves.size())))];
  if (!form.CursorShown()) planned_.push_back(Keyed(EventKind::Key, "Down"));
  const auto walk = [this](int from, int to, const char* back, const char* on) {
    for (int step = from; step != to; step += to > from ? 1 : -1)
      planned_.push_back(
          Keyed(Chance(30) ? EventKind::Repeat : EventKind::Key, to > from ? on : back));
  };
  walk(form.CursorX(), move.x, "Left", "Right");
  walk(form.CursorY(), move.y, "Up", "Down");
  planned_.push_back(Keyed(EventKind::Key, Chance(50) ? "Return" : "Space"));
  const Event first = planned_.front();
  planned_.pop_front();
  return first;
}

// Before the first game: Start, the Japanese switch, and the settings, the computer among
// them at the levels whose answers are waited for.
Event EventGenerator::Settings(const TForm1& form) {
  if (form.LevelGroup->ItemIndex + 1 > kAwaitedLevel && Chance(80))
    return Named(EventKind::Select, "LevelGroup", toolkit::mbLeft, LowLevelItem());
  if (Chance(40)) {
    const std::vector<std::string>& keys = StartKeys();
    return Chance(75) ? Named(EventKind::Click, "Button2")
                      : Keyed(EventKind::Key, keys[std::size_t(Below(int(keys.size())))]);
  }
  if (Chance(10)) return Named(EventKind::Click, "Button4");
  const int roll = Below(100);
  if (roll < 20) return Named(EventKind::Select, "OpponentGroup", toolkit::mbLeft, Below(3));
  if (roll < 35) return Named(EventKind::Select, "LevelGroup", toolkit::mbLeft, LowLevelItem());
  if (roll < 45) return Keyed(EventKind::Key, Chance(70) ? "Tab" : "Shift+Tab");
  if (roll < 55) return Keyed(EventKind::Key, kArrows[std::size_t(Below(4))]);
  return Named(EventKind::Select, kGroups[std::size_t(Below(3))], toolkit::mbLeft, Below(5));
}

Event EventGenerator::Noise(const TForm1& form) {
  if (Chance(25)) return KeyNoise();
  const int roll = Below(100);
  if (roll < 14) return PointerAnywhere(EventKind::Move, form);
  if (roll < 24) return PointerAnywhere(EventKind::Down, form);
  if (roll < 34) return PointerAnywhere(EventKind::Up, form);
  if (roll < 37) return Named(EventKind::Leave, {});
  if (roll < 49) return Named(EventKind::Click, AnyControl());
  if (roll < 56) return Named(EventKind::Press, AnyControl(), AnyButton());
  if (roll < 63) return Named(EventKind::Release, AnyControl(), AnyButton());
  if (roll < 69)
    return Named(Chance(50) ? EventKind::Press : EventKind::Release, "Button5", AnyButton());
  if (roll < 74) return Named(EventKind::Click, "Button6");
  if (roll < 75) return Named(EventKind::Click, Chance(50) ? "Button2" : "Button3");
  if (roll < 81) return At(EventKind::Square, Between(0, 9), Between(0, 9));
  if (roll < 86) return OverBoard(form);
  if (roll < 90)
    return Named(EventKind::Select, kGroups[std::size_t(Below(3))], toolkit::mbLeft,
                 Between(-1, 5));
  if (roll < 92) return WorkArea();
  if (roll < 95) return Named(EventKind::Click, "Button4");
  if (roll < 99) return Named(EventKind::Click, "Button5");
  return Chance(25) ? Named(EventKind::Click, "Button1") : Named(EventKind::Leave, {});
}

// Any key, pressed and let go, held, repeated or let go alone; the keyboard taken away now and
// then, and End's keys seldom.
Event EventGenerator::KeyNoise() {
  const int roll = Below(100);
  if (roll < 5) return Named(EventKind::FocusLost, {});
  if (roll < 6) return Keyed(EventKind::Key, EndKeys()[std::size_t(Below(int(EndKeys().size())))]);
  std::string key = NoiseKeys()[std::size_t(Below(int(NoiseKeys().size())))];
  if (analyses_ == Analyses::Left && AsksForAnalysis(key)) key = kUnknownKeys[0];
  if (roll < 70) return Keyed(EventKind::Key, key);
  if (roll < 84) return Keyed(EventKind::KeyDown, key);
  // A repeat or a key let go does nothing to End, so its keys come here as often as any.
  const std::string& any = GeneratedKeys()[std::size_t(Below(int(GeneratedKeys().size())))];
  if (analyses_ == Analyses::Asked || !AsksForAnalysis(any)) key = any;
  return Keyed(roll < 90 ? EventKind::Repeat : EventKind::KeyUp, key);
}

// Anywhere in the window or around it, now and then very far away.
Event EventGenerator::PointerAnywhere(EventKind kind, const TForm1& form) {
  if (Chance(3)) {
    return At(kind, Between(-kFarOutside, kFarOutside), Between(-kFarOutside, kFarOutside),
              AnyButton());
  }
  return At(kind, Between(-kOutside, form.Width() + kOutside),
            Between(-kOutside, form.Height() + kOutside), AnyButton());
}

// On the board image or just around it, with the margins and the far strip as likely as the
// squares.
Event EventGenerator::OverBoard(const TForm1& form) {
  const toolkit::TRect board = form.Image1->WindowRect();
  const int x = Chance(50) ? Between(-2, 12) : Between(-2, board.Width() + 2);
  const int y = Chance(50) ? board.Height() - Between(-2, 12) : Between(-2, board.Height() + 2);
  const EventKind kind =
      Chance(50) ? EventKind::Move : (Chance(50) ? EventKind::Down : EventKind::Up);
  return At(kind, board.Left + x, board.Top + y, AnyButton());
}

Event EventGenerator::Keyed(EventKind kind, std::string key) {
  if (kind == EventKind::KeyDown) lastKeyDown_ = key;
  Event event;
  event.kind = kind;
  event.key = std::move(key);
  return event;
}

toolkit::TMouseButton EventGenerator::AnyButton() {
  const int roll = Below(10);
  return roll < 6 ? toolkit::mbLeft : roll < 8 ? toolkit::mbRight : toolkit::mbMiddle;
}

const char* EventGenerator::AnyControl() {
  return kControls[std::size_t(Below(int(kControls.size())))];
}

// Level 1 most often, then 2, then 3: the quicker the computer, the more moves it plays.
int EventGenerator::LowLevelItem() {
  const int roll = Below(100);
  return roll < 45 ? 0 : roll < 80 ? 1 : 2;
}

}  // namespace fuzz
