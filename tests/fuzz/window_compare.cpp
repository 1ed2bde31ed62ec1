// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/window_compare.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace fuzz {

namespace {

using toolkit::Bitmap;
using toolkit::TControl;

// Remembers the first of the properties compared that differs.
class Comparison {
 public:
  // Both values have one type T, which only needs an equality operator. The arguments are still
  // evaluated after a difference has been found; just the recording stops.
  template <class T>
  void Same(const std::string& what, const T& a, const T& b) {
    if (!first_ && !(a == b)) first_ = what;
  }
  void SameBitmap(const std::string& what, const Bitmap* a, const Bitmap* b) {
    // The sizes have to be compared beside the pixels: a 2 by 3 and a 3 by 2 bitmap both hold six
    // pixels and could match as plain sequences. If either pointer is null, the two are alike only
    // when both are.
    const bool alike = a && b ? a->Width() == b->Width() && a->Height() == b->Height() &&
                                    std::ranges::equal(a->Pixels(), b->Pixels())
                              : a == b;
    // Goes through Same so that a bitmap, too, is recorded only if nothing differed before it.
    Same(what, alike, true);
  }
  const std::optional<std::string>& First() const { return first_; }

 private:
  std::optional<std::string> first_;
};

// The two windows own separate control objects, so their pointers never match; names are what can
// be compared. No control at all gets a word of its own.
std::string NameOf(const TControl* control) { return control ? control->Name() : "nothing"; }

void CompareKinds(const TControl& a, const TControl& b, const std::string& at, Comparison& c) {
  const auto* groupA = dynamic_cast<const toolkit::TRadioGroup*>(&a);
  const auto* groupB = dynamic_cast<const toolkit::TRadioGroup*>(&b);
  // Compares whether each control is a radio group, so a group facing another kind is reported
  // here, and the items are read only when both casts succeeded.
  c.Same(at + "kind", groupA != nullptr, groupB != nullptr);
  if (groupA && groupB) {
    c.Same(at + "items", groupA->Items, groupB->Items);
    c.Same(at + "choice", std::pair{groupA->ItemIndex, groupA->Columns},
           std::pair{groupB->ItemIndex, groupB->Columns});
  }
  const auto* panelA = dynamic_cast<const toolkit::TPanel*>(&a);
  const auto* panelB = dynamic_cast<const toolkit::TPanel*>(&b);
  c.Same(at + "kind", panelA != nullptr, panelB != nullptr);
  if (panelA && panelB) {
    c.Same(at + "bevel", std::pair{panelA->BevelOuter, panelA->BevelWidth},
           std::pair{panelB->BevelOuter, panelB->BevelWidth});
  }
}

// A control, then its children in order.
void CompareControls(const TControl& a, const TControl& b, Comparison& c) {
  // Gives reports such as "Button2's bounds". The name is taken from the first window, also when
  // the names themselves are what differs.
  const std::string at = a.Name() + "'s ";
  c.Same(at + "name", a.Name(), b.Name());
  c.Same(at + "bounds", std::tuple{a.Left(), a.Top(), a.Width(), a.Height(), a.Align()},
         std::tuple{b.Left(), b.Top(), b.Width(), b.Height(), b.Align()});
  c.Same(at + "state", std::tuple{a.Visible(), a.Enabled(), a.TabOrder, a.TabStop},
         std::tuple{b.Visible(), b.Enabled(), b.TabOrder, b.TabStop});
  c.Same(at + "caption", a.Caption(), b.Caption());
  c.Same(at + "colour", a.Color(), b.Color());
  c.Same(at + "font", std::pair{a.Font.Handle(), a.Font.Color()},
         std::pair{b.Font.Handle(), b.Font.Color()});
  c.SameBitmap(at + "look", a.Appearance(), b.Appearance());
  CompareKinds(a, b, at, c);
  c.Same(at + "children", a.Children().size(), b.Children().size());
  // The difference in number is already recorded, and going on would index past the end of the
  // shorter list.
  if (a.Children().size() != b.Children().size()) return;
  // Children are paired by position, so two siblings that changed places show up as a difference
  // in name.
  for (std::size_t i = 0; i < a.Children().size(); ++i)
    CompareControls(*a.Children()[i], *b.Children()[i], c);
}

void CompareGames(const TForm1& a, const TForm1& b, Comparison& c) {
  // std::tie holds references, so the boards and maps are compared in place without being copied.
  c.Same("board",
         std::tie(a.Session().Game().Board(), a.Session().Game().Undoable().board,
                  a.Session().Game().MoveMap()),
         std::tie(b.Session().Game().Board(), b.Session().Game().Undoable().board,
                  b.Session().Game().MoveMap()));
  c.Same("turn",
         std::tuple{a.Session().Game().SideToMove(), a.Session().Game().PassFlag(),
                    a.Session().Game().Undoable().side, a.Session().Game().Undoable().passOffered},
         std::tuple{b.Session().Game().SideToMove(), b.Session().Game().PassFlag(),
                    b.Session().Game().Undoable().side, b.Session().Game().Undoable().passOffered});
  c.Same("pointer and cell size", std::tuple{a.MouseX(), a.MouseY(), a.CellSize()},
         std::tuple{b.MouseX(), b.MouseY(), b.CellSize()});
  c.Same("words", std::tie(a.TextVs(), a.TextVictory(), a.TextDraw()),
         std::tie(b.TextVs(), b.TextVictory(), b.TextDraw()));
  c.Same("opponent",
         std::tuple{a.Session().Opponent().opponent, a.Session().Opponent().level,
                    a.Session().Opponent().seed, a.Session().ComputerThinking()},
         std::tuple{b.Session().Opponent().opponent, b.Session().Opponent().level,
                    b.Session().Opponent().seed, b.Session().ComputerThinking()});
  c.Same("cursor", std::tuple{a.CursorX(), a.CursorY(), a.CursorShown()},
         std::tuple{b.CursorX(), b.CursorY(), b.CursorShown()});
}

void CompareWindows(const TForm1& a, const TForm1& b, Comparison& c) {
  c.Same("closing and title", std::pair{a.Closed(), a.Title()}, std::pair{b.Closed(), b.Title()});
  c.Same("grab", std::tuple{NameOf(a.Grabbed()), NameOf(a.HeldDown()), NameOf(a.KeyHeld())},
         std::tuple{NameOf(b.Grabbed()), NameOf(b.HeldDown()), NameOf(b.KeyHeld())});
  c.Same("focus", std::pair{NameOf(a.ActiveControl()), a.FocusFrameShown()},
         std::pair{NameOf(b.ActiveControl()), b.FocusFrameShown()});
  // Neither address can be null, so this always compares sizes and pixels.
  c.SameBitmap("window's pixels", &a.Framebuffer(), &b.Framebuffer());
  // The window is itself a control, and starting from it takes in the whole tree below.
  CompareControls(a, b, c);
}

// Turns each request into a tuple that can be compared with ==. Order and repeats are kept, so the
// same cues in another order count as a difference.
std::vector<std::tuple<std::string, unsigned, bool>> Heard(const toolkit::HeadlessAudio& audio) {
  std::vector<std::tuple<std::string, unsigned, bool>> heard;
  for (const toolkit::SoundRequest& r : audio.Requests())
    heard.emplace_back(r.label, r.flags, r.found);
  return heard;
}

void CompareBackends(toolkit::HeadlessBackend& a, toolkit::HeadlessBackend& b, Comparison& c) {
  c.Same("work area", a.WorkArea(), b.WorkArea());
  c.Same("window placed", std::tie(a.WindowBounds(), a.WindowCaption(), a.WindowTitle()),
         std::tie(b.WindowBounds(), b.WindowCaption(), b.WindowTitle()));
  c.Same("parts repainted", a.LastChanges(), b.LastChanges());
  c.Same("cues", Heard(a.Audio()), Heard(b.Audio()));
  // Only the number of runs is compared, so windows whose posted work ran at different times can
  // still be alike.
  c.Same("posted work run", a.PostedRunTimes().size(), b.PostedRunTimes().size());
}

}  // namespace

// The order decides which difference is named: a disc out of place is reported as the board, not
// as the pixels that differ because of it.
std::optional<std::string> Difference(Window& a, Window& b) {
  Comparison c;
  CompareGames(a.form, b.form, c);
  CompareWindows(a.form, b.form, c);
  CompareBackends(a.backend, b.backend, c);
  return c.First();
}

}  // namespace fuzz
