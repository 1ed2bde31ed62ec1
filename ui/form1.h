// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/computer_player.h"
#include "game/game.h"
#include "game/game_analyst.h"
#include "game/opponent.h"
#include "game/record.h"
#include "gameover/result_text.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/keys.h"
#include "toolkit/speech.h"
#include "ui/game_store.h"
#include "ui/key_table.h"
#include "ui/narrator.h"
#include "view/board_painter.h"
#include "view/palette.h"
#include "view/review_marks.h"

// The language the interface speaks: English until the switch, Japanese after it.
enum class Language { English, Japanese };

// The board's looks beside the specified one, each asked for on its own; the high-contrast look
// brings the coordinates and the last move's mark with it.
struct BoardLook {
  bool highContrast = false;
  bool coordinates = false;
  bool lastMove = false;
  bool MarksLastMove() const { return highContrast || lastMove; }
  bool operator==(const BoardLook&) const = default;
};

// The game's one window: the glue between its controls and the game model. Each handler asks
// game::Game, then has view/ paint, sound/ play and gameover/ draw what changed.
class TForm1 : public toolkit::TForm {
 public:
  explicit TForm1(toolkit::Backend& backend);

  // Controls, owned by the window (ui/window_description.cpp lists them).
  toolkit::TImage* Image1 = nullptr;            // the board
  toolkit::TButton* Button1 = nullptr;          // End
  toolkit::TButton* Button2 = nullptr;          // Start
  toolkit::TPanel* Panel1 = nullptr;            // frames the side-to-move disc
  toolkit::TImage* Image3 = nullptr;            // the side-to-move disc
  toolkit::TPanel* Panel2 = nullptr;            // black count
  toolkit::TPanel* Panel3 = nullptr;            // white count
  toolkit::TButton* Button3 = nullptr;          // Pass
  toolkit::TPanel* Panel4 = nullptr;            // the settings panel
  toolkit::TLabel* Label1 = nullptr;            // credit line
  toolkit::TRadioGroup* RadioGroup1 = nullptr;  // who moves first
  toolkit::TRadioGroup* RadioGroup2 = nullptr;  // handicap colour
  toolkit::TRadioGroup* RadioGroup3 = nullptr;  // number of handicap discs
  toolkit::TButton* Button4 = nullptr;          // Japanese
  toolkit::TPanel* Panel5 = nullptr;            // frames the handicap preview
  toolkit::TImage* Image2 = nullptr;            // the handicap preview
  toolkit::TButton* Button5 = nullptr;          // Hint
  toolkit::TButton* Button6 = nullptr;          // Undo
  // The keyboard's square cursor on the board: four bars over Image1 that let the pointer through.
  std::array<toolkit::TPanel*, 4> CursorEdges{};

  // A short message across the foot of the window for a few seconds: what went wrong with a
  // record read or a game kept. Hidden otherwise, and the pointer passes through it.
  toolkit::TPanel* MessageLine = nullptr;

  // The choice of opponent, on the settings panel.
  toolkit::TRadioGroup* OpponentGroup = nullptr;  // a person, or the computer with its colour
  toolkit::TRadioGroup* LevelGroup = nullptr;     // the computer's level, 1 to 5

  // The game: one per window.
  game::Game Game;
  std::int32_t MouseX = 0;
  std::int32_t MouseY = 0;
  std::int32_t CellSize = 0;  // side of a square in pixels; 0 until the first Start
  std::string TextVs;
  std::string TextVictory;
  std::string TextDraw;
  Language InterfaceLanguage = Language::English;
  // The opponent of the game on: taken from the settings at every Start, with the seed that
  // makes the computer's play repeatable.
  OpponentChoice ChosenOpponent;
  // The square the keyboard's cursor is on, and whether an arrow key has called it up yet.
  int CursorX = 4;
  int CursorY = 4;
  bool CursorShown = false;

  // Puts the window back as the constructor left it, keeping its controls and the memory their
  // pictures hold, for programs that play through many windows' lives in one (ui/form1.cpp).
  void Reset();

  // Start-up and the two commands (ui/startup.cpp).
  void FormCreate();
  void Button1Click();  // End
  void Button2Click();  // Start

  // The course of a game (ui/flow.cpp).
  void Action1Execute();  // new game
  void Image1MouseMove(int x, int y);
  void Image1Click();
  void Action3Execute();  // turn check
  void EndGame();
  void Button3Click();      // Pass
  void Button5MouseDown();  // Hint pressed
  void Button5MouseUp();    // Hint released
  void Button6Click();      // Undo
  void FlipFrom(int x, int y, Disc side);

  // The computer opponent (ui/computer_turn.cpp).
  void PreselectOpponent(const OpponentChoice& choice);
  bool ComputerPlays(Disc side) const;
  // While the computer searches or its move waits for its turn; the board, Pass and Hint do
  // nothing meanwhile.
  bool ComputerThinking() const { return Computer->Busy(); }

  // Review of the game and its analysis (ui/review.cpp).
  enum class ReviewStep { Back, Forward, ToStart, ToEnd };
  void StepReview(ReviewStep step);
  bool Reviewing() const { return Game.Reviewed().has_value(); }
  void LeaveReview();
  // Scores every move of the game in the background, unless that is done or under way.
  void AnalyseGame();
  bool Analysing() const { return Analyst->Busy(); }
  // Looks at the next of each side's costliest moves in turn, once the game is over.
  void JumpToCostlyMove();

  // Board painter, status displays, handicap preview and the cursor (ui/board_view.cpp).
  int CellLeft(int column) const;
  int CellTop(int row) const;
  toolkit::TPoint CellCentre(int column, int row) const;  // on the board image
  void SetCanvasColours(toolkit::TImage& image, toolkit::TColor pen, toolkit::TColor brush);
  void DrawCell(int x, int y, DrawKind kind);
  void Action2Execute();  // status refresh
  void RadioGroup2Click();
  void RadioGroup3Click();

