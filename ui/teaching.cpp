// SPDX-License-Identifier: GPL-3.0-or-later
// Teaching: the help over the board, the score graph, the coach's scores of the legal moves and
// the review line. Each is off until asked for, so the game looks and sounds as it always does;
// once on, each follows the position shown after every event.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/engine_position.h"
#include "game/review_facts.h"
#include "ui/form1.h"
#include "ui/key_list.h"
#include "ui/review_text.h"
#include "view/coach_marks.h"
#include "view/help_overlay.h"
#include "view/score_graph.h"

namespace {

// What the marks on the board mean, after the keys.
struct MarkLine {
  const char* mark;
  const char* means;
};
// clang-format off
constexpr MarkLine kMarkLines[] = {
    {N_("red dot"),      N_("review: the move shown, as it was played")},
    {N_("-n on white"),  N_("review: the discs that move gave away against the best, solved exactly")},
    {N_("≈-n on white"), N_("the same, estimated by the search")},
    {N_("yellow ring"),  N_("review: where the best move was; dashed when estimated")},
    {N_("+n on black"),  N_("coach: the final margin a move leads to, solved exactly")},
    {N_("≈+n on white"), N_("coach: the same, estimated")},
};
// clang-format on

std::vector<view::HelpLine> HelpLines(SpeechLanguage language) {
  std::vector<view::HelpLine> lines{{"", Tr(language, "Keys")}};
  for (const KeyListEntry& entry : KeyList())
    lines.push_back({entry.keys, Tr(language, entry.does.data())});  // the table's literals
  lines.push_back({"", Tr(language, "Marks")});
  for (const MarkLine& line : kMarkLines)
    lines.push_back({Tr(language, line.mark), Tr(language, line.means)});
  return lines;
}

bool HasMoves(const game::GamePosition& position) {
  bool any = false;
  ForEachSquare(
      [&](int x, int y) { any = any || IsPlayable(position.board, x, y, position.side); });
  return any;
}

}  // namespace

void TForm1::ShowHelp() {
  if (!session_.Begun()) return;
  teaching_.helpShown = true;
  PaintWholeBoard();
}

// The board as it is shown, with the game-over picture where the game has it.
void TForm1::RepaintBoardAsShown() {
  PaintWholeBoard();
  if (session_.Game().IsOver() && !session_.Reviewing()) DrawGameOverPicture();
}

void TForm1::HideHelp() {
  teaching_.helpShown = false;
  RepaintBoardAsShown();
}

void TForm1::SwitchScoreGraph(bool on) {
  if (!session_.Begun()) return;
  teaching_.graphShown = on;
  RepaintBoardAsShown();
  if (on && speechOn_) {
    const std::size_t ply = session_.Game().Reviewed().value_or(session_.Game().Moves().size());
    const auto curve = game::ScoreCurve(session_.Game());
    Say(ExpectedResultText(SpokenLanguage(), ply, ply > 0 ? curve[ply - 1] : std::nullopt), true);
  }
}

void TForm1::SwitchCoach(bool on) {
  if (!session_.Begun()) return;
  teaching_.coachOn = on;
  teaching_.coached.reset();
  teaching_.advice = {};
  coach_->Cancel();
  FollowCoach();
  RepaintBoardAsShown();
}

void TForm1::SayScores() {
  if (!session_.Begun()) return;
  if (!teaching_.coachOn) SwitchCoach(true);
  Say(ScoresText(SpokenLanguage(), teaching_.advice.moves), true);
}

// The graph lies over the lower rows of the board, inside its margins and clear of the line at
// the foot of the window.
toolkit::TRect TForm1::GraphArea() const {
  const int width = Image1->Width(), height = Image1->Height();
  const int bottom = BoardMargin + BoardSize * cellSize_ - cellSize_ / 10;
  return {BoardMargin, bottom - height / 3, width - BoardMargin, bottom};
}

// Drawn over the board after everything else: the coach's labels, the graph, the help on top.
void TForm1::PaintTeaching() {
  toolkit::TCanvas& canvas = Image1->Canvas();
  if (teaching_.coachOn && teaching_.coached == session_.Shown()) {
    std::vector<view::CoachMark> marks;
    for (const game::CoachedMove& move : teaching_.advice.moves) {
      if (move.move.square) marks.push_back({*move.move.square, move.score, move.exact});
    }
    view::DrawCoachMarks(canvas, Geometry(), marks);
  }
  if (teaching_.graphShown) {
    view::DrawScoreGraph(
        canvas, GraphArea(),
        {.points = game::ScoreCurve(session_.Game()),
         .reviewed = session_.Game().Reviewed().value_or(session_.Game().Moves().size())});
  }
  if (teaching_.helpShown) {
    const std::vector<view::HelpLine> lines = HelpLines(SpokenLanguage());
    view::DrawHelp(canvas, {0, 0, Image1->Width(), Image1->Height()}, lines);
  }
}

