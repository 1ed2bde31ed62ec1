// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's keyboard on a plain window: key names, focus order, keys holding controls down
// and the desktop's close request.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/toolkit_window.h"
#include "toolkit/keys.h"

using namespace toolkit;

namespace {

// Parses key texts into TKey values and drives a form with key events to see which control reacts.
// The parsing tests read their rows from a table, where an empty expected key means the text must
// be refused. The focus tests build a Window, add controls, show the form, send keys and then look
// at the focused control or at the log that the controls' handlers fill. The hold tests start one
// hold per row, end it as the row says and compare that log.
struct ParseCase {
  const char* name;
  const char* text;
  std::optional<TKey> key;
};

class KeyNames : public testing::TestWithParam<ParseCase> {};

TEST_P(KeyNames, ReadModifiersAndTheName) {
  const ParseCase& c = GetParam();
  const std::optional<TKey> key = ParseKey(c.text);
  // A mismatch must stop the test here, because the lines below dereference both keys.
  ASSERT_EQ(key.has_value(), c.key.has_value());
  if (!key) return;
  EXPECT_EQ(key->name, c.key->name);
  EXPECT_EQ(key->shift, c.key->shift);
  EXPECT_FALSE(key->repeat);
}

// The rows fit one rule: a plus splits off a modifier only when text follows it. "Shift++" splits
// at its first plus and leaves "+" as the name, while "Keypad +" and "Ctrl+" stay whole. A part
// split off that is no known modifier, as in "A+B", makes the whole text invalid.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeyNames,
    testing::Values(ParseCase{"Plain", "Return", TKey{"Return"}},
                    ParseCase{"Ctrl", "Ctrl+Z", TKey{"Z", ssCtrl}},
                    ParseCase{"ModifierInAnyCase", "shift+Tab", TKey{"Tab", ssShift}},
                    ParseCase{"TwoModifiers", "Ctrl+Alt+Delete", TKey{"Delete", ssCtrl | ssAlt}},
                    ParseCase{"NameWithASpace", "Keypad Enter", TKey{"Keypad Enter"}},
                    ParseCase{"PlusKey", "+", TKey{"+"}},
                    ParseCase{"ShiftPlus", "Shift++", TKey{"+", ssShift}},
                    ParseCase{"NameEndingInPlus", "Keypad +", TKey{"Keypad +"}},
                    ParseCase{"EmptyIsNoKey", "", std::nullopt},
                    ParseCase{"TrailingPlusIsPartOfTheName", "Ctrl+", TKey{"Ctrl+"}},
                    ParseCase{"UnknownModifier", "Meta+X", std::nullopt},
                    ParseCase{"KeyAsModifier", "A+B", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyNames, CompareWithoutCaseButWithExactModifiers) {
  const TKey key{"Return", ssNone};
  EXPECT_TRUE(key.Is("return"));
  EXPECT_FALSE(key.Is("Return", ssShift));
  // A modifier the key has beyond those asked for is a mismatch too.
  EXPECT_FALSE(TKey("Z", ssCtrl | ssShift).Is("Z", ssCtrl));
  EXPECT_FALSE(key.Is("Ret"));
}

// The toolkit's test window with controls that take part in the tab order and write their
// clicks, presses and releases to the log.
class Window : public ToolkitWindow {
 public:
  // The controls all get the same bounds and so lie over each other; tests reach them by key or by
  // pointer variable, not by mouse position. The handlers capture this, so the window must not
  // move while they can still run.
  template <class T>
  T* Add(TControl& parent, const char* name, int tabOrder, bool tabStop) {
    T* control = ToolkitWindow::Add<T>(parent, name, {10, 10, 60, 30});
    control->TabOrder = tabOrder;
    control->TabStop = tabStop;
    const std::string n = name;
    control->OnClick = [this, n] { log.push_back(n + " click"); };
    control->OnMouseDown = [this, n](TMouseButton, int, int) { log.push_back(n + " down"); };
    control->OnMouseUp = [this, n](TMouseButton, int, int) { log.push_back(n + " up"); };
    return control;
  }
  // The text must parse, since the result is dereferenced unchecked.
  void Key(const char* text) {
    form.KeyDown(*ParseKey(text));
    form.KeyUp(*ParseKey(text));
  }
  std::string Focus() const { return form.ActiveControl() ? form.ActiveControl()->Name() : "none"; }
};

using Log = std::vector<std::string>;

// Tab order runs by TabOrder within each parent, ties in creation order, a container's controls
// in its place; hidden and disabled controls, and those inside them, are passed over.
TEST(ToolkitFocus, TabGoesRoundTheTabStopsInTabOrder) {
  Window w;
  w.Add<TButton>(w.form, "late", 5, true);
  auto* panel = w.Add<TPanel>(w.form, "panel", 1, false);
  w.Add<TButton>(*panel, "inner2", 2, true);
  w.Add<TButton>(*panel, "inner1", 1, true);
  w.Add<TButton>(w.form, "first", 0, true);
  w.Add<TButton>(w.form, "tie", 5, true);
  w.Add<TButton>(w.form, "noStop", 0, false);
  w.Add<TButton>(w.form, "hidden", 3, true)->Hide();
  w.Add<TButton>(w.form, "disabled", 3, true)->SetEnabled(false);
  w.form.Show();

  // The panel's 1 puts its two buttons between "first" at 0 and "late" at 5, and "inner1" leads
  // although it was created second. That makes five stops, so the sixth Tab wraps to "first".
  Log order;
  for (int i = 0; i < 6; ++i) {
    w.Key("Tab");
    order.push_back(w.Focus());
  }
  EXPECT_EQ(order, (Log{"first", "inner1", "inner2", "late", "tie", "first"}));
  w.Key("Shift+Tab");
  EXPECT_EQ(w.Focus(), "tie");

  panel->Hide();
  // Asking for a control inside a hidden panel leaves no focus at all, not the earlier "tie", and
  // the next Tab starts from the beginning.
  w.form.SetActiveControl(w.form.FindControl("inner1"));
  EXPECT_EQ(w.Focus(), "none");
  w.Key("Tab");
  EXPECT_EQ(w.Focus(), "first");
  EXPECT_TRUE(w.log.empty());
}

TEST(ToolkitFocus, WithNothingToFocusTabChangesNothing) {
  Window w;
  w.Add<TButton>(w.form, "noStop", 0, false);
  w.form.Show();
  w.Key("Tab");
  EXPECT_EQ(w.Focus(), "none");
  EXPECT_FALSE(w.form.FocusFrameShown());
}

TEST(ToolkitFocus, TheWindowHearsKeysBeforeTheFocusedControl) {
  Window w;
  auto* group = w.Add<TRadioGroup>(w.form, "group", 0, true);
  group->Items = {"a", "b"};
  group->ItemIndex = 0;
  w.form.Show();
  w.Key("Tab");
  // Returning true uses the key up, so Down never moves the selection; Right gets false and passes
  // on to the group.
  w.form.OnKeyDown = [](const TKey& key) { return key.Is("Down"); };
  w.Key("Down");
  EXPECT_EQ(group->ItemIndex, 0);
  w.Key("Right");
  EXPECT_EQ(group->ItemIndex, 1);
  // The one click comes from Right: neither setting ItemIndex in code nor the swallowed Down
  // reports one.
  EXPECT_EQ(w.log, Log{"group click"});
}

enum class LetGo { SameKeyUp, OtherKeyDown, FocusLost, MousePress, ControlHidden };

std::string LetGoName(LetGo letGo) {
  // The enum value is the index, so a new LetGo needs its name at the same position.
  constexpr const char* kNames[] = {"SameKeyUp", "OtherKeyDown", "FocusLost", "MousePress",
                                    "ControlHidden"};
  return kNames[int(letGo)];
}

struct HoldCase {
  LetGo letGo;
  // Has an effect only when the held key itself is released. The other endings are run with true,
  // which shows that they drop the click.
  bool clickOnRelease;
  Log log;
};

class KeyHolds : public testing::TestWithParam<HoldCase> {};

TEST_P(KeyHolds, StandForTheLeftButtonUntilLetGo) {
  const HoldCase& c = GetParam();
  Window w;
  auto* button = w.Add<TButton>(w.form, "b", 0, false);
  w.form.Show();
  ASSERT_TRUE(w.form.HoldWithKey(*button, "H", c.clickOnRelease));
  EXPECT_EQ(w.form.KeyHeld(), button);
  EXPECT_FALSE(w.form.HoldWithKey(*button, "J", false));  // one hold at a time
  w.form.KeyDown(*ParseKey("h"));                         // the held key itself changes nothing
  switch (c.letGo) {
    case LetGo::SameKeyUp:
      w.form.KeyUp(*ParseKey("H"));
      break;
    case LetGo::OtherKeyDown:
      w.form.KeyDown(*ParseKey("X"));
      break;
    case LetGo::FocusLost:
      w.form.FocusLost();
      break;
    case LetGo::MousePress:
      // This point is outside the button, so the press ends the hold without logging a second "b
      // down".
      w.form.MouseDown(mbLeft, 300, 200);
      break;
    case LetGo::ControlHidden:
      button->Hide();
      w.form.KeyUp(*ParseKey("H"));
      break;
  }
  EXPECT_EQ(w.form.KeyHeld(), nullptr);
  // A release that comes after the hold has ended must add nothing to the log.
  w.form.KeyUp(*ParseKey("H"));
  EXPECT_EQ(w.log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, KeyHolds,
    testing::Values(HoldCase{LetGo::SameKeyUp, true, {"b down", "b up", "b click"}},
                    HoldCase{LetGo::SameKeyUp, false, {"b down", "b up"}},
                    HoldCase{LetGo::OtherKeyDown, true, {"b down", "b up"}},
                    HoldCase{LetGo::FocusLost, true, {"b down", "b up"}},
                    HoldCase{LetGo::MousePress, true, {"b down", "b up"}},
                    HoldCase{LetGo::ControlHidden, true, {"b down", "b up"}}),
    [](const auto& info) {
      return LetGoName(info.param.letGo) + (info.param.clickOnRelease ? "Clicking" : "NotClicking");
    });

TEST(ToolkitKeys, OnlyControlsThatTakeInputCanBeHeldOrPressed) {
  Window w;
  auto* disabled = w.Add<TButton>(w.form, "d", 0, false);
  disabled->SetEnabled(false);
  w.form.Show();
  EXPECT_FALSE(w.form.HoldWithKey(*disabled, "H", true));
  EXPECT_FALSE(w.form.PressWithKey(*disabled));
  disabled->SetEnabled(true);
  EXPECT_TRUE(w.form.PressWithKey(*disabled));
  // Refused attempts log nothing, and PressWithKey gives a bare click without the down and up of a
  // hold.
  EXPECT_EQ(w.log, Log{"d click"});
}

TEST(ToolkitWindow, ACloseRequestRunsItsHandlerOrElseCloses) {
  Window plain;
  plain.form.Show();
  plain.form.CloseRequest();
  EXPECT_TRUE(plain.form.Closed());

  Window handled;
  handled.form.Show();
  int asked = 0;
  handled.form.OnCloseRequest = [&asked] { ++asked; };
  handled.form.CloseRequest();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(handled.form.Closed());
}

}  // namespace