  // The keyboard (ui/keyboard.cpp): the window hears every key first; true when it used it.
  bool FormKeyDown(const toolkit::TKey& key);
  bool HeardAnyTime(KeyCommand command);
  void MoveCursor(int dx, int dy);
  void PlayCursorSquare();

  // The cursor's picture: shown on its square while it is called up and the board takes moves.
  void CreateBoardCursor();
  void DescribeBoardCursor();  // the bars as they are made
  void PlaceBoardCursor();
  bool BoardCursorVisible() const;

  // Play-time layout (ui/layout.cpp) and language switch (ui/language.cpp).
  void Action5Execute();
  void FormResize();  // keeps Start, End and the side-to-move disc in the window
  void Button4Click();

  // Speech (ui/speech.cpp): once switched on, what changes is said after every event, through
  // the output OpenSpeech makes at the first switch; without it speech stays silent.
  std::function<std::unique_ptr<toolkit::SpeechOut>()> OpenSpeech;
  bool SpeechOn = false;
  int GamesBegun = 0;  // Starts so far, for the narrator to tell a new game from an Undo
  void SwitchSpeech(bool on);
  void FollowForSpeech();
  void SayCounts(bool interrupts = true);  // both counts and the side to move
  void SayLegalMoves();
  void SayLastMove();

  // The board's looks (ui/board_look.cpp): the board is repainted in the look asked for.
  BoardLook Look;
  std::optional<Square> MarkedMove;  // the square whose disc shows the last move's mark
  void SwitchHighContrast(bool on);
  void SwitchCoordinates(bool on);
  void SwitchLastMoveMark(bool on);
  void RepaintBoardInLook();
  void PaintSquaresInLook(const Grid& board);
  void MarkLastMove();

  // Sound cues (ui/cues.cpp); mode is toolkit::SND_SYNC or toolkit::SND_ASYNC.
  void PlayCue(const char* name, unsigned mode);
  void PlayDiscCue(Disc side);

  // Records (ui/records.cpp): the game copied out, a record pasted or opened and played on from,
  // every game kept in a folder after every turn and the last unfinished one taken up again.
  // Games are kept only once a folder is given.
  void KeepGamesIn(const std::filesystem::path& folder);
  // The game on as a record; nothing before the first Start.
  std::optional<GameRecord> CurrentRecord() const;
  // Starts as Start does, against the opponent given or else the one on the settings, from the
  // record's start and through its turns, ready to play on; kept in the file given, or a new one.
  void TakeUpGame(const GameRecord& record, const std::optional<OpponentChoice>& opponent,
                  const std::optional<std::filesystem::path>& keptIn = std::nullopt);
  // Takes up a record against the computer it names as a player, or the opponent on the settings.
  void PlayOnFrom(const GameRecord& record);
  void CopyGame();   // Ctrl+C
  void PasteGame();  // Ctrl+V
  void OpenGame(const std::filesystem::path& file);
  void ResumeLastGame();

  // The message line (ui/message_line.cpp); a message is also said while speech is on.
  void ShowMessage(const std::string& text);
  // Shows text as soon as the window's thread takes it up; called from any thread.
  void ShowMessageSoon(const std::string& text);
  void HideMessage();
  void CreateMessageLine();
  void DescribeMessageLine();  // hidden, as made
  // The text on the message line, or nothing while it is hidden.
  std::optional<std::string> Message() const;

  // Game-over screen (ui/game_over.cpp).
  void Action4Execute();
  void DrawResultText(toolkit::TCanvas& canvas, toolkit::TColor colour);
  void DrawWreath(toolkit::TCanvas& canvas, int size);
  void DrawFlower(toolkit::TCanvas& canvas, int size);

 private:
  enum class UndoSnapshot { Take, Keep };
  void PlayMove(Square square, UndoSnapshot snapshot);
  void TakeOpponentSettings();
  void LetComputerMove();
  void ComputerMoved(int square);

  void CreateControls();
  void DescribeControls();  // every property the window's description gives
  void ForgetGame();
  view::BoardGeometry Geometry() const;
  void PaintSquares(const Grid& board);
  void PaintBoard(const Grid& board);
  void ShowStatus(const game::Position& position);
  void DrawGameOverPicture();
  void ReviewPly(std::size_t ply);
  void ShowReviewedPosition();
  view::ReviewMarks MarksAt(std::size_t ply) const;
  void PlayInReview(Square square);
  void DrawHandicapPreview();
  gameover::ResultOnBoard Result() const;

  void KeepGame();
  void ReplayTurns(const GameRecord& record);
  void RepaintBoard();
  SpeechLanguage SpokenLanguage() const;
  void Say(const std::string& text, bool interrupts);
  NarratedState StateForSpeech() const;
  std::optional<FocusedChoice> FocusForSpeech() const;
  void ForgetSpeechAndLooks();
  void PaintContrastCell(int x, int y, DrawKind kind);

  std::unique_ptr<ComputerPlayer> Computer;
  std::unique_ptr<GameStore> Store;  // where games are kept, when they are
  bool StoreFailed = false;          // its failure has been told once
  std::string GameDate;              // when the game on began, as records write it
  unsigned MessageCount = 0;         // counts messages, so that an old one's end spares a new one
  Narrator Narrator_;
  std::unique_ptr<toolkit::SpeechOut> SpeechOutput;
  std::unique_ptr<game::GameAnalyst> Analyst;
  std::size_t CostlyMoveTurn = 0;  // how many costly moves the jump key has looked at
};
