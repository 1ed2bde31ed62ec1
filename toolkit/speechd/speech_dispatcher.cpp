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
#include <optional>
#include <string>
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
  // Since when a request is being handed to the service, while one is; and whether the service
  // has been found held up over it, when nothing is queued either.
  std::optional<std::chrono::steady_clock::time_point> handingSince;
  bool heldUp = false;
  // The connecting thread's answer, and whether anyone still waits for it.
  bool connectAnswered = false;
  SPDConnection* connection = nullptr;
  std::string connectError;
  bool abandoned = false;

  // Gives speech up and says why. Called with the mutex held, as the two below.
  void GiveUp(const std::string& why) {
    off = true;
    waiting.clear();
    Tell(options.reportOff, "off", why);
  }

  void HoldUp() {
    heldUp = true;
    waiting.clear();
    Tell(options.reportHeldUp, "held up",
         "the speech service has not answered for " + std::to_string(options.answerLimit.count()) +
             " ms; what was waiting to be said is dropped");
  }

  // Tells what befell speech, unless the output has gone and nobody listens.
  void Tell(const std::function<void(const std::string&)>& report, const char* state,
            const std::string& why) const {
    if (quitting) return;
    if (report) {
      report(why);
    } else {
      std::fprintf(stderr, "speech is %s: %s\n", state, why.c_str());
    }
  }
};

// On a thread of its own, since the speaking thread is the one held: a request the service
// takes longer than the answer limit to answer shows it held up.
void WatchAnswers(const std::shared_ptr<Shared>& shared) {
  std::unique_lock lock(shared->mutex);
  while (!shared->quitting && !shared->speakerDone) {
    const bool waitingForAnswer = shared->handingSince && !shared->heldUp;
    if (!waitingForAnswer) {
      shared->changed.wait(lock);
      continue;
    }
    const auto due = *shared->handingSince + shared->options.answerLimit;
    if (std::chrono::steady_clock::now() >= due) {
      shared->HoldUp();
    } else {
      shared->changed.wait_until(lock, due);
    }
  }
}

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
      shared_->handingSince = std::chrono::steady_clock::now();
      shared_->changed.notify_all();  // the watcher waits for it
      lock.unlock();
      bool done = Perform(connection, request);
      lock.lock();
      shared_->handingSince.reset();
      const bool wasHeldUp = std::exchange(shared_->heldUp, false);
      lock.unlock();
      // What a service held up still has to say would be said late.
      if (done && wasHeldUp) done = spd_cancel(connection) == 0;
      if (!done) {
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
        speaker_([shared = shared_] { Speaker(shared).Run(); }),
        watcher_([shared = shared_] { WatchAnswers(shared); }) {}

  // Hands over what still waits, for as long as the close limit allows; a speaking thread held
  // by a silent service is left behind with what it shares.
  ~SpeechDispatcher() override {
    std::unique_lock lock(shared_->mutex);
    shared_->quitting = true;
    shared_->changed.notify_all();
    const bool done = shared_->changed.wait_for(lock, shared_->options.closeLimit,
                                                [this] { return shared_->speakerDone; });
    lock.unlock();
    watcher_.join();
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
    if (shared_->off || shared_->heldUp) return;
    if (shared_->waiting.size() >= kMostWaiting) shared_->waiting.pop_front();
    shared_->waiting.push_back(std::move(request));
    shared_->changed.notify_all();
  }

  std::shared_ptr<Shared> shared_;
  std::thread speaker_;
  std::thread watcher_;
};

}  // namespace

std::unique_ptr<SpeechOut> OpenSpeechDispatcher(SpeechDispatcherOptions options) {
  return std::make_unique<SpeechDispatcher>(std::move(options));
}

}  // namespace toolkit
