// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_keeper.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The writes of the leftovers cleared at the start come before any game's.
constexpr std::uint64_t kClearing = 0;

}  // namespace

// The writer thread's side: the store with the game it writes, and the way back to the window.
struct GameKeeper::Writing {
  Writing(fs::path folder, ComputerPlayer::Poster post, std::weak_ptr<const Listener> listener)
      : store(std::move(folder)), post(std::move(post)), listener(std::move(listener)) {}

  // Writes the record of the given game, taking up that game's file first when it is new here.
  void Write(std::uint64_t ofGame, const std::optional<fs::path>& keptIn,
             const GameRecord& record) {
    if (ofGame != game) {
      game = ofGame;
      keptIn ? store.ContinueIn(*keptIn) : store.BeginNewGame();
    }
    const std::optional<fs::path> before = store.File();
    std::string reason;
    if (!store.Save(record, reason)) {
      if (!failureTold.exchange(true)) Report({N_("This game cannot be kept: {1}"), {reason}});
    } else if (before && store.File() != before && !moveTold.exchange(true)) {
      Report({N_("Another program has rewritten {1}; this game is kept in {2}"),
              {before->filename().string(), store.File()->filename().string()}});
    }
  }

  // Hands the message to the window's thread, unless the window has gone, to be told there in
  // the window's language.
  void Report(CatalogueMessage message) {
    std::lock_guard lock(closing);
    if (closed) return;
    post(
        [listener = listener, message = std::move(message)] {
          if (const auto alive = listener.lock()) {
            alive->tell(Translated(alive->language, message));
          }
        },
        ComputerPlayer::Clock::now());
  }

  GameStore store;
  std::uint64_t game = kClearing;
  ComputerPlayer::Poster post;
  std::weak_ptr<const Listener> listener;  // gone with the keeper
  std::atomic<bool> failureTold{false};
  std::atomic<bool> moveTold{false};
  std::mutex closing;
  bool closed = false;  // once set, nothing more reaches the window
};

GameKeeper::GameKeeper(fs::path folder, ComputerPlayer::Poster post, Tell tell)
    : folder_(folder),
      listener_(std::make_shared<Listener>(Listener{.tell = std::move(tell)})),
      writing_(std::make_shared<Writing>(std::move(folder), std::move(post), listener_)) {
  writer_.Put(kClearing, [writing = writing_] { writing->store.ClearEndedWrites(); });
}

GameKeeper::~GameKeeper() {
  writer_.Finish(kCloseWait);
  std::lock_guard lock(writing_->closing);
  writing_->closed = true;
}

void GameKeeper::BeginNewGame() {
  ++game_;
  keptIn_.reset();
  keepsGame_ = false;
}

void GameKeeper::ContinueIn(const fs::path& file) {
  ++game_;
  keptIn_ = file;
  keepsGame_ = true;
}

void GameKeeper::Keep(GameRecord record) {
  keepsGame_ = true;
  writer_.Put(game_, [writing = writing_, game = game_, keptIn = keptIn_,
                      record = std::move(record)] { writing->Write(game, keptIn, record); });
}

bool GameKeeper::Finish(std::chrono::milliseconds timeout) { return writer_.Finish(timeout); }

std::optional<KeptGame> GameKeeper::LastUnfinished() const {
  return GameStore(folder_).LastUnfinished();
}
