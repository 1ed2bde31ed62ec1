// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/toolkit_window.h"
#include "toolkit/form.h"
#include "toolkit/headless_backend.h"
#include "toolkit/pointer_driver.h"

using namespace toolkit;

namespace {

// Tests the toolkit's controls in a small window: which control the pointer reaches, which events
// it hears, what is painted and which areas go to the backend. A test adds controls, shows the
// window, then sends pointer events or changes properties and reads the event log or single
// pixels. After a change made by code the tests call Present before they read pixels; after
// pointer events they do not. Rectangles given to Add are relative to the parent, while pixels and
// hit tests use window coordinates.
constexpr TColor kRed = clRed, kBlue = 0xFF0000;

using Log = std::vector<std::string>;

TEST(ToolkitHitTest, TopmostShowingEnabledControlTakesThePointer) {
  ToolkitWindow w;
  auto* a = w.Add<TControl>(w.form, "A", {10, 10, 110, 60});
  auto* b = w.Add<TControl>(w.form, "B", {60, 10, 160, 60});  // created later: on top of A
  auto* panel = w.Add<TPanel>(w.form, "P", {200, 100, 300, 200});
  auto* child = w.Add<TControl>(*panel, "C", {50, 50, 150, 150});  // reaches out of P
  w.Show();

  // (80, 30) lies in both A and B, which overlap from x = 60 to 110.
  EXPECT_EQ(w.form.ControlAt(80, 30), b);
  EXPECT_EQ(w.form.ControlAt(20, 30), a);
  EXPECT_EQ(w.form.ControlAt(5, 5), nullptr);
  b->Hide();
  EXPECT_EQ(w.form.ControlAt(80, 30), a);
  b->Show();
  b->SetEnabled(false);  // a disabled control lets the pointer through to what lies under it
  EXPECT_EQ(w.form.ControlAt(80, 30), a);
  EXPECT_EQ(w.form.ControlAt(130, 30), nullptr);

  // The panel's origin is (200, 100), so C begins at (250, 150) in the window and is cut off at
  // (300, 200).
  EXPECT_EQ(w.form.ControlAt(260, 160), child);
  EXPECT_EQ(w.form.ControlAt(320, 220), nullptr) << "a child is cut off at its parent's edge";
  panel->SetEnabled(false);
  // C itself is still enabled; its disabled parent is enough to take it out of reach.
  EXPECT_EQ(w.form.ControlAt(260, 160), nullptr);
  panel->SetEnabled(true);
  panel->Hide();
  EXPECT_EQ(w.form.ControlAt(260, 160), nullptr);
}

// A band the pointer passes through, enabled so that its caption is not greyed, hands a click
// to the button beneath, and paints its caption in its font's colour.
TEST(ToolkitHitTest, APanelThePointerPassesThroughGivesTheClickToWhatLiesBeneath) {
  ToolkitWindow w;
  auto* button = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  auto* band = w.Add<TPanel>(w.form, "Band", {0, 30, 200, 60});
  band->SetPointerPassesThrough(true);
  band->SetColor(clBlack);
  band->Font.SetColor(clWhite);
  band->SetCaption("MMMM");
  w.Listen(button);
  w.Show();
  EXPECT_EQ(w.form.ControlAt(60, 35), button);
  w.user.Click(*button);  // at its centre, under the band
  EXPECT_NE(std::ranges::find(w.log, "A click"), w.log.end());
  w.form.Present();
  bool white = false;
  for (int x = 0; x < 200; ++x) white = white || w.form.Framebuffer().Pixel(x, 45) == clWhite;
  EXPECT_TRUE(white) << "the caption is greyed";
}

TEST(ToolkitPointer, DisabledAndHiddenControlsHearNothing) {
  ToolkitWindow w;
  auto* a = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  w.Listen(a);
  w.Show();
  a->SetEnabled(false);
  w.user.Click(*a);
  // Enabled again before it is hidden, so the second click tests hiding alone.
  a->SetEnabled(true);
  a->Hide();
  w.user.Click(*a);
  EXPECT_EQ(w.log, Log{});
}

TEST(ToolkitPointer, PressMovesThePointerThereFirst) {
  ToolkitWindow w;
  auto* a = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  w.Listen(a);
  w.Show();
  w.user.MoveTo(*a, 5, 5);
  // The press comes at another spot than the last move, so a move to it has to be logged first.
  // The log uses A's own coordinates: (40, 30) less its origin (10, 10) is 30,20.
  w.form.MouseDown(mbLeft, 40, 30);
  w.form.MouseUp(mbLeft, 40, 30);
  EXPECT_EQ(w.log,
            (Log{"A move 5,5", "A move 30,20", "A down 0 30,20", "A up 0 30,20", "A click"}));
}

TEST(ToolkitPointer, GrabKeepsThePointerFromPressToRelease) {
  ToolkitWindow w;
  auto* a = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  auto* b = w.Add<TButton>(w.form, "B", {200, 10, 300, 60});
  w.Listen(a);
  w.Listen(b);
  w.Show();
  w.user.Press(*a);
  // The release happens over B's centre at (250, 35), which is 240,25 seen from A. A gets it
  // because it holds the pointer, and B hears nothing.
  w.user.Release(*b);
  EXPECT_EQ(w.log, (Log{"A move 50,25", "A down 0 50,25", "A move 240,25", "A up 0 240,25"}))
      << "moves and the release go to A; nobody is clicked";
  EXPECT_EQ(w.form.Grabbed(), nullptr);
}

TEST(ToolkitPointer, OnlyTheLeftButtonClicksAndOtherButtonsWaitForTheGrab) {
  ToolkitWindow w;
  auto* a = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  w.Listen(a);
  w.Show();
  w.form.MouseDown(mbRight, 20, 20);
  w.form.MouseDown(mbLeft, 20, 20);  // not heard while the right button holds the pointer
  // This release is dropped as well, since the right button is the one that holds the pointer. In
  // the log 0 is the left button, 1 the right and 2 the middle.
  w.form.MouseUp(mbLeft, 20, 20);
  w.form.MouseUp(mbRight, 20, 20);
  w.form.MouseDown(mbMiddle, 20, 20);
  w.form.MouseUp(mbMiddle, 20, 20);
  EXPECT_EQ(w.log, (Log{"A move 10,10", "A down 1 10,10", "A up 1 10,10", "A down 2 10,10",
                        "A up 2 10,10"}));
}

TEST(ToolkitPointer, LeavingTheWindowWhileHeldDeliversTheRelease) {
  ToolkitWindow w;
  auto* a = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  w.Listen(a);
  w.Show();
  w.user.Press(*a, mbRight);
  // Leaving ends the grab: A gets its release at the last known position, so it is not left
  // waiting for one.
  w.form.PointerLeft();
  // The event still brings the pointer back into the window, which accounts for the last move in
  // the log.
  w.form.MouseUp(mbRight, 60, 35);  // the late real release finds no grab
  EXPECT_EQ(w.log, (Log{"A move 50,25", "A down 1 50,25", "A up 1 50,25", "A move 50,25"}));
  // Back in the window, a press at the same spot is preceded by a move again.
  w.log.clear();
  // Leaving makes the form forget where the pointer was; otherwise the press at the same spot
  // would bring no move.
  w.form.PointerLeft();
  w.user.Click(*a);
  EXPECT_EQ(w.log, (Log{"A move 50,25", "A down 0 50,25", "A up 0 50,25", "A click"}));
}

TEST(ToolkitRadioGroup, UserClickSelectsAndRaisesOnClickOnlyOnChange) {
  ToolkitWindow w;
  auto* group = w.Add<TRadioGroup>(w.form, "G", {20, 20, 320, 80});
  group->SetCaption("Colour");
  group->Items = {"Black", "White", "Red"};
  group->Columns = 3;
  group->ItemIndex = 0;
  int clicks = 0;
  // Attached after the index is set, so the count covers clicks only.
  group->OnClick = [&clicks] { ++clicks; };
  w.Show();

  w.user.SelectItem(*group, 2);
  EXPECT_EQ(group->ItemIndex, 2);
  EXPECT_EQ(clicks, 1);
  w.user.SelectItem(*group, 2);
  EXPECT_EQ(clicks, 1) << "clicking the selected item changes nothing";
  w.form.MouseDown(mbLeft, 25, 22);  // the frame's title band holds no item
  w.form.MouseUp(mbLeft, 25, 22);
  EXPECT_EQ(group->ItemIndex, 2);

  // Changing the text of items in place must neither move the selection nor raise OnClick.
  group->Items[2] = "Rot";
  group->Items[0] = "Schwarz";
  w.form.Present();
  EXPECT_EQ(group->ItemIndex, 2);
  EXPECT_EQ(clicks, 1);

  group->SetEnabled(false);
  w.user.SelectItem(*group, 1);
  EXPECT_EQ(group->ItemIndex, 2);
  EXPECT_EQ(clicks, 1);
}

TEST(ToolkitRadioGroup, ItemsFillColumnsTopToBottomAndShowTheirDot) {
  ToolkitWindow w;
  auto* group = w.Add<TRadioGroup>(w.form, "G", {20, 20, 320, 120});
  group->Items = {"0", "1", "2", "3", "4"};
  group->Columns = 2;  // three rows: 0 1 2 in the first column, 3 4 in the second
  group->ItemIndex = 4;
  w.Show();
  EXPECT_EQ(group->ItemRect(1).Left, group->ItemRect(0).Left);
  EXPECT_GT(group->ItemRect(1).Top, group->ItemRect(0).Top);
  EXPECT_GT(group->ItemRect(3).Left, group->ItemRect(2).Left);
  EXPECT_EQ(group->ItemRect(3).Top, group->ItemRect(0).Top);
  // Index 5 is one past the last item and gives an empty rectangle.
  EXPECT_TRUE(group->ItemRect(5).IsEmpty());

  // The mark is 12 × 12 at the item's left, centred in its height; its dot is in the middle.
  const auto dot = [&](int index) {
    const TRect item = group->ItemRect(index);
    // The 20s are the group's own origin. With an item 20 high, the mark starts 4 pixels below its
    // top and the dot is read at 9.
    return w.Pixel(20 + item.Left + 5, 20 + item.Top + (item.Height() - 12) / 2 + 5);
  };
  EXPECT_EQ(dot(4), clWindowText);
  EXPECT_EQ(dot(0), clWhite);
  w.user.SelectItem(*group, 0);
  // Both marks are read again: the old dot has to be erased as well as the new one drawn.
  EXPECT_EQ(dot(4), clWhite);
  EXPECT_EQ(dot(0), clWindowText);
}

TEST(ToolkitPainting, HiddenControlsAndTheirChildrenAreNotPainted) {
  ToolkitWindow w;
  auto* panel = w.Add<TPanel>(w.form, "P", {10, 10, 110, 110}, kBlue);
  // Without a bevel the panel is one flat colour up to its edges.
  panel->BevelOuter = bvNone;
  auto* child = w.Add<TControl>(*panel, "C", {50, 50, 150, 150}, kRed);
  auto* blank = w.Add<TImage>(*panel, "I", {0, 0, 40, 40});
  w.Show();
  EXPECT_EQ(w.Pixel(70, 70), kRed);
  EXPECT_EQ(w.Pixel(130, 130), clBlack) << "a child shows only within its parent";
  EXPECT_EQ(w.Pixel(20, 20), kBlue) << "an image whose canvas was never used shows its parent";

  // The first use of the canvas gives the image a picture, and from then on it covers its parent.
  blank->Canvas().Brush.SetColor(clLime);
  blank->Canvas().FillRect({0, 0, 40, 40});
  w.form.Present();
  EXPECT_EQ(w.Pixel(20, 20), clLime);

  child->Hide();
  w.form.Present();
  EXPECT_EQ(w.Pixel(70, 70), kBlue);
  child->Show();
  // The child has just been shown again, so its disappearance here is due to the hidden parent
  // alone.
  panel->Hide();
  w.form.Present();
  EXPECT_EQ(w.Pixel(70, 70), clBlack);
  EXPECT_EQ(w.Pixel(20, 20), clBlack);
}

TEST(ToolkitPainting, LaterSiblingsLieOnTop) {
  ToolkitWindow w;
  w.Add<TControl>(w.form, "A", {10, 10, 110, 60}, kRed);
  auto* b = w.Add<TControl>(w.form, "B", {60, 10, 160, 60}, kBlue);
  w.Show();
  EXPECT_EQ(w.Pixel(80, 30), kBlue);
  // A shows only if the area B covered is painted again.
  b->Hide();
  w.form.Present();
  EXPECT_EQ(w.Pixel(80, 30), kRed);
}

// Brought to the front while shown, a control lies on top at the next frame, for the eye and
// for the pointer, and its children come with it; the sibling below shows again where it is hidden.
TEST(ToolkitPainting, BringToFrontPutsAControlAndItsChildrenOnTop) {
  ToolkitWindow w;
  auto* a = w.Add<TControl>(w.form, "A", {10, 10, 110, 60}, kRed);
  auto* child = w.Add<TControl>(*a, "C", {60, 0, 100, 20}, clGreen);
  auto* b = w.Add<TControl>(w.form, "B", {60, 10, 160, 60}, kBlue);
  w.Show();
  // C covers (70, 10) to (110, 30) in the window. So (80, 20) lies in A, B and C, (80, 40) in A
  // and B only, and (130, 40) in B alone.
  EXPECT_EQ(w.Pixel(80, 40), kBlue);
  EXPECT_EQ(w.Pixel(80, 20), kBlue);
  EXPECT_EQ(w.form.ControlAt(80, 40), b);

  a->BringToFront();
  w.form.Present();
  EXPECT_EQ(w.Pixel(80, 40), kRed);
  EXPECT_EQ(w.Pixel(80, 20), clGreen);
  EXPECT_EQ(w.Pixel(130, 40), kBlue);
  EXPECT_EQ(w.form.ControlAt(80, 40), a);
  EXPECT_EQ(w.form.ControlAt(80, 20), child);
  // The order of the children is the stacking order, with the last one on top.
  EXPECT_EQ(w.form.Children().back().get(), a);

  b->BringToFront();
  w.form.Present();
  EXPECT_EQ(w.Pixel(80, 20), kBlue);
  EXPECT_EQ(w.form.ControlAt(80, 20), b);
}

// Moved and brought to the front between two frames, as the message line is when the window
// changed its size between two messages, a control leaves no trace where it showed before.
TEST(ToolkitPainting, AControlMovedAndBroughtToFrontIsGoneFromWhereItWas) {
  ToolkitWindow w;
  auto* band = w.Add<TControl>(w.form, "Band", {0, 200, 400, 240}, kRed);
  w.Add<TControl>(w.form, "Below", {0, 0, 400, 100}, kBlue);
  w.Show();
  ASSERT_EQ(w.Pixel(10, 220), kRed);

  band->SetBounds(0, 260, 400, 40);
  band->BringToFront();
  w.form.Present();
  EXPECT_EQ(w.Pixel(10, 220), clBlack);
  EXPECT_EQ(w.Pixel(10, 270), kRed);
}

TEST(ToolkitPainting, ButtonSinksWhileHeldWithThePointerOverIt) {
  ToolkitWindow w;
  auto* button = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  w.Show();
  // Reads the button's first and last pixels; right and bottom edges are exclusive, so the last
  // one is (109, 59). The dark corner is the same in both states, so it is the upper left one that
  // tells them apart.
  const auto look = [&] { return std::pair{w.Pixel(10, 10), w.Pixel(109, 59)}; };
  const std::pair raised{clBtnHighlight, cl3DDkShadow};
  const std::pair sunken{cl3DDkShadow, cl3DDkShadow};
  EXPECT_EQ(look(), raised);
  w.user.Press(*button);
  EXPECT_EQ(look(), sunken);
  // The button still holds the pointer here, and only its look changes; moving back pushes it in
  // again.
  w.form.MouseMove(200, 200);
  EXPECT_EQ(look(), raised) << "the pointer left the held button";
  w.user.MoveTo(*button, 5, 5);
  EXPECT_EQ(look(), sunken);
  w.user.Release(*button);
  EXPECT_EQ(look(), raised);
  w.user.Press(*button, mbRight);
  EXPECT_EQ(look(), raised) << "only the left button pushes a button";
}

// Counts the pixels of a rectangle of the window that have the colour.
int CountPixels(const ToolkitWindow& w, const TRect& r, TColor colour) {
  int count = 0;
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) count += w.Pixel(x, y) == colour;
  }
  return count;
}

