// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/speechd/speech_dispatcher.h"

#include <libspeechd.h>
#include <pthread.h>

#include <cctype>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace toolkit {

namespace {

constexpr std::size_t kMostWaiting = 32;  // utterances queued behind a slow service; older go

struct Request {
  enum class Kind { Say, Cancel };
  Kind kind = Kind::Say;
  std::string text;
  std::string language;
};

// What the window's thread, the speaking thread and the connecting thread share. It lives as
// long as the last of them: a service that never answers keeps a thread waiting for good.
struct Shared {
  explicit Shared(SpeechDispatcherOptions options) : options(std::move(options)) {}

  const SpeechDispatcherOptions options;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Request> waiting;
  bool off = false;       // speech has been given up: nothing more is queued
  bool quitting = false;  // the output has gone: hand over what waits, then close
  bool speakerDone = false;
  // The connecting thread's answer, and whether anyone still waits for it.
  bool connectAnswered = false;
  SPDConnection* connection = nullptr;
  std::string connectError;
  bool abandoned = false;

  // Gives speech up and says why, unless the output has gone and nobody listens. Called with
  // the mutex held.
  void GiveUp(const std::string& why) {
    off = true;
    waiting.clear();
    if (quitting) return;
    if (options.reportOff) {
      options.reportOff(why);
    } else {
      std::fprintf(stderr, "speech is off: %s\n", why.c_str());
    }
  }
};

// A service that has gone makes a write on its socket raise SIGPIPE, which would end the
// program: on the threads that talk to it the signal is held back and the write just fails.
void HoldBackBrokenPipes() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

// On a thread of its own: a service that accepts the connection and never answers holds
// spd_open2 for ever. Autospawn stays off, so no service is ever started from here.
void Connect(const std::shared_ptr<Shared>& shared) {
  HoldBackBrokenPipes();
  char* error = nullptr;
  SPDConnection* connection = spd_open2(shared->options.clientName.c_str(), "main", nullptr,
                                        SPD_MODE_SINGLE, nullptr, /*autospawn=*/0, &error);
  std::string why = error ? error : "the speech service could not be reached";
  std::free(error);
  while (!why.empty() && std::isspace(static_cast<unsigned char>(why.back()))) why.pop_back();
  std::unique_lock lock(shared->mutex);
  if (shared->abandoned) {
    lock.unlock();
    if (connection) spd_close(connection);
    return;
  }
  shared->connectAnswered = true;
  shared->connection = connection;
  shared->connectError = why;
  shared->changed.notify_all();
}

class Speaker {
 public:
  explicit Speaker(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void Run() {
    HoldBackBrokenPipes();
    if (SPDConnection* connection = AwaitConnection()) {
      SpeakUntilQuit(connection);
      spd_close(connection);
    }
    std::lock_guard lock(shared_->mutex);
    shared_->speakerDone = true;
    shared_->changed.notify_all();
  }

 private:
  SPDConnection* AwaitConnection() {
    std::thread([shared = shared_] { Connect(shared); }).detach();
    std::unique_lock lock(shared_->mutex);
    const bool answered = shared_->changed.wait_for(lock, shared_->options.connectLimit,
                                                    [this] { return shared_->connectAnswered; });
    if (!answered) {
      shared_->abandoned = true;
      shared_->GiveUp("the speech service did not answer within " +
                      std::to_string(shared_->options.connectLimit.count()) + " ms");
      return nullptr;
    }
    if (!shared_->connection) shared_->GiveUp(shared_->connectError);
    return shared_->connection;
  }

  void SpeakUntilQuit(SPDConnection* connection) {
    for (;;) {
      std::unique_lock lock(shared_->mutex);
      shared_->changed.wait(lock,
                            [this] { return shared_->quitting || !shared_->waiting.empty(); });
      if (shared_->waiting.empty()) return;
      const Request request = std::move(shared_->waiting.front());
      shared_->waiting.pop_front();
      lock.unlock();
      if (!Perform(connection, request)) {
        lock.lock();
        shared_->GiveUp("the speech service stopped taking messages");
        return;
      }
    }
  }

  bool Perform(SPDConnection* connection, const Request& request) {
    if (request.kind == Request::Kind::Cancel) return spd_cancel(connection) == 0;
    if (request.language != language_) {
      if (spd_set_language(connection, request.language.c_str()) != 0) return false;
      language_ = request.language;
    }
    return spd_say(connection, SPD_TEXT, request.text.c_str()) >= 0;
  }

  std::shared_ptr<Shared> shared_;
  std::string language_;  // the service's language for this connection, once set
};

class SpeechDispatcher : public SpeechOut {
 public:
  explicit SpeechDispatcher(SpeechDispatcherOptions options)
      : shared_(std::make_shared<Shared>(std::move(options))),
        speaker_([shared = shared_] { Speaker(shared).Run(); }) {}

  // Hands over what still waits, for as long as the close limit allows; a speaking thread held
  // by a silent service is left behind with what it shares.
  ~SpeechDispatcher() override {
    std::unique_lock lock(shared_->mutex);
    shared_->quitting = true;
    shared_->changed.notify_all();
    const bool done = shared_->changed.wait_for(lock, shared_->options.closeLimit,
                                                [this] { return shared_->speakerDone; });
    lock.unlock();
    if (done) {
      speaker_.join();
    } else {
      speaker_.detach();
    }
  }

  void Say(std::string_view text, std::string_view language) override {
    Queue({Request::Kind::Say, std::string(text), std::string(language)});
  }

  void Cancel() override {
    std::lock_guard lock(shared_->mutex);
    shared_->waiting.clear();
    QueueLocked({Request::Kind::Cancel, {}, {}});
  }

 private:
  void Queue(Request request) {
    std::lock_guard lock(shared_->mutex);
    QueueLocked(std::move(request));
  }

  void QueueLocked(Request request) {
    if (shared_->off) return;
    if (shared_->waiting.size() >= kMostWaiting) shared_->waiting.pop_front();
    shared_->waiting.push_back(std::move(request));
    shared_->changed.notify_all();
  }

  std::shared_ptr<Shared> shared_;
  std::thread speaker_;
};

}  // namespace

std::unique_ptr<SpeechOut> OpenSpeechDispatcher(SpeechDispatcherOptions options) {
  return std::make_unique<SpeechDispatcher>(std::move(options));
}

}  // namespace toolkit
