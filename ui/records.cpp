// SPDX-License-Identifier: GPL-3.0-or-later
// Records: the game copied out and records pasted or opened to play on from, every game kept
// in its file after every turn, and the last unfinished one taken up again.
#include <chrono>

#include "game/record_players.h"
#include "ui/form1.h"
#include "view/palette.h"

void TForm1::KeepGamesIn(const std::filesystem::path& folder) {
  Store = std::make_unique<GameKeeper>(
      folder,
      [&backend = GetBackend()](std::function<void()> task, ComputerPlayer::Clock::time_point at) {
        backend.Post(std::move(task), at);
      },
      [this](const std::string& message) { ShowMessage(message); });
}

bool TForm1::FinishKeeping(std::chrono::milliseconds timeout) {
  return !Store || Store->Finish(timeout);
}

std::optional<GameRecord> TForm1::CurrentRecord() const {
  if (CellSize == 0) return std::nullopt;
  GameRecord record;
  record.start = Game.Start();
  record.moves = Game.Moves();
  record.analysis = Game.Analysis();
  while (!record.analysis.empty() && !record.analysis.back()) record.analysis.pop_back();
  NamePlayers(record, ChosenOpponent);
  record.date = GameDate;
  return record;
}

// Asked for after every turn and written beside the window; a game not begun yet waits for its
// first. A failure is told once and play goes on.
void TForm1::KeepGame() {
  if (!Store || (Game.Moves().empty() && !Store->KeepsGame())) return;
  if (GameDate.empty()) GameDate = GgfDate(std::chrono::system_clock::now());
  Store->Keep(*CurrentRecord());
}

// Start, with the opponent given or the one on the settings, then the record's own start put on
// the board and its
// turns played there in silence, as the turn check would have them; the board is painted once,
// in its final state, and the turn check then offers Pass or ends the game as for any move. The
// game is kept in the file it came from, or in a new one.
void TForm1::TakeUpGame(const GameRecord& record, const std::optional<OpponentChoice>& opponent,
                        const std::optional<std::filesystem::path>& keptIn) {
  if (opponent) PreselectOpponent({opponent->opponent, opponent->level, ChosenOpponent.seed});
  Button2Click();
  Computer->Cancel();
  HideMessage();
  ReplayTurns(record);
  GameDate = record.date;
  if (Store && keptIn) Store->ContinueIn(*keptIn);
  RepaintBoard();
  Action2Execute();
  Action3Execute();
  PlaceBoardCursor();
  LetComputerMove();
}

void TForm1::ReplayTurns(const GameRecord& record) {
  Game.Begin(record.start);
  for (const PlayedMove& move : record.moves) {
    if (Game.CheckTurn() == game::Turn::Over) break;
    if (move.IsPass()) {
      Game.Pass();
    } else if (Game.IsLegal(*move.square)) {
      Game.Play(*move.square);
    } else {
      break;  // records are checked as they are read, so this stops only a broken one
    }
  }
  for (std::size_t ply = 0; ply < record.analysis.size(); ++ply) {
    if (record.analysis[ply]) Game.SetAnalysis(ply, *record.analysis[ply]);
  }
}

void TForm1::RepaintBoard() {
  SetCanvasColours(*Image1, clBoardGreen, clBoardGreen);
  Image1->Canvas().FillRect({0, 0, Image1->Width(), Image1->Height()});
  const Grid& board = Game.Board();
  ForEachSquare([this, &board](int x, int y) {
    DrawCell(x, y, dkFrame);
    if (board(x, y) != cvEmpty) DrawCell(x, y, KindOf(board(x, y)));
  });
}

void TForm1::CopyGame() {
  if (const std::optional<GameRecord> record = CurrentRecord()) {
    GetBackend().SetClipboardText(CopyText(*record));
  }
}

// A record that names the computer as a player brings it back at its level; any other is
// played on against the opponent on the settings.
void TForm1::PlayOnFrom(const GameRecord& record) {
  const OpponentChoice named = OpponentOf(record);
  if (named.opponent == OpponentKind::Person) return TakeUpGame(record, std::nullopt);
  TakeUpGame(record, named);
}

// (TForm1's own Result, the game's outcome, hides the record reader's Result type here.)
void TForm1::PasteGame() {
  const ::Result<GameRecord> record = ReadRecord(GetBackend().ClipboardText());
  if (!record) return ShowMessage("Cannot paste: " + record.Error());
  PlayOnFrom(*record);
}

void TForm1::OpenGame(const std::filesystem::path& file) {
  const ::Result<GameRecord> record = ReadRecordFile(file);
  if (!record) return ShowMessage("Cannot open " + record.Error());
  PlayOnFrom(*record);
}

// The game goes on in its own file, against the opponent it was played against.
void TForm1::ResumeLastGame() {
  const std::optional<KeptGame> kept = Store ? Store->LastUnfinished() : std::optional<KeptGame>();
  if (!kept) return ShowMessage("There is no unfinished game to continue");
  TakeUpGame(kept->record, OpponentOf(kept->record), kept->file);
}
