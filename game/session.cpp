// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session.h"

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "game/costly_moves.h"
#include "game/engine_position.h"
#include "game/record_players.h"
#include "game/rules.h"

namespace game {

// Runs a game at the board: it holds the game, the flags that say which input is taken, and two
// engine workers, one that answers with the computer's moves and one that analyses the game.
// AcceptMove has to come before Play, since it takes the point Undo goes back to. CheckTurn offers
// a due pass or closes the input at the end. Work under way is cancelled where the turns it was
// asked about are dropped.
Session::Session(ComputerPlayer::Poster post)
    : post_(post),
      computer_(std::make_unique<ComputerPlayer>(post)),
      analyst_(std::make_unique<GameAnalyst>(std::move(post))) {}

void Session::UseAnalysisPasses(std::vector<AnalysisPass> passes, int threads) {
  analyst_->Cancel();
  // Building a new analyst needs the poster again, which is why post_ is kept.
  analyst_ = std::make_unique<GameAnalyst>(post_, std::move(passes), threads);
}

Session::~Session() = default;

bool Session::ComputerPlays(Disc side) const {
  const OpponentKind opponent = settings_.opponent.opponent;
  return (opponent == OpponentKind::ComputerWhite && side == cvWhite) ||
         (opponent == OpponentKind::ComputerBlack && side == cvBlack);
}

GamePosition Session::Shown() const {
  if (const std::optional<std::size_t> ply = game_.Reviewed()) return game_.PositionAfter(*ply);
  return {.board = game_.Board(), .side = game_.SideToMove()};
}

std::optional<GameRecord> Session::Record() const {
  if (!Begun()) return std::nullopt;
  GameRecord record;
  record.start = game_.Start();
  record.moves = game_.Moves();
  // The trailing empty entries are dropped, so that the analysis ends at the last turn analysed.
  // With findings for turns 1 and 3 of five, three entries are left, the second empty.
  record.analysis = game_.Analysis();
  while (!record.analysis.empty() && !record.analysis.back()) record.analysis.pop_back();
  // Must be set before NamePlayers, which takes a person's name from the source.
  record.source = source_;
  NamePlayers(record, settings_.opponent);
  return record;
}

void Session::Start(const StartSettings& settings) {
  StopWork();
  settings_ = settings;
  source_ = {};
  costlyMoveTurn_ = 0;
  game_.Begin({.board = StartingBoard(settings.handicapColour, settings.handicapCount),
               .firstMover = settings.firstMover});
  // Lets LetComputerMove tell an answer for an earlier game from one for this game.
  ++gamesBegun_;
  boardTakesMoves_ = true;
  hintEnabled_ = true;
  pass_ = {};
  canUndo_ = false;
  hintShown_ = false;  // the new board is painted bare
  game_.ClearPassFlag();
}

// Leaves the settings and the input flags as they are. A Start after it would drop the moves and
// the source taken up here.
void Session::TakeUp(const GameRecord& record) {
  computer_->Cancel();
  source_ = record.source;
  game_.Begin(record.start, record.moves);
  for (std::size_t ply = 0; ply < record.analysis.size(); ++ply) {
    if (record.analysis[ply]) game_.SetAnalysis(ply, *record.analysis[ply]);
  }
}

void Session::PutPosition(const Grid& board, Disc side) { game_.BeginAt(board, side); }

Turn Session::CheckTurn() {
  const Turn turn = game_.CheckTurn();
  // The pass is only offered here; PressPass makes it.
  if (turn == Turn::PassDue) pass_ = {.shown = true, .enabled = true};
  if (turn == Turn::Over) EndGame();
  return turn;
}

// Pass, Hint, Undo and the board take no input until the next Start; none of them is hidden.
void Session::EndGame() {
  pass_.enabled = false;
  hintEnabled_ = false;
  canUndo_ = false;
  boardTakesMoves_ = false;
}

bool Session::AcceptMove(Square square) {
  if (!boardTakesMoves_ || ComputerThinking() || !game_.IsLegal(square)) return false;
  // Taken before the move is played, with the state of the pass button, so that Undo can bring
  // both back. A refused square changes nothing.
  game_.TakeUndoPoint(pass_.shown);
  canUndo_ = true;
  return true;
}

MoveChanges Session::Play(Square square) { return game_.Play(square); }

void Session::PressPass() {
  game_.Pass();
  pass_ = {};
}

UndoChanges Session::Undo() {
  StopWork();
  // Read from the undo point before the game goes back to it.
  const bool offered = game_.Undoable().passOffered;
  pass_ = {.shown = offered, .enabled = offered};
  UndoChanges changes = game_.Undo();
  // One move can be taken back, not two in a row; the next accepted move allows it again.
  canUndo_ = false;
  return changes;
}

std::optional<MoveGrid> Session::ShowHint() {
  if (ComputerThinking()) return std::nullopt;
  hintShown_ = true;
  return game_.MoveMap();
}

// An answer that comes after the game it was asked for has moved on, or that the rules would
// refuse, is not played.
void Session::LetComputerMove(std::function<void(PlayedMove)> answered) {
  const Disc side = game_.SideToMove();
  if (!ComputerPlays(side) || !boardTakesMoves_ || Reviewing() || ComputerThinking()) return;
  // Both are kept with the question. The number of turns alone would miss a new game: an answer
  // asked for at turn 0 of game 1 would fit turn 0 of game 2.
  const std::size_t plies = game_.Moves().size();
  const int begun = gamesBegun_;
  computer_->Think(PositionOf(game_.Board(), side), settings_.opponent.level,
                   settings_.opponent.seed,
                   [this, plies, begun, answered = std::move(answered)](int square) {
                     if (plies != game_.Moves().size() || begun != gamesBegun_) return;
                     // A pass is no square, so it is dealt with before the range test and
                     // SquareOf.
                     if (square == engine::kPass) {
                       if (PassOffered()) answered(PlayedMove::Pass());
                       return;
                     }
                     if (square < 0 || square >= BoardSize * BoardSize) return;
                     const Square move = SquareOf(square);
                     // The move is only handed on; playing it is left to the callback.
                     if (game_.IsLegal(move)) answered(PlayedMove{move});
                   });
}

void Session::StopWork() {
  computer_->Cancel();
  analyst_->Cancel();
}

void Session::Review(std::size_t ply) {
  // On entering review the board is opened even if the game is over, so that a move can be tried
  // from an earlier position. Steps within review leave this alone.
  if (!Reviewing()) {
    computer_->Cancel();
    boardTakesMoves_ = true;
  }
  game_.Review(ply);
}

std::optional<std::size_t> Session::ReviewTarget(ReviewStep step) const {
  const std::size_t plies = game_.Moves().size();
  // Outside review the place is the end of the game: with 10 moves, Back gives 9. In review,
  // Forward from 9 gives 10, and from 10 nothing.
  const std::size_t at = game_.Reviewed().value_or(plies);
  if (step == ReviewStep::ToEnd || (step == ReviewStep::Forward && at == plies)) {
    return std::nullopt;
  }
  if (step == ReviewStep::Forward && !Reviewing()) return std::nullopt;
  std::size_t target = at;
  if (step == ReviewStep::Back && at > 0) target = at - 1;
  if (step == ReviewStep::Forward) target = at + 1;
  if (step == ReviewStep::ToStart) target = 0;
  // Outside review the same ply still counts, so Back in a game without moves gives 0.
  if (Reviewing() && target == at) return std::nullopt;
  return target;
}

void Session::LeaveReview() {
  game_.StopReview();
  // Closes the board that Review opened on a finished game.
  if (game_.IsOver()) boardTakesMoves_ = false;
}

bool Session::TakeBackToReviewed(Square square) {
  // Call this only in review, as the reviewed ply is read below without a test. The square is
  // checked against the position shown but not played here.
  const GamePosition shown = Shown();
  if (!IsPlayable(shown.board, square.x, square.y, shown.side) || ComputerPlays(shown.side)) {
    return false;
  }
  // Findings are stored by ply, so a late one could land on a different move played after the
  // take-back.
  analyst_->Cancel();
  game_.TakeBackTo(*game_.Reviewed());
  game_.StopReview();
  boardTakesMoves_ = true;
  hintEnabled_ = true;
  pass_ = {};
  return true;
}

// Each finding is kept with its move as it comes.
void Session::Analyse(std::function<void(std::size_t ply)> found, std::function<void()> finished,
                      std::function<void(std::size_t pass)> passDone) {
  // With nothing to do, none of the callbacks is called, finished included.
  if (game_.Moves().empty() || FullyAnalysed(game_) || Analysing()) return;
  analyst_->Analyse(
      TurnsOf(game_),
      [this, found = std::move(found)](std::size_t ply, const MoveAnalysis& finding) {
        // Stored first, so that found can already read the finding from the game.
        game_.SetAnalysis(ply, finding);
        found(ply);
      },
      std::move(finished), std::move(passDone));
}

std::optional<std::size_t> Session::NextCostlyMove() {
  if (!game_.IsOver()) return std::nullopt;
  const std::vector<std::size_t> order =
      CostlyMoveOrder(game_.Analysis(), game_.Start().firstMover);
  if (order.empty()) return std::nullopt;
  // Goes round the list: with three costly moves, four calls give entries 0, 1, 2 and 0 again.
  // Start and Forget set it back to the first.
  return order[costlyMoveTurn_++ % order.size()];
}

void Session::Forget() {
  // Has to come first: gamesBegun_ goes back to 0 below, so the next game gets number 1 again and
  // the count could not tell an old answer apart.
  StopWork();
  game_ = {};
  settings_ = {};
  source_ = {};
  gamesBegun_ = 0;
  pass_ = {};
  boardTakesMoves_ = false;
  hintEnabled_ = false;
  canUndo_ = false;
  hintShown_ = false;
  costlyMoveTurn_ = 0;
}

}  // namespace game
