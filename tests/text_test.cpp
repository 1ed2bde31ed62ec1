// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "toolkit/canvas.h"
#include "toolkit/dirty_region.h"
#include "toolkit/font_face.h"
#include "toolkit/font_registry.h"
#include "toolkit/utf8.h"

using namespace toolkit;

namespace {

// Checks text drawing by the marks it leaves on a white bitmap. Paper sets up the bitmap, canvas
// and font; Write draws a string and returns an Ink, which scans the whole bitmap for pixels that
// are no longer white. The tests then hold the ink's box, angle or single pixels against the width
// and height the same canvas reports. A tilt has to be set after the font's height, because
// changing the height makes the font upright again. The last tests cover missing fonts and
// malformed UTF-8.
constexpr TColor kPaper = clWhite;
constexpr const char* kWindowFace = "ＭＳ Ｐゴシック";

// Every pixel that is no longer the paper colour.
struct Ink {
  std::vector<TPoint> pixels;
  TRect bounds{};

  explicit Ink(const Bitmap& bitmap) {
    // The box starts inside out, so the first inked pixel sets all four edges: a single pixel at
    // (7, 3) gives {7, 3, 8, 4}. A blank bitmap leaves it inside out, so Empty() has to be asked
    // before the box is used.
    bounds = {bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        if (bitmap.Pixel(x, y) == kPaper) continue;
        pixels.push_back({x, y});
        bounds = {std::min(bounds.Left, x), std::min(bounds.Top, y), std::max(bounds.Right, x + 1),
                  std::max(bounds.Bottom, y + 1)};
      }
    }
  }
  bool Empty() const { return pixels.empty(); }

  // The angle of the ink's principal axis in degrees, clockwise on screen from the x axis.
  double PrincipalAngle() const {
    // The mean position is needed first, since the spread is measured about it. There must be at
    // least one pixel: with none the division yields NaN.
    double mx = 0, my = 0;
    for (const TPoint& p : pixels) mx += p.X, my += p.Y;
    mx /= double(pixels.size()), my /= double(pixels.size());
    double xx = 0, yy = 0, xy = 0;
    for (const TPoint& p : pixels) {
      xx += (p.X - mx) * (p.X - mx), yy += (p.Y - my) * (p.Y - my), xy += (p.X - mx) * (p.Y - my);
    }
    // Half the angle of the second moments is the direction in which the ink spreads most. Pixels
    // at (0, 0), (1, 1) and (2, 2) give xx = yy = xy = 2, so atan2(4, 0) is 90 degrees and the
    // result 45. It is positive clockwise because y grows downward. Text turned by 180 degrees
    // gives the same angle as level text.
    return 0.5 * std::atan2(2 * xy, xx - yy) * 180 / std::numbers::pi;
  }
};

// A canvas on white paper writing in black in the window's face with a clear brush.
struct Paper {
  // Declared before the canvas, which is built with its address; members are initialised in the
  // order of declaration.
  Bitmap bitmap;
  TCanvas canvas{&bitmap};

  explicit Paper(int width = 400, int height = 120, int fontHeight = -16)
      : bitmap(width, height, kPaper) {
    canvas.Font.SetName(kWindowFace);
    canvas.Font.SetHeight(fontHeight);
    canvas.Font.SetColor(clBlack);
    // A clear brush leaves the cell unpainted, so only the letters count as ink. Setting a brush
    // colour later makes the brush solid again, which several tests rely on.
    canvas.Brush.SetStyle(bsClear);
  }
  void Tilt(int escapement) {
    // The escapement is in tenths of a degree and positive counterclockwise, so -200 turns the
    // text 20 degrees clockwise. The rest of the record goes back unchanged.
    TLogFont record = canvas.Font.Handle();
    record.Escapement = escapement;
    canvas.Font.SetHandle(record);
  }
  Ink Write(int x, int y, const std::string& text) {
    canvas.TextOut(x, y, text);
    // The scan covers everything drawn on this paper so far, not just the latest string.
    return Ink(bitmap);
  }
};

struct UprightCase {
  // Negative heights give the em, positive ones the whole cell.
  int height;
  const char* text;
};

// GoogleTest finds this by its name and uses it to print the parameter of a failing case.
void PrintTo(const UprightCase& c, std::ostream* out) {
  *out << c.height << " \"" << c.text << '"';
}