TEST(ToolkitPainting, DisabledCaptionIsGreyed) {
  ToolkitWindow w;
  auto* button = w.Add<TButton>(w.form, "A", {10, 10, 110, 60});
  button->SetCaption("Start");
  button->Font.SetHeight(-21);
  w.Show();
  // Two pixels inside the button on each side, so its edges are not counted as caption.
  const TRect face{12, 12, 108, 58};
  EXPECT_GT(CountPixels(w, face, clBtnText), 0);
  button->SetEnabled(false);
  w.form.Present();
  // None of the normal text colour may remain, which also shows that the old caption was painted
  // over.
  EXPECT_EQ(CountPixels(w, face, clBtnText), 0);
  EXPECT_GT(CountPixels(w, face, clGrayText), 0);
}

TEST(ToolkitPainting, PanelsShowTheirBevel) {
  ToolkitWindow w;
  auto* lowered = w.Add<TPanel>(w.form, "L", {10, 10, 60, 60}, clGreen);
  lowered->BevelOuter = bvLowered;
  // Two rings of bevel: pixels 10 and 11 are edge, and the fill begins at 12.
  lowered->BevelWidth = 2;
  auto* raised = w.Add<TPanel>(w.form, "R", {100, 10, 150, 60}, clGreen);
  w.Show();
  EXPECT_EQ(w.Pixel(10, 10), clBtnShadow);
  EXPECT_EQ(w.Pixel(11, 11), clBtnShadow);
  EXPECT_EQ(w.Pixel(59, 59), clBtnHighlight);
  EXPECT_EQ(w.Pixel(12, 12), clGreen);
  EXPECT_EQ(w.Pixel(100, 10), clBtnHighlight);
  EXPECT_EQ(w.Pixel(149, 59), clBtnShadow);
  EXPECT_EQ(w.Pixel(101, 11), clGreen) << "one pixel of bevel by default";
  // The area left for aligned children, in the panel's own coordinates: 50 pixels less one of
  // bevel on each side.
  EXPECT_EQ(raised->AlignRect(), (TRect{1, 1, 49, 49}));
}

