// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/headless_backend.h"

#include "toolkit/form.h"

namespace toolkit {

void HeadlessAudio::Play(std::string_view label, std::span<const std::uint8_t> wave,
                         unsigned flags) {
  // The label is copied but the wave is only a view, so its bytes must outlive the record.
  record_.Add({std::string(label), flags, !wave.empty(), wave});
}

void HeadlessBackend::Reset(TRect workArea) {
  workArea_ = workArea;
  windowBounds_ = {};
  caption_.clear();
  title_.clear();
  lastChanges_.clear();
  clipboard_.clear();
  audio_ = {};
  speech_ = {};
  // Takes every queued task whatever its moment and drops the result, so none of them runs.
  posted_.TakeDue(TaskClock::time_point::max());
  ranAt_.clear();
}

void HeadlessBackend::ShowWindow(const TRect& bounds, const std::string& caption,
                                 const std::string& title) {
  windowBounds_ = bounds;
  caption_ = caption;
  title_ = title;
}

void HeadlessBackend::Present(const Frame&, std::span<const TRect> dirty) {
  lastChanges_.assign(dirty.begin(), dirty.end());
}

void HeadlessBackend::Post(std::function<void()> task, TaskClock::time_point runAt) {
  posted_.Push(std::move(task), runAt);
}

int HeadlessBackend::RunPosted(TForm& form, TaskClock::duration wait) {
  // When the wait ends with nothing queued, the form is not presented either.
  if (!posted_.WaitForAny(wait)) return 0;
  // The batch leaves the queue before any task runs, so work posted by one of these tasks waits
  // for the next call.
  std::vector<PostedTask> due = posted_.TakeDue(TaskClock::time_point::max());
  for (PostedTask& posted : due) {
    ranAt_.push_back(posted.runAt);
    posted.task();
  }
  form.Present();
  return int(due.size());
}

}  // namespace toolkit
