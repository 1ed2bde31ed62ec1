// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/coach.h"
#include "game/opponent.h"
#include "game/record.h"
#include "game/session.h"
#include "gameover/result_text.h"
#include "toolkit/canvas.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/keys.h"
#include "toolkit/speech.h"
#include "ui/game_keeper.h"
#include "ui/key_table.h"
#include "ui/narrator.h"
#include "ui/preferences.h"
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

// The game's one window: the glue between its controls and the game session. Each handler tells
// game::Session what happened, then has view/ paint, sound/ play and gameover/ draw what changed;
// the controls are set from the session's answers, never read to learn the state of play.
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

  // The game in the window, and what it was started with; tests set positions up through it.
  const game::Session& Session() const { return session_; }
  game::Session& Session() { return session_; }

  // What only the window knows, as it stands.
  std::int32_t MouseX() const { return mouseX_; }
  std::int32_t MouseY() const { return mouseY_; }
  std::int32_t CellSize() const { return cellSize_; }
  const std::string& TextVs() const { return textVs_; }
  const std::string& TextVictory() const { return textVictory_; }
  const std::string& TextDraw() const { return textDraw_; }
  int CursorX() const { return cursorX_; }
  int CursorY() const { return cursorY_; }
  bool CursorShown() const { return cursorShown_; }
  bool SpeechOn() const { return speechOn_; }
  bool SoundOn() const { return soundOn_; }
  const BoardLook& Look() const { return look_; }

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
  void Image1Click(int x, int y);  // at (x, y) on the board image
  void Action3Execute();           // turn check
  void EndGame();
  void Button3Click();      // Pass
  void Button5MouseDown();  // Hint pressed
  void Button5MouseUp();    // Hint released
  void Button6Click();      // Undo
  void FlipFrom(int x, int y, Disc side);
  // The board picture afresh, over whatever was drawn on it: the position shown, in the look
  // asked for, with the review's marks and Hint's where they are on show.
  void PaintWholeBoard();

  // Every control that shows the state of play, set from the session (ui/state_of_play.cpp).
  void ShowStateOfPlay();

  // The computer opponent (ui/computer_turn.cpp).
  void PreselectOpponent(const OpponentChoice& choice);

  // Review of the game and its analysis (ui/review.cpp).
  void StepReview(game::ReviewStep step);
  void LeaveReview();
  // Scores every move of the game in the background, unless that is done or under way.
  void AnalyseGame();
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
  void HideBoardCursor();  // put away until the next arrow key
  bool BoardCursorVisible() const;

  // Play-time layout (ui/layout.cpp) and language switch (ui/language.cpp).
  void Action5Execute();
  void FormResize();  // keeps Start, End and the side-to-move disc in the window
  void Button4Click();

  // Speech (ui/speech.cpp): once switched on, what changes is said after every event, through
  // the output open makes at the first switch; without one speech stays silent.
  void OpenSpeechWith(std::function<std::unique_ptr<toolkit::SpeechOut>()> open);
  void SwitchSpeech(bool on);
  void FollowForSpeech();
  void SayCounts(bool interrupts = true);  // both counts and the side to move
  void SayLegalMoves();
  void SayLastMove();

  // The board's looks (ui/board_look.cpp): the board is repainted in the look asked for.
  void SwitchHighContrast(bool on);
  void SwitchCoordinates(bool on);
  void SwitchLastMoveMark(bool on);
  void RepaintBoardInLook();
  void MarkLastMove();

  // Sound cues (ui/cues.cpp); mode is toolkit::SND_SYNC or toolkit::SND_ASYNC. With sound off
  // every cue is left out: End then closes at once.
  void SwitchSound(bool on);
  void PlayCue(const char* name, unsigned mode);
  void PlayDiscCue(Disc side);

  // Records (ui/records.cpp): the game copied out, a record pasted or opened and played on from,
  // every game kept in a folder after every turn and the last unfinished one taken up again.
  // Games are kept only once a folder is given.
  void KeepGamesIn(const std::filesystem::path& folder);
  // Waits until every turn asked to be kept is written, for at most timeout; false when time
  // ran out first. Closing the window waits so too.
  bool FinishKeeping(std::chrono::milliseconds timeout);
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

  // Preferences (ui/preferences_glue.cpp): read from the store at start and applied as if
  // chosen in the window, and kept there whenever they change once start-up is done.
  void UsePreferences(std::unique_ptr<PreferencesStore> store);
  void KeepPreferencesFromNow();
  void ApplyPreferences(const Preferences& preferences);
  // As a press on Japanese does, in silence, while the button is there: for a Japanese desktop.
  void StartInJapanese();
  Preferences ChosenPreferences() const;

  // The message line (ui/message_line.cpp); a message is also said while speech is on.
  void ShowMessage(const std::string& text);
  // Shows text as soon as the window's thread takes it up; called from any thread.
  void ShowMessageSoon(const std::string& text);
  // The same, translated on the window's thread into the language it speaks then.
  void ShowMessageSoon(CatalogueMessage message);
  void HideMessage();
  void CreateMessageLine();
  void DescribeMessageLine();  // hidden, as made
  // The text on the message line, or nothing while it is hidden.
  std::optional<std::string> Message() const;

  // Teaching (ui/teaching.cpp): the help over the board, the score graph, the coach's scores of
  // the legal moves and the review line at the foot of the window, each followed after every
  // event; all off until asked for.
  void ShowHelp();
  void HideHelp();
  void SwitchScoreGraph(bool on);
  void SwitchCoach(bool on);
  void SayScores();
  void FollowForTeaching();
  bool Coaching() const { return coach_->Busy(); }
  game::Coach& TeachingCoach() { return *coach_; }
  // What the window shows of the analysis beside the specified game, as the player asked.
  struct Teaching {
    bool helpShown = false;
    bool graphShown = false;
    bool coachOn = false;
    std::optional<game::GamePosition> coached;  // the position the coach's advice is for
    game::Advice advice;
    std::optional<std::size_t> spokenPly;   // the reviewed ply last said
    std::optional<std::string> reviewLine;  // on show at the foot of the window
    std::optional<std::string> resultLine;  // on show below the result after the game
  };

  const Teaching& TeachingShown() const { return teaching_; }

  // Game-over screen (ui/game_over.cpp).
  void Action4Execute();
  void DrawResultText(toolkit::TCanvas& canvas, toolkit::TColor colour);
  void DrawWreath(toolkit::TCanvas& canvas, int size);
  void DrawFlower(toolkit::TCanvas& canvas, int size);

 private:
  void PlayMove(Square square);
  game::StartSettings SettingsOnPanel() const;
  void LetComputerMove();
  void ComputerMoved(const PlayedMove& move);

  void CreateControls();
  void DescribeControls();  // every property the window's description gives
  void ForgetGame();
  view::BoardGeometry Geometry() const;
  void PaintSquares(const Grid& board);
  void PaintSquaresInLook(const Grid& board);
  void PaintHintMarks(const MoveGrid& moves, DrawKind kind);
  void ShowStatus(const game::GamePosition& position);
  void DrawGameOverPicture();
  void ReviewPly(std::size_t ply);
  view::ReviewMarks MarksAt(std::size_t ply) const;
  void PlayInReview(Square square);
  void DrawHandicapPreview();
  gameover::ResultOnBoard Result() const;

  void KeepGame();
  SpeechLanguage SpokenLanguage() const;
  void Say(const std::string& text, bool interrupts);
  NarratedState StateForSpeech() const;
  std::optional<FocusedChoice> FocusForSpeech() const;
  void ForgetSpeechSoundAndLooks();
  void PaintContrastCell(int x, int y, DrawKind kind);
  void PaintTeaching();
  void RepaintBoardAsShown();
  bool TeachingTakesClick(int x, int y);
  toolkit::TRect GraphArea() const;
  void FollowReviewLine();
  void FollowCoach();
  void FollowResultLine();
  void FollowAnalysisLines();
  std::optional<game::AnalysisProgress> AnalysisShown() const;
  enum class FootLine { Message, BelowDiscs };
  void ShowFootLine(const std::string& text, FootLine line);

  game::Session session_;
  std::int32_t mouseX_ = 0;  // the last pointer position over the board image
  std::int32_t mouseY_ = 0;
  std::int32_t cellSize_ = 0;  // side of a square in pixels; 0 until the first Start
  // The interface's language and its words: the result words and the colour names.
  Language interfaceLanguage_ = Language::English;
  std::string textVs_;
  std::string textVictory_;
  std::string textDraw_;
  std::string textBlack_;
  std::string textWhite_;
  // The square the keyboard's cursor is on, and whether an arrow key has called it up yet.
  int cursorX_ = 4;
  int cursorY_ = 4;
  bool cursorShown_ = false;
  BoardLook look_;
  std::optional<Square> markedMove_;  // the square whose disc shows the last move's mark
  std::function<std::unique_ptr<toolkit::SpeechOut>()> openSpeech_;
  bool speechOn_ = false;
  bool soundOn_ = true;
  std::unique_ptr<PreferencesStore> preferencesKept_;
  Teaching teaching_;
  std::unique_ptr<game::Coach> coach_;
  std::unique_ptr<GameKeeper> Store;  // where games are kept, when they are
  std::string GameDate;               // when the game on began, as records write it
  unsigned MessageCount = 0;          // counts messages, so that an old one's end spares a new one
  std::optional<std::string> MessageShown;
  Narrator Narrator_;
  std::unique_ptr<toolkit::SpeechOut> SpeechOutput;
};