TEST(ToolkitPainting, CaptionTallerThanItsControlIsCutOffAtItsEdges) {
  ToolkitWindow w;
  auto* panel = w.Add<TPanel>(w.form, "P", {100, 100, 150, 150}, clGreen);
  panel->SetCaption("8");
  panel->Font.SetColor(clYellow);
  panel->Font.SetHeight(351);
  auto* button = w.Add<TButton>(w.form, "B", {200, 100, 240, 140});
  button->SetCaption("Pass");
  button->Font.SetColor(clYellow);
  button->Font.SetHeight(351);
  w.Show();
  EXPECT_GT(CountPixels(w, panel->WindowRect(), clYellow), 0);
  // The ground is black, so every pixel outside the two controls must still be: 120000 - 2500 -
  // 1600 = 115900. Yellow that spilled over would lower the count.
  EXPECT_EQ(CountPixels(w, {0, 0, 400, 300}, clBlack), 400 * 300 - 50 * 50 - 40 * 40);
}

TEST(ToolkitPresenting, OnlyTheChangedPartsAreHandedToTheBackend) {
  ToolkitWindow w;
  auto* group = w.Add<TRadioGroup>(w.form, "G", {20, 20, 320, 80});
  group->Items = {"Black", "White"};
  group->Columns = 2;
  group->ItemIndex = 0;
  auto* button = w.Add<TButton>(w.form, "B", {20, 200, 120, 240});
  w.Show();
  // The first frame reports the whole window as one rectangle.
  EXPECT_EQ(w.backend.LastChanges(), (std::vector<TRect>{{0, 0, 400, 300}}));

  w.form.MouseMove(350, 150);  // over the background: nothing to show
  EXPECT_TRUE(w.backend.LastChanges().empty());

  w.user.SelectItem(*group, 1);
  ASSERT_FALSE(w.backend.LastChanges().empty());
  for (const TRect& r : w.backend.LastChanges()) {
    // The intersection equals the rectangle only if it lies wholly inside the group.
    EXPECT_EQ(Intersect(r, group->WindowRect()), r) << "changes lie inside the group";
  }

  w.user.Press(*button);
  ASSERT_EQ(w.backend.LastChanges().size(), 1u);
  const TRect bevel = w.backend.LastChanges()[0];
  EXPECT_EQ(Intersect(bevel, button->WindowRect()), bevel);
  // A raised button has light edges at top and left, and these change when it sinks, so the
  // changed area starts at the button's corner (20, 200).
  EXPECT_EQ((TPoint{bevel.Left, bevel.Top}), (TPoint{20, 200})) << "the light edges went dark";
}

