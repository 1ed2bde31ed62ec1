// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/description_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

using Rows = std::vector<ControlDescription>;

// Each check runs against these two controls. Their names and kinds are spelled out in the
// expected fault texts below, so a change here has to be made there as well.
const RequiredControl kHeld[] = {
    {.name = "Panel1", .kind = ControlKind::Panel},
    {.name = "Button1", .kind = ControlKind::Button},
};

// A sound description for kHeld: a panel with a button on it.
Rows SoundRows() {
  // The panel comes first because a parent has to stand in a row above its children. Faults count
  // rows from 1, so rows[1], the button, is reported as row 2.
  return {{.name = "Panel1", .kind = ControlKind::Panel, .bounds = {0, 0, 80, 80}},
          {.name = "Button1",
           .kind = ControlKind::Button,
           .parent = "Panel1",
           .bounds = {4, 4, 40, 20}}};
}

// One way to spoil the sound rows and the fault it must give. breakRows is a plain function
// pointer, so its lambdas can't capture anything.
struct BrokenCase {
  const char* what;
  void (*breakRows)(Rows&);
  const char* fault;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's words in a failure
// instead of its raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

// Each case leaves the rest of the description sound, so that the expected fault is the first one
// met. Renaming Button1 to Button9, for example, gives a row that is fine in itself, and only the
// unmet need is left to report, without a row number.
const BrokenCase kBrokenCases[] = {
    {.what = "unknown kind",
     .breakRows = [](Rows& rows) { rows[1].kind = static_cast<ControlKind>(9); },
     .fault = "row 2 (Button1) has an unknown control kind 9"},
    {.what = "no name",
     .breakRows = [](Rows& rows) { rows[1].name = ""; },
     .fault = "row 2 (no name) has no name"},
    {.what = "name twice",
     .breakRows = [](Rows& rows) { rows.push_back(rows[1]); },
     .fault = "row 3 (Button1) repeats the name of a row above it"},
    {.what = "parent below",
     .breakRows = [](Rows& rows) { std::swap(rows[0], rows[1]); },
     .fault = "row 1 (Button1) names a parent that is no row above it: Panel1"},
    {.what = "held control missing",
     .breakRows = [](Rows& rows) { rows[1].name = "Button9"; },
     .fault = "no row makes Button1, which the window needs of kind Button"},
    {.what = "held control of another kind",
     .breakRows = [](Rows& rows) { rows[1].kind = ControlKind::Image; },
     .fault = "row 2 (Button1) is of kind Image; the window needs kind Button"},
};

class BrokenDescription : public testing::TestWithParam<BrokenCase> {};

TEST(DescriptionCheck, FindsNoFaultInASoundDescription) {
  EXPECT_EQ(DescriptionFault(SoundRows(), kHeld), "");
}

TEST_P(BrokenDescription, IsNamedByItsFirstFault) {
  Rows rows = SoundRows();
  GetParam().breakRows(rows);
  EXPECT_EQ(DescriptionFault(rows, kHeld), GetParam().fault);
}

// GoogleTest wants distinct test names without spaces, so the words of each case go through
// CaseName.
INSTANTIATE_TEST_SUITE_P(Rows, BrokenDescription, testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// Release builds leave assertions out; this check stays and stops the program, saying why.
TEST(DescriptionCheckDeathTest, AbortsNamingTheRow) {
  Rows rows = SoundRows();
  rows[0].kind = ControlKind::Label;
  // The statement runs in a child process, so the abort doesn't end the test run. The text is a
  // regular expression matched against stderr, hence the escaped brackets.
  EXPECT_DEATH(AbortOnBrokenDescription(rows, kHeld),
               "kandrix: the window description is broken: row 1 \\(Panel1\\) is of kind Label; "
               "the window needs kind Panel");
}

}  // namespace
