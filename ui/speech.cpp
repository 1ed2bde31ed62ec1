// SPDX-License-Identifier: GPL-3.0-or-later
// Speech: after every event the narrator hears what the window now shows and says what changed;
// three keys ask for the counts, the legal moves and the last move.
#include <array>
#include <utility>
#include <vector>

#include "game/review_facts.h"
#include "game/rules.h"
#include "ui/form1.h"
#include "ui/key_list.h"
#include "ui/key_table.h"

namespace {

SpeechLanguage SpeechLanguageOf(Language language) {
  return language == Language::English ? SpeechLanguage::English : SpeechLanguage::Japanese;
}

// The name of the first key that asks for command, as the key table lists it.
std::string KeyFor(KeyCommand command) {
  for (const KeyRow& row : kKeyTable) {
    if (row.command == command) return KeyName(row);
  }
  return {};
}

}  // namespace

SpeechLanguage TForm1::SpokenLanguage() const { return SpeechLanguageOf(interfaceLanguage_); }

void TForm1::OpenSpeechWith(std::function<std::unique_ptr<toolkit::SpeechOut>()> open) {
  openSpeech_ = std::move(open);
}

void TForm1::SwitchSpeech(bool on) {
  if (on == speechOn_) return;
  if (on && !SpeechOutput) SpeechOutput = openSpeech_ ? openSpeech_() : nullptr;
  if (!SpeechOutput) return;
  const SpeechLanguage language = SpokenLanguage();
  if (!on) {
    Say(SpeechOffText(language), true);
    speechOn_ = false;
    return;
  }
  speechOn_ = true;
  const std::string speech = KeyFor(KeyCommand::Speech), counts = KeyFor(KeyCommand::Counts),
                    legal = KeyFor(KeyCommand::LegalMoves), last = KeyFor(KeyCommand::LastMove);
  Say(SpeechOnText(language, {speech, counts, legal, last}), true);
  if (session_.Begun()) SayCounts(false);
  // From here on only what changes is said.
  Narrator_.Forget();
  Narrator_.Follow(StateForSpeech());
}

void TForm1::Say(const std::string& text, bool interrupts) {
  if (!speechOn_) return;
  if (interrupts) SpeechOutput->Cancel();
  SpeechOutput->Say(text, CatalogueLanguageTag(SpokenLanguage()));
}

// What speech follows of the window: the focus on the settings panel, the game, the cursor.
NarratedState TForm1::StateForSpeech() const {
  const game::Game& game = session_.Game();
  NarratedState state;
  state.language = SpokenLanguage();
  state.gamesBegun = session_.GamesBegun();
  state.start = game.Start();
  state.moves = game.Moves();
  state.sideToMove = game.SideToMove();
  state.passDue = session_.Pass().shown;
  state.over = game.IsOver();
  state.counts = game.Counts();
  for (Disc side : {cvBlack, cvWhite}) {
    if (session_.ComputerPlays(side)) state.computerSide = side;
  }
  if (BoardCursorVisible()) {
    const Square square{cursorX_, cursorY_};
    state.cursor = square;
    if (session_.Reviewing()) {  // the cursor is on the position looked at, which takes a move too
      const game::GamePosition shown = session_.Shown();
      state.cursorCell = shown.board(square.x, square.y);
      state.cursorPlayable = IsPlayable(shown.board, square.x, square.y, shown.side);
    } else {
      state.cursorCell = game.Board()(square.x, square.y);
      state.cursorPlayable = !game.IsOver() && !session_.ComputerPlays(game.SideToMove()) &&
                             game.MoveMap()(square.x, square.y);
    }
  }
  state.focus = FocusForSpeech();
  return state;
}

// The focused choice of the settings panel while it shows: the selected item of a radio
// group, or a button.
std::optional<FocusedChoice> TForm1::FocusForSpeech() const {
  if (session_.Begun()) return std::nullopt;
  const toolkit::TControl* focused = ActiveControl();
  if (!focused) return std::nullopt;
  const std::array<std::pair<const toolkit::TRadioGroup*, SettingsGroup>, 5> groups{{
      {RadioGroup1, SettingsGroup::FirstMover},
      {RadioGroup2, SettingsGroup::HandicapColour},
      {RadioGroup3, SettingsGroup::HandicapCount},
      {OpponentGroup, SettingsGroup::Opponent},
      {LevelGroup, SettingsGroup::Level},
  }};
  for (const auto& [group, kind] : groups) {
    if (group != focused) continue;
    const int index = group->ItemIndex;
    const int count = int(group->Items.size());
    if (index < 0 || index >= count) return std::nullopt;
    return FocusedChoice{kind, group->Items[std::size_t(index)], index, count};
  }
  return FocusedChoice{std::nullopt, focused->Caption(), 0, 0};
}

void TForm1::FollowForSpeech() {
  if (!speechOn_) return;
  const std::vector<Narration> said = Narrator_.Follow(StateForSpeech());
  for (const Narration& narration : said) Say(narration.text, narration.interrupts);
}

// The counts, the legal moves and the last move are those of the position shown: in review, the
// position looked at, where play may go on.
void TForm1::SayCounts(bool interrupts) {
  const game::GamePosition shown = session_.Shown();
  const DiscCounts counts = CountDiscs(shown.board);
  const bool goesOn = session_.Begun() && (session_.Reviewing() || !session_.Game().IsOver());
  Say(CountsText(SpokenLanguage(), counts.black, counts.white,
                 goesOn ? std::optional(shown.side) : std::nullopt),
      interrupts);
}

void TForm1::SayLegalMoves() {
  std::vector<Square> moves;
  const game::GamePosition shown = session_.Shown();
  if (session_.Begun() && (session_.Reviewing() || !session_.Game().IsOver())) {
    ForEachSquare([&shown, &moves](int x, int y) {
      if (IsPlayable(shown.board, x, y, shown.side)) moves.push_back({x, y});
    });
  }
  Say(LegalMovesText(SpokenLanguage(), moves), true);
}

void TForm1::SayLastMove() {
  std::optional<LastMove> last;
  const std::vector<PlayedMove>& moves = session_.Game().Moves();
  const std::size_t plies = session_.Game().Reviewed().value_or(moves.size());
  if (plies > 0) {
    last = LastMove{game::MoverOf(session_.Game().Start(), plies - 1), moves[plies - 1]};
  }
  Say(LastMoveText(SpokenLanguage(), last), true);
}
