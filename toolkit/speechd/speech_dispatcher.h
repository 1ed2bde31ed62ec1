// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "toolkit/speech.h"

namespace toolkit {

struct SpeechDispatcherOptions {
  // The name the service knows the program by.
  std::string clientName = "toolkit";
  // How long the service may take to accept the connection before speech is given up.
  std::chrono::milliseconds connectLimit{3000};
  // How long closing may wait for what is still to be handed over.
  std::chrono::milliseconds closeLimit{1000};
  // How long the service may take to answer a message before it is taken to be held up.
  std::chrono::milliseconds answerLimit{2000};
  // Told once, from the speaking thread, why speech is off; by default a line on stderr.
  std::function<void(const std::string& why)> reportOff;
  // Told once as the service is found held up, from a thread of the output's; by default a line
  // on stderr.
  std::function<void(const std::string& why)> reportHeldUp;
};

// Speaks through speech-dispatcher, at the address its clients find in SPEECHD_ADDRESS or its
// default socket; never starts the service itself. Connecting and speaking run on a thread of
// their own, so Say and Cancel return at once whatever the service does. Without the service,
// or when it fails, fails to answer in time or goes away, speech falls silent for the rest of
// the run and reportOff says why, once. A service that stops answering in the middle of a run
// (stopped, or swamped) is held up: reportHeldUp says so once, and what waits and what is said
// meanwhile is dropped rather than spoken late; once it answers again, what it still had to say
// is cancelled and speech goes on.
std::unique_ptr<SpeechOut> OpenSpeechDispatcher(SpeechDispatcherOptions options = {});

}  // namespace toolkit
