// SPDX-License-Identifier: GPL-3.0-or-later
// Composing into window memory of another pixel layout gives, pixel for pixel, what composing
// into a Bitmap gives, converted; nothing outside the frame's rows is touched.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

#include "toolkit/frame.h"

using toolkit::Bitmap;
using toolkit::Frame;
using toolkit::PixelLayout;
using toolkit::TColor;
using toolkit::TRect;

namespace {

// Runs one script of fills and draws twice, through the frame functions on a plain vector and
// through Bitmap's own methods, once for each layout listed in the suite at the end. The Bitmap is
// the reference, so that comparison relies on InLayout to translate its pixels. InLayout is
// therefore pinned by literal values in a test of its own, and the last test writes through a
// frame laid over a Bitmap.
struct LayoutCase {
  const char* name;
  PixelLayout layout;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class FrameLayouts : public testing::TestWithParam<LayoutCase> {};

// A source whose every pixel differs in all three channels.
Bitmap Gradient(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts wrap modulo 256: green at y = 10 is 29 * 10 + 5 = 295, stored as 39, which no
      // other row of the 9 by 11 source has.
      picture.SetPixel(x, y,
                       toolkit::RGB(std::uint8_t(17 * x + 3), std::uint8_t(29 * y + 5),
                                    std::uint8_t(7 * x + 11 * y + 1)));
    }
  }
  return picture;
}

constexpr std::uint32_t kPadding = 0xA5A5A5A5;

TEST_P(FrameLayouts, ComposeAsABitmapDoesInTheFramesLayout) {
  constexpr int kWidth = 23;
  constexpr int kHeight = 17;
  constexpr int kStride = 29;  // rows padded, as window surfaces may be
  const PixelLayout layout = GetParam().layout;
  // The stride counts pixels, not bytes: pixel (0, 1) is element 29, and each row ends in 29 - 23
  // = 6 padding elements.
  std::vector<std::uint32_t> memory(std::size_t(kStride) * kHeight, kPadding);
  const Frame frame{.pixels = memory.data(),
                    .width = kWidth,
                    .height = kHeight,
                    .stride = kStride,
                    .layout = layout};
  // Starts black while the memory starts as padding, so the two agree only because the first fill
  // covers the whole frame.
  Bitmap expected(kWidth, kHeight, toolkit::clBlack);
  const Bitmap source = Gradient(9, 11);

  // A fill, then draws clipped by the frame on every side and by an explicit clip.
  const auto both = [&](auto&& onFrame, auto&& onBitmap) {
    onFrame();
    onBitmap();
  };
  both(
      [&] {
        // The rectangle passes the frame on all four sides and FillFrame has to cut it to 23 by
        // 17, while the Bitmap is given the rectangle already cut.
        toolkit::FillFrame(frame, {-5, -5, 40, 40}, 0x123456);
      },
      [&] {
        expected.FillRect({0, 0, kWidth, kHeight}, 0x123456);
      });
  both(
      [&] {
        toolkit::FillFrame(frame, {2, 3, 9, 8}, toolkit::clFuchsia);
      },
      [&] {
        expected.FillRect({2, 3, 9, 8}, toolkit::clFuchsia);
      });
  // Wide enough to leave the clipping to the frame's own edges. Drawn at (18, 10), the 9 by 11
  // source would reach column 26 and row 20, so an unclipped row would land in the padding.
  const TRect everything{-100, -100, 100, 100};
  for (const auto& [left, top, clip] :
       {std::tuple{-4, -6, everything}, std::tuple{18, 10, everything},
        std::tuple{5, 4, TRect{7, 6, 12, 13}}}) {
    both([&] { toolkit::DrawOnFrame(frame, left, top, source, clip); },
         [&] { expected.Draw(left, top, source, clip); });
  }

  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kStride; ++x) {
      const std::uint32_t got = memory[std::size_t(y) * kStride + std::size_t(x)];
      if (x >= kWidth) {
        ASSERT_EQ(got, kPadding) << "padding at (" << x << ", " << y << ")";
      } else {
        ASSERT_EQ(got, toolkit::InLayout(expected.Pixel(x, y), layout))
            << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    , FrameLayouts,
    testing::Values(
        LayoutCase{"ColourOrder", toolkit::kColourLayout},
        LayoutCase{"BlueInTheLowByte", {.redShift = 16, .greenShift = 8, .blueShift = 0}},
        LayoutCase{"RedInTheHighByte", {.redShift = 24, .greenShift = 16, .blueShift = 8}},
        LayoutCase{"OpaqueAlpha",
                   {.redShift = 16, .greenShift = 8, .blueShift = 0, .opaque = 0xFF000000}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(Frame, InLayoutPlacesEachChannel) {
  // Red sits in the low byte of a TColor, so the colour layout gives 0x563412.
  constexpr TColor kColour = toolkit::RGB(0x12, 0x34, 0x56);
  EXPECT_EQ(toolkit::InLayout(kColour, toolkit::kColourLayout), 0x563412u);
  EXPECT_EQ(toolkit::InLayout(kColour, {.redShift = 16, .greenShift = 8, .blueShift = 0}),
            0x123456u);
  EXPECT_EQ(toolkit::InLayout(kColour,
                              {.redShift = 24, .greenShift = 16, .blueShift = 8, .opaque = 0xFF}),
            0x123456FFu);
}

TEST(Frame, AFrameOfABitmapWritesTheBitmap) {
  Bitmap picture(4, 3, toolkit::clBlack);
  toolkit::FillFrame(toolkit::FrameOf(picture), {1, 1, 3, 2}, toolkit::clLime);
  // Right and bottom are exclusive: {1, 1, 3, 2} covers only x = 1 and 2 of row 1.
  EXPECT_EQ(picture.Pixel(1, 1), toolkit::clLime);
  EXPECT_EQ(picture.Pixel(2, 1), toolkit::clLime);
  EXPECT_EQ(picture.Pixel(3, 1), toolkit::clBlack);
  EXPECT_EQ(picture.Pixel(1, 2), toolkit::clBlack);
}

}  // namespace