class UprightText : public testing::TestWithParam<UprightCase> {};

TEST_P(UprightText, InkFillsTheCellFromEndToEnd) {
  const auto [height, text] = GetParam();
  Paper paper(500, 160, height);
  // The origin keeps clear of the bitmap's edges, so ink that spills out of the cell is seen and
  // not cut off.
  const int x = 20, y = 30;
  const int width = paper.canvas.TextWidth(text), cell = paper.canvas.TextHeight(text);
  ASSERT_GT(width, 0);
  const Ink ink = paper.Write(x, y, text);
  ASSERT_FALSE(ink.Empty());
  // One pixel of slack on each side leaves room for rounding and soft edges.
  EXPECT_GE(ink.bounds.Left, x - 1);
  EXPECT_LE(ink.bounds.Right, x + width + 1);
  EXPECT_GE(ink.bounds.Top, y - 1);
  EXPECT_LE(ink.bounds.Bottom, y + cell + 1);
  // No glyph has side bearings of a third of the cell.
  EXPECT_LE(ink.bounds.Left, x + cell / 3);
  // At height 16 the cell is 16 and the slack 16 / 3 = 5, so "Undo" must start by x = 25 and end
  // at most 5 pixels short of its width.
  EXPECT_GE(ink.bounds.Right, x + width - cell / 3);
}

INSTANTIATE_TEST_SUITE_P(Text, UprightText,
                         testing::Values(UprightCase{-16, "Start"}, UprightCase{16, "Undo"},
                                         UprightCase{-16, "黒(くろ)"}, UprightCase{-48, "優勝"},
                                         UprightCase{32, "33対31"},
                                         UprightCase{-21, "Handy Capped Player"}),
                         [](const auto& info) {
                           // A test name cannot contain a minus sign, so the sign becomes a word:
                           // -16 starts with "Em16_" and 16 with "Cell16_". Where CaseName returns
                           // nothing, the index keeps the names apart.
                           const int height = info.param.height;
                           const std::string words = CaseName(info.param.text);
                           return (height < 0 ? "Em" : "Cell") + std::to_string(std::abs(height)) +
                                  "_" +
                                  (words.empty() ? "Case" + std::to_string(info.index) : words);
                         });

TEST(Text, NegativeHeightIsTheEmAndPositiveTheWholeCell) {
  Paper em(400, 120, -40), cell(400, 120, 40);
  EXPECT_EQ(cell.canvas.TextHeight("黒"), 40);
  const int emCell = em.canvas.TextHeight("黒");
  EXPECT_GT(emCell, 40);  // the cell adds internal leading to the em
  // A full-width character fills most of the em but stays inside it.
  const Ink kanji = em.Write(0, 0, "黒");
  EXPECT_LE(kanji.bounds.Height(), 40);
  EXPECT_GE(kanji.bounds.Height(), 30);
  // The same face scaled to a smaller em: widths shrink by the ratio of the cells.
  const std::string text = "Handy Capped Player 黒(くろ)";
  const double ratio = double(em.canvas.TextWidth(text)) / cell.canvas.TextWidth(text);
  // The two fonts differ only in scale, so the widths must stand in the same ratio as the cells:
  // an em cell of 50 would call for about 1.25.
  EXPECT_NEAR(ratio, double(emCell) / 40, 0.05);
}

TEST(Text, EmptyStringPaintsNothingEvenOnASolidBrush) {
  Paper paper;
  // Replaces the clear brush with a solid one, so a box of even one column would show up as ink.
  paper.canvas.Brush.SetColor(clRed);
  EXPECT_EQ(paper.canvas.TextWidth(""), 0);
  EXPECT_TRUE(paper.Write(10, 10, "").Empty());
}

