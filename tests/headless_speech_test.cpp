// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/headless_backend.h"

namespace {

std::vector<std::string> Texts(const toolkit::HeadlessSpeech& speech) {
  std::vector<std::string> texts;
  for (const auto& utterance : speech.Spoken()) texts.push_back(utterance.text);
  return texts;
}

// Each utterance keeps its language and whether a Cancel cut in before it; with a limit only
// the most recent are kept, oldest first, while all are counted.
TEST(HeadlessSpeech, RecordsUtterancesWithTheirLanguageAndInterruptions) {
  toolkit::HeadlessSpeech speech;
  speech.Say("e4, white", "en");
  speech.Cancel();
  speech.Cancel();
  speech.Say("d3, empty", "en");
  speech.Say("くろ d3", "ja");
  ASSERT_EQ(speech.Spoken().size(), 3u);
  EXPECT_FALSE(speech.Spoken()[0].interrupts);
  EXPECT_TRUE(speech.Spoken()[1].interrupts);
  EXPECT_FALSE(speech.Spoken()[2].interrupts);
  EXPECT_EQ(speech.Spoken()[2].language, "ja");

  speech.Clear();
  speech.KeepAtMost(2);
  for (int i = 1; i <= 7; ++i) speech.Say(std::to_string(i), "en");
  EXPECT_EQ(Texts(speech), (std::vector<std::string>{"6", "7"}));
  EXPECT_EQ(speech.Total(), 7u);
}

// The headless backend's reset silences what it heard.
TEST(HeadlessSpeech, BackendResetForgetsWhatWasSaid) {
  toolkit::HeadlessBackend backend({0, 0, 800, 600});
  backend.Speech().Say("Black to move", "en");
  backend.Reset({0, 0, 800, 600});
  EXPECT_TRUE(backend.Speech().Spoken().empty());
  EXPECT_EQ(backend.Speech().Total(), 0u);
}

}  // namespace
