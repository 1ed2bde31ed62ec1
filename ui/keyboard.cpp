// SPDX-License-Identifier: GPL-3.0-or-later
// The game's keys. Each stands in for the mouse on a control, through the same events, so a key
// does exactly what the control would do and nothing where the control would do nothing.
// The keys and what each asks are listed in ui/key_table.h.
#include <algorithm>
#include <optional>

#include "ui/form1.h"
#include "ui/key_table.h"

using toolkit::TKey;

namespace {

const KeyRow* BindingOf(const TKey& key) {
  const auto found = std::ranges::find_if(
      kKeyTable, [&key](const KeyRow& row) { return key.Is(row.key, row.shift); });
  return found == std::ranges::end(kKeyTable) ? nullptr : &*found;
}

// The review's step of each review key.
std::optional<game::ReviewStep> ReviewStepOf(KeyCommand command) {
  switch (command) {
    case KeyCommand::ReviewBack:
      return game::ReviewStep::Back;
    case KeyCommand::ReviewForward:
      return game::ReviewStep::Forward;
    case KeyCommand::ReviewStart:
      return game::ReviewStep::ToStart;
    case KeyCommand::ReviewEnd:
      return game::ReviewStep::ToEnd;
    default:
      return std::nullopt;
  }
}

bool LooksAtTheGame(KeyCommand command) {
  return ReviewStepOf(command) || command == KeyCommand::Analyse ||
         command == KeyCommand::CostlyMove;
}

// The keys that look at the game: from the first Start on, whatever the state of the game; they
// wait while a mouse button holds a control, and only the steps repeat.
bool ReviewKeyDown(TForm1& form, KeyCommand command, const TKey& key) {
  if (!form.Session().Begun()) return false;
  const std::optional<game::ReviewStep> step = ReviewStepOf(command);
  if (form.Grabbed() || (key.repeat && !step)) return true;
  if (step) form.StepReview(*step);
  if (command == KeyCommand::Analyse) form.AnalyseGame();
  if (command == KeyCommand::CostlyMove) form.JumpToCostlyMove();
  return true;
}

}  // namespace

// While a game is on, the arrows and Return or Space work the board. Off the board the arrows
// and Space belong to the focused control, and Return is Start on the settings panel. A key held
// down repeats only the cursor's moves and the review's steps.
bool TForm1::FormKeyDown(const TKey& key) {
  if (teaching_.helpShown) {  // any key puts the help away, and does nothing else
    if (!key.repeat) HideHelp();
    return true;
  }
  const KeyRow* binding = BindingOf(key);
  if (!binding || binding->command == KeyCommand::MoveFocus) return false;
  const bool onBoard = session_.BoardTakesMoves();
  if (binding->command == KeyCommand::MoveCursor) {
    if (onBoard) MoveCursor(binding->dx, binding->dy);
    return onBoard;
  }
  if (LooksAtTheGame(binding->command)) return ReviewKeyDown(*this, binding->command, key);
  if (binding->command == KeyCommand::Play && !onBoard) {
    if (key.Is("Space") || session_.Begun()) return false;
    return key.repeat || PressWithKey(*Button2);
  }
  if (key.repeat) return true;
  if (HeardAnyTime(binding->command)) return true;
  if (binding->command == KeyCommand::Resume && session_.Begun()) return false;
  if (binding->command == KeyCommand::Copy) {  // changes nothing in the window
    CopyGame();
    return true;
  }
  // A mouse button holding a control down lets the mouse press nothing else, and the keys that
  // stand for it wait as well, or Hint's marks would outlive the position they were drawn on;
  // Start and End apply in every state.
  const bool anyState =
      binding->command == KeyCommand::Start || binding->command == KeyCommand::End;
  if (Grabbed() && !anyState) return true;
  switch (binding->command) {
    case KeyCommand::Play:
      PlayCursorSquare();
      return true;
    case KeyCommand::Hint:
      return HoldWithKey(*Button5, key.name, false);
    case KeyCommand::Pass:
      return PressWithKey(*Button3);
    case KeyCommand::Undo:
      return PressWithKey(*Button6);
    case KeyCommand::Start:
      return PressWithKey(*Button2);
    case KeyCommand::End:
      return PressWithKey(*Button1);
    case KeyCommand::Paste:
      PasteGame();
      return true;
    case KeyCommand::Resume:
      ResumeLastGame();
      return true;
    case KeyCommand::MoveFocus:
    case KeyCommand::MoveCursor:
    case KeyCommand::Copy:
    case KeyCommand::ReviewBack:
    case KeyCommand::ReviewForward:
    case KeyCommand::ReviewStart:
    case KeyCommand::ReviewEnd:
    case KeyCommand::Analyse:
    case KeyCommand::CostlyMove:
    case KeyCommand::Speech:
    case KeyCommand::Counts:
    case KeyCommand::LegalMoves:
    case KeyCommand::LastMove:
    case KeyCommand::HighContrast:
    case KeyCommand::Coordinates:
    case KeyCommand::LastMoveMark:
    case KeyCommand::Help:
    case KeyCommand::ScoreGraph:
    case KeyCommand::Coach:
    case KeyCommand::SayScores:
      break;
  }
  return false;
}

// The keys of speech and of the board's looks, which apply in every state; true for them.
bool TForm1::HeardAnyTime(KeyCommand command) {
  switch (command) {
    case KeyCommand::Speech:
      SwitchSpeech(!speechOn_);
      return true;
    case KeyCommand::Counts:
      SayCounts();
      return true;
    case KeyCommand::LegalMoves:
      SayLegalMoves();
      return true;
    case KeyCommand::LastMove:
      SayLastMove();
      return true;
    case KeyCommand::HighContrast:
      SwitchHighContrast(!look_.highContrast);
      return true;
    case KeyCommand::Coordinates:
      SwitchCoordinates(!look_.coordinates);
      return true;
    case KeyCommand::LastMoveMark:
      SwitchLastMoveMark(!look_.lastMove);
      return true;
    case KeyCommand::Help:
      ShowHelp();
      return true;
    case KeyCommand::ScoreGraph:
      SwitchScoreGraph(!teaching_.graphShown);
      return true;
    case KeyCommand::Coach:
      SwitchCoach(!teaching_.coachOn);
      return true;
    case KeyCommand::SayScores:
      SayScores();
      return true;
    default:
      return false;
  }
}

// The first arrow calls the cursor up where it is; the next ones move it, up to the board's edge.
void TForm1::MoveCursor(int dx, int dy) {
  if (cursorShown_) {
    cursorX_ = std::clamp(cursorX_ + dx, 1, BoardSize);
    cursorY_ = std::clamp(cursorY_ + dy, 1, BoardSize);
  }
  cursorShown_ = true;
  PlaceBoardCursor();
}

// A click on the centre of the cursor's square. The pointer has not moved, so the position it
// last left over the board stays.
void TForm1::PlayCursorSquare() {
  if (!CursorOnBoard()) return;
  const toolkit::TPoint centre = CellCentre(cursorX_, cursorY_);
  Image1->Click(centre.X, centre.Y);
}
