// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace toolkit {

// Hands short texts to the desktop's speech service, never waiting on it.
class SpeechOut {
 public:
  virtual ~SpeechOut() = default;
  // Says text after what is being said; language is a tag such as "en" or "ja".
  virtual void Say(std::string_view text, std::string_view language) = 0;
  // Stops what is being said and drops what waits to be said.
  virtual void Cancel() = 0;
};

// Says nothing: speech is off.
class SilentSpeech : public SpeechOut {
 public:
  void Say(std::string_view, std::string_view) override {}
  void Cancel() override {}
};

}  // namespace toolkit
