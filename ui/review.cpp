// SPDX-License-Identifier: GPL-3.0-or-later
// Review: stepping through the game on the board while the game itself stays where it is, taking
// it back to the position looked at by playing a move there, and the engine's analysis of every
// move shown as marks on the move looked at.
#include <algorithm>
#include <vector>

#include "game/costly_moves.h"
#include "game/engine_position.h"
#include "game/rules.h"
#include "ui/form1.h"
#include "view/review_marks.h"

// While a game has been started, the review keys look at the moves played; the first step back
// stops the computer's search and lets the board take a move even after the end of the game.
void TForm1::StepReview(ReviewStep step) {
  const std::size_t plies = Game.Moves().size();
  const std::size_t at = Game.Reviewed().value_or(plies);
  if (step == ReviewStep::ToEnd || (step == ReviewStep::Forward && at == plies)) {
    if (Reviewing()) LeaveReview();
    return;
  }
  if (step == ReviewStep::Forward && !Reviewing()) return;
  std::size_t target = at;
  if (step == ReviewStep::Back && at > 0) target = at - 1;
  if (step == ReviewStep::Forward) target = at + 1;
  if (step == ReviewStep::ToStart) target = 0;
  if (Reviewing() && target == at) return;
  ReviewPly(target);
}

void TForm1::ReviewPly(std::size_t ply) {
  if (!Reviewing()) {
    Computer->Cancel();
    Image1->SetEnabled(true);
  }
  Game.Review(ply);
  ShowReviewedPosition();
  PlaceBoardCursor();
}

// Back to the game as it stands: its position, its status, and the game-over picture or the
// computer's turn where the game had them.
void TForm1::LeaveReview() {
  Game.StopReview();
  PaintBoard(Game.Board());
  Action2Execute();
  if (Game.IsOver()) {
    Image1->SetEnabled(false);
    PlaceBoardCursor();
    DrawGameOverPicture();
    return;
  }
  LetComputerMove();
}

void TForm1::ShowReviewedPosition() {
  const std::size_t ply = *Game.Reviewed();
  const game::Position shown = Game.PositionAfter(ply);
  PaintBoard(shown.board);
  view::DrawReviewMarks(Image1->Canvas(), Geometry(), MarksAt(ply));
  ShowStatus(shown);
}

view::ReviewMarks TForm1::MarksAt(std::size_t ply) const {
  if (ply == 0) return {};
  const PlayedMove& played = Game.Moves()[ply - 1];
  view::ReviewMarks marks{.played = played.square, .best = std::nullopt, .loss = 0};
  if (const auto& analysis = Game.Analysis()[ply - 1]) {
    if (analysis->loss > 0) marks.best = analysis->best.square;
    marks.loss = analysis->loss;
    marks.exact = analysis->exact;
  }
  return marks;
}

// A move in a reviewed position takes the game back to it and goes on from there, as a click in
// that position would have played; the computer's moves stay the computer's.
void TForm1::PlayInReview(Square square) {
  const std::size_t ply = *Game.Reviewed();
  const game::Position shown = Game.PositionAfter(ply);
  if (!IsPlayable(shown.board, square.x, square.y, shown.side) || ComputerPlays(shown.side)) return;
  Analyst->Cancel();
  Game.TakeBackTo(ply);
  Game.StopReview();
  PaintBoard(Game.Board());
  Image1->SetEnabled(true);
  Button5->SetEnabled(true);
  Button3->SetEnabled(false);
  Button3->Hide();
  Action2Execute();
  Action3Execute();
  PlayMove(square, UndoSnapshot::Take);
  LetComputerMove();
}

// Scores the moves not yet scored, in the background; each finding shows at once on the move
// looked at, and the game is kept with what is found at the end of each pass.
void TForm1::AnalyseGame() {
  const auto& analysis = Game.Analysis();
  const bool scored = std::ranges::all_of(analysis, [](const auto& a) { return a.has_value(); });
  if (Game.Moves().empty() || scored || Analysing()) return;
  Analyst->Analyse(
      game::TurnsOf(Game),
      [this](std::size_t ply, const MoveAnalysis& found) {
        Game.SetAnalysis(ply, found);
        if (Game.Reviewed() == ply + 1) ShowReviewedPosition();
      },
      {}, [this](std::size_t) { KeepGame(); });
}

// After the game, each press looks at the next of the moves that gave discs away: black's
// costliest, white's costliest, black's next, and so on, round again at the end.
void TForm1::JumpToCostlyMove() {
  if (!Game.IsOver()) return;
  const std::vector<std::size_t> order =
      game::CostlyMoveOrder(Game.Analysis(), Game.Start().firstMover);
  if (order.empty()) return;
  ReviewPly(order[CostlyMoveTurn++ % order.size()] + 1);
}
