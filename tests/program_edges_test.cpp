// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does when its surroundings fail it: a display that tells no size, and a
// failure that escapes the program's body.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "toolkit/guarded_main.h"
#include "toolkit/work_area.h"

using toolkit::ChooseWorkArea;
using toolkit::kFallbackWorkArea;
using toolkit::TRect;

namespace {

// Runs two tables of cases against the program's fallbacks. One pairs the display's two possible
// answers with the work area to be chosen; the other runs bodies that return or throw and compares
// the exit code and the error output.
struct WorkAreaCase {
  const char* what;
  std::optional<TRect> usable;
  std::optional<TRect> whole;
  TRect expected;
};

TEST(ProgramEdges, TheWorkAreaIsAlwaysAKnownRectangle) {
  constexpr TRect kUsable{0, 40, 1920, 1080};
  constexpr TRect kWhole{0, 0, 1920, 1080};
  // The usable part wins over the whole display, and an empty rectangle counts as no answer. In
  // the last row the first rectangle has equal left and right edges (5 and 5) and the second ends
  // at -3, left of its start at 0.
  const WorkAreaCase cases[] = {
      {"both answered", kUsable, kWhole, kUsable},
      {"only the whole display", std::nullopt, kWhole, kWhole},
      {"an empty usable part", TRect{0, 0, 0, 0}, kWhole, kWhole},
      {"only the usable part", kUsable, std::nullopt, kUsable},
      {"no answer at all", std::nullopt, std::nullopt, kFallbackWorkArea},
      {"two empty answers", TRect{5, 5, 5, 9}, TRect{0, 0, -3, 2}, kFallbackWorkArea},
  };
  for (const WorkAreaCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChooseWorkArea(c.usable, c.whole), c.expected);
  }
  // The fallback is the last resort, and the rows above would also match an empty one, so its size
  // is checked here.
  EXPECT_FALSE(kFallbackWorkArea.IsEmpty());
}

struct EscapeCase {
  const char* what;
  std::function<int()> body;
  int expectedCode;
  std::string expectedError;
};

TEST(ProgramEdges, WhatEscapesTheBodyIsOneLineAndExitCodeOne) {
  // The throwing lambdas spell out their int result because without a return statement it would be
  // deduced as void, which does not convert to the body's type.
  const EscapeCase cases[] = {
      {"a normal end", [] { return 0; }, 0, ""},
      {"an own exit code", [] { return 2; }, 2, ""},
      {"out of memory", []() -> int { throw std::bad_alloc(); }, 1, "kandrix: out of memory\n"},
      {"a failure with a reason", []() -> int { throw std::runtime_error("no fonts"); }, 1,
       "kandrix: no fonts\n"},
      {"a reason of several lines",
       []() -> int { throw std::runtime_error("first line\nsecond line"); }, 1,
       "kandrix: first line\n"},
      {"a failure without a reason", []() -> int { throw std::runtime_error(""); }, 1,
       "kandrix: unexpected failure\n"},
      {"something that is no exception", []() -> int { throw 42; }, 1,
       "kandrix: unexpected failure\n"},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row captures its own output, so a message cannot leak into the next comparison.
    testing::internal::CaptureStderr();
    const int code = toolkit::RunGuarded("kandrix", c.body);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expectedError);
    EXPECT_EQ(code, c.expectedCode);
  }
}

}  // namespace
