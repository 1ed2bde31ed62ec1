// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/headless_backend.h"
#include "toolkit/sound.h"

namespace {

// Reduces the recording to its labels in the recorder's order, so a test can compare a whole run
// with a list of strings.
std::vector<std::string> Labels(const toolkit::HeadlessAudio& audio) {
  std::vector<std::string> labels;
  for (const auto& request : audio.Requests()) labels.push_back(request.label);
  return labels;
}

// With a limit the recorder keeps the most recent requests, oldest first, however many came.
TEST(HeadlessAudio, KeepsTheMostRecentRequestsAndCountsAll) {
  struct Case {
    int played;
    std::vector<std::string> kept;
  };
  // The counts lie below the limit of 3, at it and past it, up to several times over. After 5
  // plays, for example, "1" and "2" have been dropped.
  const Case cases[] = {
      {2, {"1", "2"}},      {3, {"1", "2", "3"}}, {5, {"3", "4", "5"}},
      {6, {"4", "5", "6"}}, {7, {"5", "6", "7"}}, {13, {"11", "12", "13"}},
  };
  for (const Case& c : cases) {
    toolkit::HeadlessAudio audio;
    audio.KeepAtMost(3);
    for (int i = 1; i <= c.played; ++i) audio.Play(std::to_string(i), {}, toolkit::SND_ASYNC);
    EXPECT_EQ(Labels(audio), c.kept) << c.played;
    // The total includes requests no longer kept: 13 after 13 plays, though three labels remain.
    EXPECT_EQ(audio.Total(), std::size_t(c.played));
  }
  // Without a call to KeepAtMost nothing is dropped.
  toolkit::HeadlessAudio unlimited;
  for (int i = 1; i <= 5; ++i) unlimited.Play(std::to_string(i), {}, toolkit::SND_ASYNC);
  EXPECT_EQ(Labels(unlimited), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

}  // namespace
