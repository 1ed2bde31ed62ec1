// SPDX-License-Identifier: GPL-3.0-or-later
// Records: the game copied out and records pasted or opened to play on from, every game kept
// in its file after every turn, and the last unfinished one taken up again.
#include <chrono>

#include "game/record_players.h"
#include "ui/form1.h"

void TForm1::KeepGamesIn(const std::filesystem::path& folder) {
  Store = std::make_unique<GameKeeper>(
      folder,
      [&backend = GetBackend()](std::function<void()> task, ComputerPlayer::Clock::time_point at) {
        backend.Post(std::move(task), at);
      },
      [this](const std::string& message) { ShowMessage(message); });
  Store->SpeakIn(SpokenLanguage());
}

bool TForm1::FinishKeeping(std::chrono::milliseconds timeout) {
  return !Store || Store->Finish(timeout);
}

std::optional<GameRecord> TForm1::CurrentRecord() const {
  std::optional<GameRecord> record = session_.Record();
  if (record) record->date = GameDate;
  return record;
}

// Asked for after every turn and written beside the window; a game not begun yet waits for its
// first. A failure is told once and play goes on.
void TForm1::KeepGame() {
  if (!Store || (session_.Game().Moves().empty() && !Store->KeepsGame())) return;
  if (GameDate.empty()) GameDate = GgfDate(std::chrono::system_clock::now());
  Store->Keep(*CurrentRecord());
}

// Start, with the opponent given or the one on the settings, then the record's own start put on
// the board and its turns played there in silence, as the turn check would have them; the board
// is painted once, in its final state, and the turn check then offers Pass or ends the game as
// for any move. The game is kept in the file it came from, or in a new one.
void TForm1::TakeUpGame(const GameRecord& record, const std::optional<OpponentChoice>& opponent,
                        const std::optional<std::filesystem::path>& keptIn) {
  if (opponent) {
    PreselectOpponent({opponent->opponent, opponent->level, session_.Opponent().seed});
  }
  Button2Click();
  HideMessage();
  session_.TakeUp(record);
  GameDate = record.date;
  if (Store && keptIn) Store->ContinueIn(*keptIn);
  PaintWholeBoard();
  Action2Execute();
  Action3Execute();
  LetComputerMove();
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
  TakeUpGame(record, named.opponent == OpponentKind::Person ? std::nullopt : std::optional(named));
  if (record.laterGames > 0) {
    ShowMessage(Filled(Tr(SpokenLanguage(), "The record holds {1} games; this is the first"),
                       {std::to_string(record.laterGames + 1)}));
  }
}

// (TForm1's own Result, the game's outcome, hides the record reader's Result type here.)
void TForm1::PasteGame() {
  ChooseCatalogue(SpokenLanguage());
  const ::Result<GameRecord> record = ReadRecord(GetBackend().ClipboardText());
  if (!record)
    return ShowMessage(Filled(Tr(SpokenLanguage(), "Cannot paste: {1}"), {record.Error()}));
  PlayOnFrom(*record);
}

void TForm1::OpenGame(const std::filesystem::path& file) {
  ChooseCatalogue(SpokenLanguage());
  const ::Result<GameRecord> record = ReadRecordFile(file);
  if (!record)
    return ShowMessage(Filled(Tr(SpokenLanguage(), "Cannot open {1}"), {record.Error()}));
  PlayOnFrom(*record);
}

// The game goes on in its own file, against the opponent it was played against.
void TForm1::ResumeLastGame() {
  const std::optional<KeptGame> kept = Store ? Store->LastUnfinished() : std::optional<KeptGame>();
  if (!kept) return ShowMessage(Tr(SpokenLanguage(), "There is no unfinished game to continue"));
  TakeUpGame(kept->record, OpponentOf(kept->record), kept->file);
}