TEST(Text, TiltedTextRunsTwentyDegreesClockwiseFromItsTopLeftCorner) {
  Paper paper(700, 400, 40);
  const std::string text = "Victory 34 vs 30";
  const int upright = paper.canvas.TextWidth(text);
  paper.Tilt(-200);
  const int width = paper.canvas.TextWidth(text), cell = paper.canvas.TextHeight(text);
  // The width is measured along the base line, so turning the font must not change it.
  EXPECT_EQ(width, upright);
  const int x = 60, y = 50;
  const Ink ink = paper.Write(x, y, text);
  ASSERT_FALSE(ink.Empty());
  EXPECT_NEAR(ink.PrincipalAngle(), 20.0, 2.0);
  // Every inked pixel lies in the cell turned about (x, y).
  const double radians = 20 * std::numbers::pi / 180;
  const double c = std::cos(radians), s = std::sin(radians);
  for (const TPoint& p : ink.pixels) {
    const double dx = p.X + 0.5 - x, dy = p.Y + 0.5 - y;
    // Turns the pixel back by 20 degrees, into a distance along the base line and one down from
    // the cell's top. A pixel 94 right and 34 down comes out at about 100 along and 0 down, on the
    // top edge.
    const double along = dx * c + dy * s, down = -dx * s + dy * c;
    ASSERT_GE(along, -2) << p.X << "," << p.Y;
    ASSERT_LE(along, width + 2) << p.X << "," << p.Y;
    ASSERT_GE(down, -2) << p.X << "," << p.Y;
    ASSERT_LE(down, cell + 2) << p.X << "," << p.Y;
  }
  // It reaches both ends of the turned base line.
  EXPECT_LE(ink.bounds.Left, x + cell / 3);
  EXPECT_GE(ink.bounds.Right, x + int(width * c) - cell / 3);
}

TEST(Text, SolidBrushPaintsTheCellBoxAndAClearOneNothing) {
  Paper clear;
  clear.canvas.Brush.SetColor(clRed);
  // The style has to follow the colour, since setting a colour makes the brush solid.
  clear.canvas.Brush.SetStyle(bsClear);
  const Ink clearInk = clear.Write(10, 20, "Hint");
  for (const TPoint& p : clearInk.pixels) ASSERT_NE(clear.bitmap.Pixel(p.X, p.Y), clRed);

  Paper solid;
  solid.canvas.Brush.SetColor(clRed);
  const int width = solid.canvas.TextWidth("Hint"), cell = solid.canvas.TextHeight("Hint");
  const Ink box = solid.Write(10, 20, "Hint");
  // The box must match the measured size exactly, with no slack: it is what the brush fills,
  // whatever the letters do.
  EXPECT_EQ(box.bounds, Bounds(10, 20, width, cell));
  int red = 0;
  for (const TPoint& p : box.pixels) red += solid.bitmap.Pixel(p.X, p.Y) == clRed;
  EXPECT_GT(red, int(box.pixels.size()) / 2);  // the letters cover less than half the box
}

TEST(Text, TiltedBoxTurnsWithTheText) {
  Paper paper(400, 300, 40);
  paper.canvas.Brush.SetColor(clRed);
  paper.Tilt(-200);
  const int width = paper.canvas.TextWidth("Draw"), cell = paper.canvas.TextHeight("Draw");
  paper.Write(50, 50, "Draw");
  // Turned clockwise: the upright box's top-right corner stays paper, while the turned box
  // reaches down at its far end and left of x at its bottom-left corner, below the letters.
  EXPECT_EQ(paper.bitmap.Pixel(50 + width - 2, 52), kPaper);
  const double radians = 20 * std::numbers::pi / 180;
  const double c = std::cos(radians), s = std::sin(radians);
  // Maps a point of the upright cell to its place after the turn. With a cell of 40, (3, 37) lands
  // on (40, 85), ten pixels left of the origin.
  const auto turned = [&](double along, double down) {
    return paper.bitmap.Pixel(int(50 + along * c - down * s), int(50 + along * s + down * c));
  };
  EXPECT_EQ(turned(width - 3, 3), clRed);
  EXPECT_EQ(turned(3, cell - 3), clRed);
}

