// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <span>
#include <string>

#include "toolkit/bounded_record.h"
#include "toolkit/speech.h"

namespace toolkit {

// A text handed to the speech service, as the headless backend heard it.
struct Utterance {
  std::string text;
  std::string language;
  bool interrupts = false;  // a Cancel came between the previous utterance and this one
};

// Records what would be spoken instead of speaking it: all of it, or the most recent utterances
// when a limit is set.
class HeadlessSpeech : public SpeechOut {
 public:
  void Say(std::string_view text, std::string_view language) override;
  void Cancel() override { cancelled_ = true; }
  // The utterances kept, oldest first.
  std::span<const Utterance> Spoken() const { return record_.Kept(); }
  // How many utterances came since the last Clear, kept or not.
  std::size_t Total() const { return record_.Total(); }
  // From now on keeps only the most recent limit utterances; 0 keeps every one.
  void KeepAtMost(std::size_t limit) { record_.KeepAtMost(limit); }
  void Clear() {
    record_.Clear();
    cancelled_ = false;
  }

 private:
  BoundedRecord<Utterance> record_;
  bool cancelled_ = false;
};

// Speaks into a recorder that outlives it: an output of its own for a window, over the record
// its backend keeps.
class SpeechIntoRecorder : public SpeechOut {
 public:
  explicit SpeechIntoRecorder(HeadlessSpeech& recorder) : recorder_(recorder) {}
  void Say(std::string_view text, std::string_view language) override {
    recorder_.Say(text, language);
  }
  void Cancel() override { recorder_.Cancel(); }

 private:
  HeadlessSpeech& recorder_;
};

}  // namespace toolkit
