// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/board.h"
#include "game/computer_player.h"
#include "game/game.h"
#include "game/game_analyst.h"
#include "game/moves.h"
#include "game/opponent.h"
#include "game/record.h"

namespace game {

// What a game is set up from, as the settings panel gives it at Start.
struct StartSettings {
  Disc firstMover = cvBlack;
  Disc handicapColour = cvBlack;
  int handicapCount = 0;
  OpponentChoice opponent;
};

// The Pass button as the flow leaves it: on show, and taking presses.
struct PassButton {
  bool shown = false;
  bool enabled = false;
};

// A step of the review through the game's moves.
enum class ReviewStep { Back, Forward, ToStart, ToEnd };

// What a game in the window is: the game with its history, the settings it was started with,
// the computer's turns and the analysis, and the state of the controls that play it (the Pass
// button, whether the board, Hint and Undo take input). It knows no window, picture or clock:
// each event returns what changed, for the window to show, and the window sets its controls
// from what the session answers.
class Session {
 public:
  // Both the computer and the analyst hand their answers to the window's thread through post.
  explicit Session(ComputerPlayer::Poster post);
  // The passes the analysis of a game runs instead of the standard ones, on so many threads,
  // for programs that drive many windows and need not wait for the strongest search.
  void UseAnalysisPasses(std::vector<AnalysisPass> passes, int threads = AnalysisThreads());
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The state of play.
  const game::Game& Game() const { return game_; }
  const StartSettings& Settings() const { return settings_; }
  const OpponentChoice& Opponent() const { return settings_.opponent; }
  bool Begun() const { return gamesBegun_ > 0; }
  int GamesBegun() const { return gamesBegun_; }
  PassButton Pass() const { return pass_; }
  bool PassOffered() const { return pass_.shown && pass_.enabled; }
  bool BoardTakesMoves() const { return boardTakesMoves_; }
  bool HintEnabled() const { return hintEnabled_; }
  bool CanUndo() const { return canUndo_; }
  // Hint's marks are on the board: from a press on Hint that marked the moves to its release.
  bool HintShown() const { return hintShown_; }
  bool ComputerPlays(Disc side) const;
  // While the computer searches or its move waits for its turn; the board, Pass and Hint do
  // nothing meanwhile.
  bool ComputerThinking() const { return computer_->Busy(); }
  bool Reviewing() const { return game_.Reviewed().has_value(); }
  bool Analysing() const { return analyst_->Busy(); }
  AnalysisProgress AnalysisProgressMade() const { return analyst_->Progress(); }
  // The position on the board: the one looked at in review, or the game's own.
  GamePosition Shown() const;
  // The game as a record, with the computer named as the player it is; nothing before the
  // first Start.
  std::optional<GameRecord> Record() const;

  // Start: the computer and the analysis are given up and a new game is set up from the
  // settings; the board takes moves, Hint is enabled, Pass hidden and Undo disabled.
  void Start(const StartSettings& settings);
  // The opponent chosen before Start, as the command line gives it, with the computer's seed.
  void ChooseOpponent(const OpponentChoice& choice) { settings_.opponent = choice; }
  // The seed that makes the computer's play repeatable, from the next search on.
  void SeedComputer(std::uint64_t seed) { settings_.opponent.seed = seed; }
  // The record's start and turns, replayed in silence as the turn check would have them, with
  // what the analysis found for them.
  void TakeUp(const GameRecord& record);
  // Puts a position on the board with no moves behind it, as a game begun there would have it.
  void PutPosition(const Grid& board, Disc side);
  // Replaces the undo point, for programs that check what a wrong one looks like.
  void PlantUndoPoint(const UndoPoint& point) { game_.SetUndoPoint(point); }
  // The turn check: the legal moves are mapped, and Pass is offered or the game ends.
  Turn CheckTurn();

  // A person's move of the side to move, when the board takes it: the undo point is taken and
  // Undo enabled, for the move to be played. False when the move is refused.
  bool AcceptMove(Square square);
  // Plays a move of the side to move: one accepted, or the computer's, which shares the undo
  // point of the move it answers.
  MoveChanges Play(Square square);
  // The side to move passes; Pass is put away.
  void PressPass();
  // Back to the undo point, with the Pass button of that moment; Undo is disabled.
  UndoChanges Undo();
  // Hint pressed and released: the moves to mark, or nothing while the computer thinks.
  std::optional<MoveGrid> ShowHint();
  void HideHint() { hintShown_ = false; }

  // Asks the computer for a move when it plays the side to move, the game is on and not under
  // review; its answer reaches answered on the window's thread unless it has gone stale.
  void LetComputerMove(std::function<void(PlayedMove)> answered);
  // Gives up the computer's search and the analysis.
  void StopWork();

  // Review: the ply looked at (the computer's search given up at the first step, and the board
  // taking moves even after the game's end), and back to the game itself.
  void Review(std::size_t ply);
  // The ply a step goes to, or nothing when it leaves the review or does nothing.
  std::optional<std::size_t> ReviewTarget(ReviewStep step) const;
  void LeaveReview();
  // A move in the position looked at, when it is a person's: the game is taken back to it and
  // goes on from there. False when the move is refused.
  bool TakeBackToReviewed(Square square);
  // Scores the moves not yet scored in the background, unless that is done or under way;
  // found is told each ply scored or scored better, passDone the end of each pass, finished the
  // end of the last.
  void Analyse(std::function<void(std::size_t ply)> found, std::function<void()> finished,
               std::function<void(std::size_t pass)> passDone = {});
  // The next of the costliest moves to look at after the game: black's, white's, black's next…
  std::optional<std::size_t> NextCostlyMove();

  // Back to the state before any Start.
  void Forget();

 private:
  ComputerPlayer::Poster post_;
  game::Game game_;
  StartSettings settings_;
  RecordSource source_;  // the tags of the record the game was taken up from
  int gamesBegun_ = 0;
  PassButton pass_;
  bool boardTakesMoves_ = false;
  bool hintEnabled_ = false;
  bool canUndo_ = false;
  bool hintShown_ = false;
  std::size_t costlyMoveTurn_ = 0;  // how many costly moves have been looked at
  std::unique_ptr<ComputerPlayer> computer_;
  std::unique_ptr<GameAnalyst> analyst_;

  void EndGame();
};

}  // namespace game