// What the canvas tells it changed holds every pixel the text changed, and little more: a
// box about the ink, not the whole bitmap.
TEST(Text, TellsTheBoxOfWhatItChanged) {
  struct Case {
    int escapement, x, y;
    bool solid;
  };
  for (const auto [escapement, x, y, solid] :
       {Case{0, 20, 30, false}, Case{0, 20, 30, true}, Case{-200, 40, 10, false},
        Case{-200, 40, 10, true}, Case{1800, 300, 100, false}, Case{-200, -60, 70, false}}) {
    SCOPED_TRACE(testing::Message()
                 << escapement << " at " << x << ", " << y << (solid ? ", solid" : ""));
    Paper paper(400, 200, 40);
    if (solid) paper.canvas.Brush.SetColor(clRed);
    paper.Tilt(escapement);
    // Collects the union of what is reported, so the canvas may tell of its changes in one call or
    // several.
    TRect told;
    paper.canvas.OnChange = [&told](const TRect& area) { told = Union(told, area); };
    const Ink ink = paper.Write(x, y, "Victory 34");
    ASSERT_FALSE(ink.Empty());
    // The intersection equals the ink's box only if that box lies wholly inside the reported area.
    EXPECT_EQ(Intersect(told, ink.bounds), ink.bounds);
    // The upper limit matters as much as the lower: reporting the whole bitmap would satisfy the
    // line above.
    EXPECT_LE(told.Width(), ink.bounds.Width() + 4);
    EXPECT_LE(told.Height(), ink.bounds.Height() + 4);
  }
}

TEST(Text, HeightChangeMakesTheFontUprightAndColourChangeKeepsTheTilt) {
  TFont font;
  TLogFont record = font.Handle();
  record.Escapement = -200;
  font.SetHandle(record);
  font.SetColor(clYellow);
  EXPECT_EQ(font.Handle().Escapement, -200);
  font.SetHeight(128);
  EXPECT_EQ(font.Handle().Escapement, 0);
  EXPECT_EQ(font.Height(), 128);
  EXPECT_EQ(font.Color(), clYellow);

  // Drawn: after the height change the text runs level again.
  Paper paper(600, 200, 30);
  paper.Tilt(-200);
  // The order is the point here: the tilt is set first, and the new height has to cancel it.
  paper.canvas.Font.SetHeight(40);
  EXPECT_NEAR(paper.Write(10, 10, "Victory Victory").PrincipalAngle(), 0.0, 1.0);
}

TEST(Text, GlyphsTurnedForOneDrawAreNotReusedUpright) {
  Paper tilted(300, 200, -37);
  tilted.Tilt(-200);
  // The same face, size and characters are drawn again below, so turned glyphs kept without regard
  // to their angle would be reused there.
  tilted.Write(5, 5, "一一");
  // The long stroke of "一" is thin upright and a third of the em tall when turned 20°.
  Paper upright(300, 200, -37);
  // The limit is 37 / 5 = 7 pixels, while a stroke of one em turned by 20 degrees rises by about
  // 12.
  EXPECT_LE(upright.Write(5, 5, "一一").bounds.Height(), 37 / 5);
}

TEST(Text, HugeTextAtNegativePositionsIsClipped) {
  struct Placement {
    int escapement, x, y;
  };
  // Each runs from off the bitmap across it: rightward and down, or leftward and up.
  for (const auto [escapement, x, y] :
       {Placement{0, -150, -120}, Placement{-200, -150, -120}, Placement{1800, 350, 270}}) {
    Paper paper(200, 150, 400);
    paper.Tilt(escapement);
    const Ink ink = paper.Write(x, y, "優勝 Victory");
    EXPECT_FALSE(ink.Empty()) << escapement;
    // Clipping applies to drawing only; the measured width still exceeds twice that of the bitmap.
    EXPECT_GT(paper.canvas.TextWidth("優勝 Victory"), 400) << escapement;
  }
  Paper far;
  far.canvas.Brush.SetColor(clRed);
  far.Tilt(-200);
  // Such positions are close to the limits of a 32-bit int, so there is little room for adding
  // sizes to them. The solid brush makes the test cover the box as well as the letters.
  EXPECT_TRUE(far.Write(-2000000000, 2000000000, "Far away").Empty());
}

TEST(Text, UnknownFaceFallsBackToAFontThatDraws) {
  Paper paper;
  // The colon and the hyphen have a meaning in fontconfig's pattern syntax, so a name with both
  // also tests that it is handled as a plain name.
  paper.canvas.Font.SetName("No Such Face: Anywhere-Bold");
  EXPECT_GT(paper.canvas.TextWidth("Kandrix"), 0);
  EXPECT_FALSE(paper.Write(5, 5, "Kandrix").Empty());
}

