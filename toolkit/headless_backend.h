// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/bounded_record.h"
#include "toolkit/headless_speech.h"

namespace toolkit {

// A sound request as the headless backend heard it.
struct SoundRequest {
  std::string label;
  unsigned flags = 0;
  bool found = false;                  // whether a wave came with it
  std::span<const std::uint8_t> wave;  // the bytes as handed over, where they lie
};

// Records the sound requests instead of playing them: all of them, or the most recent ones
// when a limit is set.
class HeadlessAudio : public AudioOut {
 public:
  void Play(std::string_view label, std::span<const std::uint8_t> wave, unsigned flags) override;
  // The requests kept, oldest first.
  std::span<const SoundRequest> Requests() const { return record_.Kept(); }
  // How many requests came since the last Clear, kept or not.
  std::size_t Total() const { return record_.Total(); }
  // From now on keeps only the most recent limit requests; 0 keeps every one.
  void KeepAtMost(std::size_t limit) { record_.KeepAtMost(limit); }
  void Clear() { record_.Clear(); }

 private:
  BoundedRecord<SoundRequest> record_;
};

// No display, no sound card: a work area given by its creator, the window's pixels kept in
// the form's framebuffer, and sound requests and speech recorded instead of played.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(TRect workArea) : workArea_(workArea) {}
  // Back as made, on the work area given: no window shown, no sound heard, no work posted.
  void Reset(TRect workArea);

  TRect WorkArea() const override { return workArea_; }
  void SetWorkArea(const TRect& area) { workArea_ = area; }
  void ShowWindow(const TRect& bounds, const std::string& caption,
                  const std::string& title) override;
  // The form composes in its own framebuffer; only the rectangles handed over are kept.
  Frame BeginFrame(int, int) override { return {}; }
  void Present(const Frame& composed, std::span<const TRect> dirty) override;
  void Run(TForm&) override {}
  void Post(std::function<void()> task, TaskClock::time_point runAt) override;
  // Runs the posted tasks at once, as if the clock had jumped to their moments, and repaints
  // the form; with none queued it first waits up to wait for one. Returns how many ran.
  int RunPosted(TForm& form, TaskClock::duration wait = {});
  // The moments the tasks run so far were posted for, in the order they ran.
  const std::vector<TaskClock::time_point>& PostedRunTimes() const { return ranAt_; }
  HeadlessAudio& Audio() override { return audio_; }
  HeadlessSpeech& Speech() { return speech_; }
  // A clipboard of its own, empty at first.
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string ClipboardText() override { return clipboard_; }

  const TRect& WindowBounds() const { return windowBounds_; }
  const std::string& WindowCaption() const { return caption_; }
  const std::string& WindowTitle() const { return title_; }
  // The rectangles of the last Present: the parts of the window that changed.
  const std::vector<TRect>& LastChanges() const { return lastChanges_; }

 private:
  TRect workArea_;
  TRect windowBounds_;
  std::string caption_;
  std::string title_;
  std::vector<TRect> lastChanges_;
  HeadlessAudio audio_;
  HeadlessSpeech speech_;
  std::string clipboard_;
  TaskQueue posted_;
  std::vector<TaskClock::time_point> ranAt_;
};

}  // namespace toolkit
