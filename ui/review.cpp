// SPDX-License-Identifier: GPL-3.0-or-later
// Review: stepping through the game on the board while the game itself stays where it is, taking
// it back to the position looked at by playing a move there, and the engine's analysis of every
// move shown as marks on the move looked at.
#include <optional>

#include "ui/form1.h"
#include "view/review_marks.h"

// While a game has been started, the review keys look at the moves played; the first step back
// stops the computer's search and lets the board take a move even after the end of the game.
void TForm1::StepReview(game::ReviewStep step) {
  if (const std::optional<std::size_t> target = session_.ReviewTarget(step)) {
    return ReviewPly(*target);
  }
  const bool leaves = step == game::ReviewStep::ToEnd || step == game::ReviewStep::Forward;
  if (leaves && session_.Reviewing()) LeaveReview();
}

void TForm1::ReviewPly(std::size_t ply) {
  session_.Review(ply);
  ShowStateOfPlay();
  PaintWholeBoard();
  ShowStatus(session_.Shown());
}

// Back to the game as it stands: its position, its status, and the game-over picture or the
// computer's turn where the game had them.
void TForm1::LeaveReview() {
  session_.LeaveReview();
  ShowStateOfPlay();
  PaintWholeBoard();
  Action2Execute();
  if (session_.Game().IsOver()) return DrawGameOverPicture();
  LetComputerMove();
}

view::ReviewMarks TForm1::MarksAt(std::size_t ply) const {
  if (ply == 0) return {};
  const game::Game& game = session_.Game();
  const PlayedMove& played = game.Moves()[ply - 1];
  view::ReviewMarks marks{.played = played.square, .best = std::nullopt, .loss = 0};
  if (const auto& analysis = game.Analysis()[ply - 1]) {
    if (analysis->best != played) marks.best = analysis->best.square;
    marks.loss = analysis->loss;
  }
  return marks;
}

// A move in a reviewed position takes the game back to it and goes on from there, as a click in
// that position would have played; the computer's moves stay the computer's.
void TForm1::PlayInReview(Square square) {
  if (!session_.TakeBackToReviewed(square)) return;
  PaintWholeBoard();
  ShowStateOfPlay();
  Action2Execute();
  Action3Execute();
  if (!session_.AcceptMove(square)) return;
  PlayMove(square);
  LetComputerMove();
}

// Scores the moves not yet scored, in the background; each finding shows at once on the move
// looked at, and the game is kept with all of them at the end.
void TForm1::AnalyseGame() {
  session_.Analyse(
      [this](std::size_t ply) {
        if (session_.Game().Reviewed() != ply + 1) return;
        PaintWholeBoard();
        ShowStatus(session_.Shown());
      },
      [this] { KeepGame(); });
}

// After the game, each press looks at the next of the moves that gave discs away: black's
// costliest, white's costliest, black's next, and so on, round again at the end.
void TForm1::JumpToCostlyMove() {
  if (const std::optional<std::size_t> ply = session_.NextCostlyMove()) ReviewPly(*ply + 1);
}
