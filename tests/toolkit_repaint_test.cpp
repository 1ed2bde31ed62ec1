// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/toolkit_window.h"
#include "toolkit/form.h"
#include "toolkit/headless_backend.h"
#include "toolkit/keys.h"

using namespace toolkit;

namespace {

// Changes the controls of a headless window and reads pixels back to see what a repaint shows. A
// change does not reach the framebuffer by itself: the tests make it, call AnyEvent so that a
// present follows, and only then sample. Showing the form presents as well, so its first look can
// be read at once. Where the extent of a repaint matters, the rectangles last handed to the
// backend are checked too. Colours hold blue in the high byte, hence the value of kBlue.
constexpr TColor kRed = clRed, kBlue = 0xFF0000;

// Each present repaints only what changed, so these check that what changed out of sight
// still shows once it comes into sight.
TEST(ToolkitRepaint, ControlChangedWhileHiddenShowsItsNewLookWhenShown) {
  ToolkitWindow w;
  auto* control = w.Add<TControl>(w.form, "C", {10, 10, 60, 60}, kRed);
  auto* image = w.Add<TImage>(w.form, "I", {100, 10, 150, 60});
  image->Canvas().Brush.SetColor(kRed);
  image->Canvas().FillRect({0, 0, 50, 50});
  w.form.Show();
  control->Hide();
  image->Hide();
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(30, 30), clBlack);

  control->SetColor(kBlue);
  image->Canvas().Brush.SetColor(kBlue);
  // Only the corner is redrawn. Window point (105, 15) is (5, 5) in the image and turns blue,
  // while (130, 30) is (30, 20) and must keep the red drawn before hiding.
  image->Canvas().FillRect({0, 0, 10, 10});
  // Lets a present pass while both are still hidden; a change forgotten at that point would be
  // missed once they show.
  w.AnyEvent();
  control->Show();
  image->Show();
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(30, 30), kBlue);
  EXPECT_EQ(w.Pixel(105, 15), kBlue);
  EXPECT_EQ(w.Pixel(130, 30), kRed);
}

TEST(ToolkitRepaint, DrawingUnderACoveringControlShowsWhenItIsHidden) {
  ToolkitWindow w;
  auto* image = w.Add<TImage>(w.form, "I", {10, 10, 110, 110});
  auto* cover = w.Add<TControl>(w.form, "C", {0, 0, 200, 200}, kBlue);
  image->Canvas().Brush.SetColor(kRed);
  image->Canvas().FillRect({0, 0, 100, 100});
  w.form.Show();
  image->Canvas().Brush.SetColor(clLime);
  // Window point (35, 35) is (25, 25) in the image, inside this square, and (15, 15) is (5, 5),
  // outside it.
  image->Canvas().FillRect({20, 20, 40, 40});
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(35, 35), kBlue) << "the cover stays on top";
  cover->Hide();
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(35, 35), clLime);
  EXPECT_EQ(w.Pixel(15, 15), kRed);
  EXPECT_EQ(w.Pixel(150, 150), clBlack);
}

// The window's colour is painted only where no look lies: a picture smaller than its image
// and an image with no picture yet leave it showing, around the looks that lie over them.
TEST(ToolkitRepaint, WindowColourShowsWhereNoLookLies) {
  ToolkitWindow w;
  auto* image = w.Add<TImage>(w.form, "I", {10, 10, 110, 110});
  image->Canvas().Brush.SetColor(kRed);
  image->Canvas().FillRect({0, 0, 100, 100});
  image->SetBounds(10, 10, 150, 150);  // its picture stays 100 × 100
  auto* blank = w.Add<TImage>(w.form, "B", {200, 10, 300, 110});
  w.Add<TControl>(*blank, "C", {20, 20, 60, 60}, kRed);
  // Covers the whole window, so hiding it makes everything beneath repaint at once.
  auto* cover = w.Add<TControl>(w.form, "Cover", {0, 0, 400, 300}, kBlue);
  w.form.Show();
  cover->Hide();
  w.AnyEvent();
  const struct {
    TPoint at;
    TColor colour;
  } expected[] = {{{50, 50}, kRed},     {{130, 130}, clBlack}, {{50, 130}, clBlack},
                  {{205, 15}, clBlack}, {{240, 50}, kRed},     {{290, 100}, clBlack},
                  {{350, 250}, clBlack}};
  for (const auto& [at, colour] : expected) {
    EXPECT_EQ(w.Pixel(at.X, at.Y), colour) << at.X << ", " << at.Y;
  }
}

TEST(ToolkitRepaint, MovedControlLeavesItsOldPlaceRepaintedAndTakesItsChildren) {
  ToolkitWindow w;
  auto* panel = w.Add<TControl>(w.form, "P", {10, 10, 110, 110}, kBlue);
  w.Add<TControl>(*panel, "C", {10, 10, 30, 30}, kRed);
  w.form.Show();
  // SetBounds takes a width and a height, not a right and bottom edge. The child keeps its offset
  // of 10, so it moves from (20, 20) to (210, 110).
  panel->SetBounds(200, 100, 100, 100);
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(50, 50), clBlack);
  EXPECT_EQ(w.Pixel(25, 25), clBlack) << "the child's old place too";
  EXPECT_EQ(w.Pixel(250, 150), kBlue);
  EXPECT_EQ(w.Pixel(215, 115), kRed);
}