TEST(ToolkitWindow, FollowsTheWorkAreaAndAlClientChildrenFollowTheirPanel) {
  ToolkitWindow w;
  auto* panel = w.Add<TPanel>(w.form, "P", {10, 10, 80, 80});
  panel->BevelWidth = 2;
  auto* image = w.Add<TImage>(*panel, "I", {0, 0, 10, 10});
  image->SetAlign(alClient);
  w.Show();
  // The image's own bounds are replaced by the panel's inside: 10 to 80 less a bevel of 2 gives 12
  // to 78.
  EXPECT_EQ(image->WindowRect(), (TRect{12, 12, 78, 78}));
  panel->SetBounds(0, 0, 40, 50);
  EXPECT_EQ(image->WindowRect(), (TRect{2, 2, 38, 48}));

  w.backend.SetWorkArea({0, 40, 640, 480});
  w.form.WorkAreaChanged();
  EXPECT_EQ(w.backend.WindowBounds(), (TRect{0, 40, 640, 480}));
  EXPECT_EQ(w.form.Framebuffer().Width(), 640);
  // The area runs from 40 to 480, so the framebuffer is 440 high. The changed rectangle below
  // starts at 0, because it is relative to the window and not to the screen.
  EXPECT_EQ(w.form.Framebuffer().Height(), 440);
  EXPECT_EQ(w.backend.LastChanges(), (std::vector<TRect>{{0, 0, 640, 440}}));
}

}  // namespace

