// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/computer_player.h"
#include "game/record.h"
#include "toolkit/latest_writer.h"
#include "ui/catalogue.h"
#include "ui/game_store.h"

// Keeps the game on in the games folder without ever making the window wait: each Keep hands
// the record to a writer thread, which writes it (GGF text, sync and all) into the game's file.
// The newest record of a game wins over one still waiting, writes never overlap, and what goes
// wrong reaches the window's thread through the poster, told once: a failure to keep the game,
// or its moving to a file of its own because another program rewrote its file.
class GameKeeper {
 public:
  using Tell = std::function<void(const std::string& message)>;
  // The longest a window's close waits for the last turn to reach the disk.
  static constexpr std::chrono::seconds kCloseWait{2};

  GameKeeper(std::filesystem::path folder, ComputerPlayer::Poster post, Tell tell);
  // Waits for the last write, for at most kCloseWait.
  ~GameKeeper();
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  // The next Keep begins a file of its own.
  void BeginNewGame();
  // The next Keep rewrites the file of a game taken up again.
  void ContinueIn(const std::filesystem::path& file);
  // Whether the game on is kept: once a record of it has been handed over, or it was taken up.
  bool KeepsGame() const { return keepsGame_; }
  void Keep(GameRecord record);
  // The language the window is told in, from now on.
  void SpeakIn(SpeechLanguage language) { listener_->language = language; }
  // Waits until every record handed over is written, for at most timeout; false when time ran
  // out first.
  bool Finish(std::chrono::milliseconds timeout);

  std::optional<KeptGame> LastUnfinished() const;

 private:
  struct Writing;
  // What the window is told, and in which language: read and set on the window's thread only.
  struct Listener {
    Tell tell;
    SpeechLanguage language = SpeechLanguage::English;
  };

  std::filesystem::path folder_;
  std::shared_ptr<Listener> listener_;  // what the window is told, while it is there
  std::shared_ptr<Writing> writing_;    // what the writer thread works on
  std::uint64_t game_ = 1;              // counts the games kept; each has a file of its own
  std::optional<std::filesystem::path> keptIn_;  // the file the game on continues in
  bool keepsGame_ = false;
  toolkit::LatestWriter writer_;
};