TEST(ToolkitRepaint, ShrinkingAParentRepaintsWhatItNoLongerShowsOfItsChild) {
  ToolkitWindow w;
  auto* panel = w.Add<TControl>(w.form, "P", {10, 10, 110, 110}, kBlue);
  w.Add<TControl>(*panel, "C", {50, 50, 100, 100}, kRed);
  w.form.Show();
  EXPECT_EQ(w.Pixel(100, 100), kRed);
  // The panel now ends at 70 while its child starts at 60, so only a strip 10 pixels wide of the
  // child stays in sight.
  panel->SetBounds(10, 10, 60, 60);
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(100, 100), clBlack);
  EXPECT_EQ(w.Pixel(65, 65), kRed);
}

TEST(ToolkitRepaint, CanvasDrawingOnAnImageShowsAfterTheNextEventAndOnlyItIsHandedOver) {
  ToolkitWindow w;
  auto* image = w.Add<TImage>(w.form, "I", {100, 50, 300, 250});
  image->Canvas().Brush.SetColor(clGreen);
  image->Canvas().FillRect({0, 0, 200, 200});
  w.form.Show();
  TCanvas& canvas = image->Canvas();
  canvas.Pen.Color = kRed;
  canvas.Brush.SetColor(kBlue);
  canvas.Ellipse(10, 10, 50, 50);
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(130, 80), kBlue);
  // With no rectangles the loop below would pass without checking anything.
  ASSERT_FALSE(w.backend.LastChanges().empty());
  for (const TRect& r : w.backend.LastChanges()) {
    // A rectangle equals its intersection with the box only if it lies inside it. The box is the
    // ellipse's 10 to 50 shifted by the image's corner (100, 50).
    EXPECT_EQ(Intersect(r, {110, 60, 150, 100}), r) << "only the ellipse's box changed";
  }

  canvas.MoveTo(0, 150);
  canvas.LineTo(199, 150);
  canvas.SetPixel(5, 5, clYellow);
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(200, 200), kRed);
  EXPECT_EQ(w.Pixel(105, 55), clYellow);
}

TEST(ToolkitRepaint, StateWrittenStraightIntoControlsShows) {
  ToolkitWindow w;
  auto* group = w.Add<TRadioGroup>(w.form, "G", {20, 20, 320, 80});
  group->Items = {"Black", "White"};
  group->Columns = 2;
  group->ItemIndex = 0;
  auto* panel = w.Add<TPanel>(w.form, "P", {20, 150, 120, 250}, clGreen);
  w.form.Show();

  group->ItemIndex = 1;
  w.AnyEvent();
  EXPECT_FALSE(w.backend.LastChanges().empty()) << "a new selection";
  group->ItemIndex = 0;
  // Presents the selection change on its own, so the next LastChanges can only come from the
  // rewritten item.
  w.AnyEvent();
  group->Items[0] = "Schwarz";
  w.AnyEvent();
  EXPECT_FALSE(w.backend.LastChanges().empty()) << "a rewritten item";
  panel->BevelOuter = bvLowered;
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(20, 150), clBtnShadow);
  panel->Font.SetColor(clYellow);
  panel->Font.SetHeight(-60);
  panel->SetCaption("8");
  w.AnyEvent();
  // Counts pixels over the whole panel because the exact place of the digit's strokes depends on
  // the font.
  int yellow = 0;
  for (int y = 150; y < 250; ++y) {
    for (int x = 20; x < 120; ++x) yellow += w.Pixel(x, y) == clYellow;
  }
  EXPECT_GT(yellow, 0);
  w.form.SetColor(kBlue);
  w.AnyEvent();
  EXPECT_EQ(w.Pixel(399, 299), kBlue) << "a new window colour repaints the background";
}

// The window says it has settled after every event, with the event's effects in place, and
// only while it shows.
TEST(ToolkitRepaint, SettlesAfterEachEventBeforeRepainting) {
  ToolkitWindow w;
  auto* button = w.Add<TButton>(w.form, "B", {10, 10, 60, 40});
  std::vector<std::string> log;
  button->OnClick = [&log] { log.push_back("click"); };
  w.form.OnSettled = [&log] { log.push_back("settled"); };
  w.AnyEvent();
  EXPECT_TRUE(log.empty());  // not shown yet
  w.form.Show();
  EXPECT_EQ(log, std::vector<std::string>{"settled"});
  log.clear();
  w.user.Click(*button);
  // A click may take several events, each with its own "settled", so only the last two entries are
  // fixed. The check also guards the index below.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "click");
  EXPECT_EQ(log.back(), "settled");
  log.clear();
  w.form.KeyDown(*ParseKey("Tab"));
  EXPECT_EQ(log, std::vector<std::string>{"settled"});
  w.form.Close();
  // Drops whatever closing itself logged; only the event after it counts.
  log.clear();
  w.AnyEvent();
  EXPECT_TRUE(log.empty());
}

}  // namespace