namespace {

// What an image shows at each of its pixels, read from the window.
std::vector<TColor> Shown(const ToolkitWindow& w, const TImage& image) {
  std::vector<TColor> pixels;
  const TRect r = image.WindowRect();
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) pixels.push_back(w.Pixel(x, y));
  return pixels;
}

}  // namespace

// An image alone on the window keeps its pixels in the window's frame only; covered, moved, or
// through a change of the window's size, it shows what its canvas drew, and a fill spreads over
// it as over a picture of its own.
TEST(ToolkitImage, APictureTheFrameHoldsSurvivesCoveringMovingAndResizing) {
  ToolkitWindow w;
  auto* image = w.Add<TImage>(w.form, "I", {20, 30, 120, 100});
  auto* cover = w.Add<TControl>(w.form, "Cover", {0, 60, 400, 80}, kRed);
  cover->Hide();
  w.Show();
  TCanvas& canvas = image->Canvas();
  canvas.Brush.SetColor(clGreen);
  canvas.FillRect({0, 0, 100, 70});
  canvas.Pen.Color = clBlack;
  canvas.Brush.SetColor(clYellow);
  canvas.Ellipse(10, 10, 90, 60);
  canvas.Brush.SetColor(kBlue);
  canvas.FloodFill(50, 35, clBlack, fsBorder);
  w.AnyEvent();
  ASSERT_TRUE(image->HeldAt());
  const std::vector<TColor> drawn = Shown(w, *image);
  ASSERT_EQ(w.Pixel(70, 65), kBlue);

  cover->Show();
  w.AnyEvent();
  EXPECT_FALSE(image->HeldAt());
  EXPECT_EQ(w.Pixel(70, 65), kRed);
  cover->Hide();
  w.AnyEvent();
  EXPECT_TRUE(image->HeldAt());
  EXPECT_EQ(Shown(w, *image), drawn);

  image->SetBounds(200, 150, 100, 70);
  w.AnyEvent();
  EXPECT_EQ(Shown(w, *image), drawn);
  EXPECT_EQ(w.Pixel(70, 65), clBlack) << "the window's colour where the image was";

  w.backend.SetWorkArea({0, 0, 500, 400});
  w.form.WorkAreaChanged();
  EXPECT_TRUE(image->HeldAt());
  EXPECT_EQ(Shown(w, *image), drawn);
  EXPECT_EQ(std::vector<TColor>(image->Picture().Pixels().begin(), image->Picture().Pixels().end()),
            drawn);
}