// A click while the help is shown puts it away; a click on the graph reviews the move there.
bool TForm1::TeachingTakesClick(int x, int y) {
  if (teaching_.helpShown) {
    HideHelp();
    return true;
  }
  if (!teaching_.graphShown || !GraphArea().Contains(x, y)) return false;
  const std::size_t moves = session_.Game().Moves().size();
  if (const auto ply = view::PlyAtGraph(GraphArea(), moves, x)) {
    if (*ply == moves && session_.Reviewing()) {
      LeaveReview();
    } else if (*ply < moves || session_.Reviewing()) {
      ReviewPly(*ply);
    }
  }
  return true;
}

void TForm1::FollowForTeaching() {
  FollowAnalysisLines();
  FollowCoach();
}

void TForm1::FollowAnalysisLines() {
  FollowReviewLine();
  FollowResultLine();
}

// After the game, while its result is on show, the foot of the window says how far the analysis
// has got and which keys look at it.
void TForm1::FollowResultLine() {
  const bool wanted = session_.Game().IsOver() && !session_.Reviewing() && !MessageShown;
  if (!wanted) {
    if (teaching_.resultLine && !MessageShown && !teaching_.reviewLine) HideMessage();
    teaching_.resultLine.reset();
    return;
  }
  teaching_.resultLine = ResultLineText(SpokenLanguage(), AnalysisShown());
  ShowFootLine(*teaching_.resultLine, FootLine::BelowDiscs);
}

// How far the game's analysis has got, while it runs.
std::optional<game::AnalysisProgress> TForm1::AnalysisShown() const {
  if (!session_.Analysing()) return std::nullopt;
  return session_.AnalysisProgressMade();
}

// While a position is reviewed its line stands at the foot of the window, and each new position
// looked at is said; a message of the window's own takes the line's place for its few seconds.
void TForm1::FollowReviewLine() {
  const std::optional<std::size_t> ply = session_.Game().Reviewed();
  if (!ply) {
    if (teaching_.reviewLine && !MessageShown) HideMessage();
    teaching_.reviewLine.reset();
    teaching_.spokenPly.reset();
    return;
  }
  const std::optional<game::ReviewedMove> move = game::ReviewedMoveAt(session_.Game(), *ply);
  const std::string_view opening = game::OpeningAt(session_.Game(), *ply).value_or("");
  teaching_.reviewLine.reset();
  if (!MessageShown) {
    const bool advised = teaching_.coached == session_.Shown();
    const ReviewLineExtras extras{
        .bestLine = advised ? std::span(teaching_.advice.line) : std::span<const PlayedMove>{},
        .analysing = AnalysisShown()};
    teaching_.reviewLine = ReviewLineText(SpokenLanguage(), move, opening, extras);
    ShowFootLine(*teaching_.reviewLine, FootLine::BelowDiscs);
  }
  if (speechOn_ && teaching_.spokenPly != ply) {
    Say(ReviewSpeechText(SpokenLanguage(), move, opening), true);
  }
  teaching_.spokenPly = ply;
}

// The coach works on the position shown whenever it changes while it is on, but not on the
// computer's turn in the game itself, and on every position reviewed for the review line's best
// line; its advice repaints the board as each pass arrives where its labels are on show.
void TForm1::FollowCoach() {
  const game::GamePosition shown = session_.Shown();
  const bool computersTurn = !session_.Reviewing() && session_.ComputerPlays(shown.side);
  const bool wanted =
      ((teaching_.coachOn && !computersTurn) || session_.Reviewing()) && HasMoves(shown);
  if (wanted && teaching_.coached == shown) return;
  if (!wanted && !teaching_.coached) return;
  // The labels of the position left behind lie on squares a move need not repaint.
  const bool labelsDrawn = teaching_.coachOn && !teaching_.advice.moves.empty();
  coach_->Cancel();
  teaching_.coached.reset();
  teaching_.advice = {};
  if (labelsDrawn) RepaintBoardAsShown();
  if (!wanted) return;
  teaching_.coached = shown;
  coach_->Advise(PositionOf(shown.board, shown.side), [this](const game::Advice& advice) {
    teaching_.advice = advice;
    if (teaching_.coached != session_.Shown()) return;
    if (teaching_.coachOn) PaintWholeBoard();
    if (advice.final) FollowReviewLine();
  });
}