TEST(TextDeathTest, WithoutAnyFontTextMeasuresNothingAndSaysSoOnce) {
  // In this style the child process runs the test binary afresh, so it does not inherit fonts that
  // earlier tests have loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string config = testing::TempDir() + "kandrix-no-fonts.conf";
  std::ofstream(config) << "<fontconfig></fontconfig>\n";
  const auto drawWithoutFonts = [&config] {
    // Has to come before the first Paper, so that the empty configuration is in place when a font
    // is first looked up.
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    Paper paper;
    paper.canvas.Brush.SetColor(clRed);
    const bool nothing = paper.canvas.TextWidth("Kandrix") == 0 &&
                         paper.canvas.TextHeight("Kandrix") == 0 &&
                         paper.Write(5, 5, "Kandrix 黒").Empty();
    // A different face calls for another lookup, which must fail quietly: the message is expected
    // once for the whole process.
    paper.canvas.Font.SetName("Another Face");
    std::exit(nothing && paper.Write(5, 5, "Kandrix").Empty() ? 0 : 1);
  };
  // The pattern spans all of the error output and allows a single line break at its end, so a
  // second message would fail the test.
  EXPECT_EXIT(drawWithoutFonts(), testing::ExitedWithCode(0),
              "^[^\n]*no usable scalable font[^\n]*\n$");
}

TEST(Text, MalformedUtf8NeitherCrashesNorSwallowsTheGoodCharacters) {
  Paper paper;
  // The literal is split because B is a hexadecimal digit and would otherwise be read as part of
  // the escape before it. A width of at least that of "AB" shows that both letters survived the
  // bad bytes.
  EXPECT_GE(paper.canvas.TextWidth("A\xff\xe9\xbb"
                                   "B\xc0"),
            paper.canvas.TextWidth("AB"));
  EXPECT_FALSE(paper
                   .Write(5, 5,
                          "\xf0\x9f"
                          "A")
                   .Empty());
}

struct Utf8Case {
  const char* text;
  std::u32string codePoints;
};

TEST(Utf8, DecodesEveryLengthAndReplacesWhatIsMalformed) {
  // In the malformed rows each rejected byte yields one U+FFFD: two for the overlong form, three
  // for the surrogate, four for the value that is too large. Decoding resumes at the next byte, so
  // the z after a stray 0x80 is kept.
  const Utf8Case cases[] = {
      {"A", U"A"},
      {"\xc2\xa9", U"\u00a9"},
      {"黒", U"黒"},
      {"\xf0\x9f\x8e\xb2", U"\U0001F3B2"},
      {"\xc0\xaf", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xe9\xbb", U"\uFFFD\uFFFD"},                      // truncated
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},            // surrogate
      {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"a\x80z", U"a\uFFFDz"},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.codePoints) << c.text;
}

}  // namespace

namespace {

// A glyph's coverage at each pixel, relative to the pen.
using Coverage = std::map<std::pair<int, int>, int>;

void AddRun(void* context, int x, int y, int length, std::uint8_t coverage) {
  auto& runs = *static_cast<Coverage*>(context);
  for (int i = 0; i < length; ++i) runs[{x + i, y}] += coverage;
}

Coverage OfImage(const GlyphImage& image) {
  Coverage whole;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t c = image.coverage[std::size_t(y) * std::size_t(image.width) + x];
      if (c != 0) whole[{image.left + x, image.top + y}] = c;
    }
  }
  return whole;
}

// Large glyphs are drawn run by run from their outlines, never as whole images: the runs cover
// exactly the pixels of the image, each once, with the same coverage, upright and turned.
TEST(TextRuns, AGlyphsRunsAreItsImage) {
  FontFace* face = FaceForName(kWindowFace);
  ASSERT_NE(face, nullptr);
  for (const char32_t character : {U'8', U'W', U'勝'}) {
    const unsigned glyph = face->GlyphIndex(character);
    for (const int pixelSize : {40, 600}) {
      for (const int escapement : {0, 900, 450, -300}) {
        SCOPED_TRACE(testing::Message()
                     << unsigned(character) << " at " << pixelSize << " px, " << escapement);
        Coverage runs;
        ASSERT_TRUE(face->RenderRuns(glyph, pixelSize, escapement, &AddRun, &runs));
        const Coverage whole = OfImage(face->Render(glyph, pixelSize, escapement));
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(runs, whole);
      }
    }
  }
}

}  // namespace