namespace {

// The board's drawing steps, on any canvas: a fill, an outlined disc and a flood fill in it.
void DrawDisc(TCanvas& canvas, int left, TColor fill) {
  canvas.Pen.Color = clBlack;
  canvas.Brush.SetColor(clYellow);
  canvas.Ellipse(left, 10, left + 40, 60);
  canvas.Brush.SetColor(fill);
  canvas.FloodFill(left + 20, 35, clBlack, fsBorder);
}

}  // namespace

// Small controls over an image that the frame holds take only the parts they cover out of the
// frame: the image stays on it while they come, move and go, and what its canvas draws meanwhile,
// under them or beside them, shows as on a picture of its own once they have gone.
TEST(ToolkitImage, ControlsOverAHeldPictureTakeOutOnlyWhatTheyCover) {
  ToolkitWindow w;
  auto* image = w.Add<TImage>(w.form, "I", {20, 30, 140, 130});
  auto* cover = w.Add<TControl>(w.form, "Cover", {40, 50, 70, 70}, kRed);
  auto* under = w.Add<TControl>(w.form, "Under", {100, 90, 160, 150}, kBlue);
  image->BringToFront();
  cover->BringToFront();
  cover->Hide();
  under->Hide();
  w.Show();
  Bitmap expected(120, 100);
  TCanvas reference(&expected);
  for (TCanvas* canvas : {&image->Canvas(), &reference}) {
    canvas->Brush.SetColor(clGreen);
    canvas->FillRect({0, 0, 120, 100});
    DrawDisc(*canvas, 10, kBlue);
  }
  w.AnyEvent();
  ASSERT_TRUE(image->HeldAt());

  const auto shows = [&](const char* when) {
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 120; ++x) {
        const TColor seen = w.Pixel(20 + x, 30 + y);
        if (cover->Visible() && cover->WindowRect().Contains(20 + x, 30 + y)) {
          ASSERT_EQ(seen, kRed) << when << " at (" << x << ", " << y << ")";
        } else {
          ASSERT_EQ(seen, expected.Pixel(x, y)) << when << " at (" << x << ", " << y << ")";
        }
      }
    }
  };
  cover->Show();
  under->Show();
  w.AnyEvent();
  EXPECT_TRUE(image->OnFrameAt());
  EXPECT_FALSE(image->HeldAt());
  shows("covered");
  cover->SetBounds(55, 60, 40, 30);
  w.AnyEvent();
  EXPECT_TRUE(image->OnFrameAt());
  shows("the cover moved");
  cover->Hide();
  w.AnyEvent();
  EXPECT_TRUE(image->OnFrameAt());
  shows("uncovered but for the control under it");

  cover->Show();
  w.AnyEvent();
  for (TCanvas* canvas : {&image->Canvas(), &reference}) DrawDisc(*canvas, 60, clFuchsia);
  w.AnyEvent();
  shows("drawn on while covered");
  EXPECT_EQ(std::vector<TColor>(image->Picture().Pixels().begin(), image->Picture().Pixels().end()),
            std::vector<TColor>(expected.Pixels().begin(), expected.Pixels().end()));

  cover->Hide();
  under->Hide();
  w.AnyEvent();
  EXPECT_TRUE(image->HeldAt());
  shows("uncovered after the drawing");

  // A cover that wanders over the picture, until the picture is taken out whole.
  cover->Show();
  for (int step = 0; step < 40; ++step) {
    cover->SetBounds(20 + step * 2, 30 + step, 10, 10);
    w.AnyEvent();
  }
  EXPECT_FALSE(image->OnFrameAt());
  shows("under a wandering cover");
  cover->Hide();
  w.AnyEvent();
  EXPECT_TRUE(image->HeldAt());
  shows("after the wandering cover");
}
