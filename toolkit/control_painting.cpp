// SPDX-License-Identifier: GPL-3.0-or-later
// The looks of the controls: the classic desktop's 3-D bevels, etched frames and radio marks.
#include <algorithm>
#include <array>
#include <string_view>

#include "toolkit/controls.h"

namespace toolkit {

namespace {

// The light inner edge of a raised button, between the face and its white highlight.
constexpr TColor kBtnLight = 0xE3E3E3;
constexpr TColor kWindow = clWhite;

TRect Inset(const TRect& rect, int by) {
  return {rect.Left + by, rect.Top + by, rect.Right - by, rect.Bottom - by};
}

// A one-pixel frame: the top and left edges in one colour, the bottom and right in another,
// which also takes the top-right and bottom-left corners.
void Edges(Bitmap& surface, const TRect& r, TColor topLeft, TColor bottomRight) {
  surface.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
  surface.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
  surface.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  surface.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

TRect WholeOf(const TCanvas& canvas) {
  return {0, 0, canvas.Surface()->Width(), canvas.Surface()->Height()};
}

TColor CaptionColour(const TControl& control) {
  return control.Enabled() ? control.Font.Color() : clGrayText;
}

void WriteText(TCanvas& canvas, int x, int y, std::string_view text, TColor colour) {
  canvas.Brush.SetStyle(bsClear);
  canvas.Font.SetColor(colour);
  canvas.TextOut(x, y, text);
}

void WriteCentred(TCanvas& canvas, const TRect& box, std::string_view text, TColor colour) {
  const int x = box.Left + (box.Width() - canvas.TextWidth(text)) / 2;
  const int y = box.Top + (box.Height() - canvas.TextHeight(text)) / 2;
  WriteText(canvas, x, y, text, colour);
}

// The round radio mark, 12 × 12: S shadow and D dark shadow on the upper-left half of its two
// rings, H highlight and L light on the lower-right half, W the white well, o the dot that
// shows on the selected item, '.' the background.
constexpr int kMarkSize = 12;
constexpr int kMarkGap = 5;
constexpr std::array<std::string_view, kMarkSize> kRadioMark{
    "....SSSS....",  //
    "..SSDDDDSS..",  //
    ".SDDWWWWDLH.",  //
    ".SDWWWWWWLH.",  //
    "SDWWWooWWWLH",  //
    "SDWWooooWWLH",  //
    "SDWWooooWWLH",  //
    "SDWWWooWWWLH",  //
    ".SDWWWWWWLH.",  //
    ".SLLWWWWLLH.",  //
    "..HHLLLLHH..",  //
    "....HHHH....",  //
};

TColor MarkColour(char code, bool selected) {
  switch (code) {
    case 'S':
      return clBtnShadow;
    case 'D':
      return cl3DDkShadow;
    case 'H':
      return clBtnHighlight;
    case 'L':
      return kBtnLight;
    case 'o':
      return selected ? clWindowText : kWindow;
    default:
      return kWindow;
  }
}

// The dotted focus frame: every other pixel of the rectangle's outline, counted from its
// top-left corner, in the text colour.
void DrawFocusFrame(Bitmap& surface, const TRect& r) {
  if (r.Width() < 2 || r.Height() < 2) return;
  const auto dot = [&surface, &r](int x, int y) {
    if ((x - r.Left + y - r.Top) % 2 == 0) surface.SetPixel(x, y, clWindowText);
  };
  for (int x = r.Left; x < r.Right; ++x) {
    dot(x, r.Top);
    dot(x, r.Bottom - 1);
  }
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    dot(r.Left, y);
    dot(r.Right - 1, y);
  }
}

void DrawRadioMark(Bitmap& surface, int left, int top, bool selected) {
  for (int y = 0; y < kMarkSize; ++y) {
    for (int x = 0; x < kMarkSize; ++x) {
      const char code = kRadioMark[std::size_t(y)][std::size_t(x)];
      if (code != '.') surface.SetPixel(left + x, top + y, MarkColour(code, selected));
    }
  }
}

}  // namespace

void TControl::Paint(TCanvas& canvas) const {
  canvas.Surface()->FillRect(WholeOf(canvas), Color());
}

void TButton::Paint(TCanvas& canvas) const {
  Bitmap& surface = *canvas.Surface();
  const TRect whole = WholeOf(canvas);
  const bool down = IsDown();
  surface.FillRect(whole, Color());
  if (down) {
    Edges(surface, whole, cl3DDkShadow, cl3DDkShadow);
    Edges(surface, Inset(whole, 1), clBtnShadow, clBtnShadow);
  } else {
    Edges(surface, whole, clBtnHighlight, cl3DDkShadow);
    Edges(surface, Inset(whole, 1), kBtnLight, clBtnShadow);
  }
  // A held button's caption sinks with its face.
  const TRect box = down ? Bounds(1, 1, whole.Width(), whole.Height()) : whole;
  WriteCentred(canvas, box, Caption(), CaptionColour(*this));
  constexpr int kFocusInset = 4;
  if (ShowsFocusFrame()) DrawFocusFrame(surface, Inset(whole, kFocusInset));
}

void TLabel::Paint(TCanvas& canvas) const {
  canvas.Surface()->FillRect(WholeOf(canvas), Color());
  WriteText(canvas, 0, 0, Caption(), CaptionColour(*this));
}

void TPanel::Paint(TCanvas& canvas) const {
  Bitmap& surface = *canvas.Surface();
  const TRect whole = WholeOf(canvas);
  surface.FillRect(whole, Color());
  if (BevelOuter != bvNone) {
    const bool raised = BevelOuter == bvRaised;
    const TColor topLeft = raised ? clBtnHighlight : clBtnShadow;
    const TColor bottomRight = raised ? clBtnShadow : clBtnHighlight;
    for (int i = 0; i < BevelWidth; ++i) Edges(surface, Inset(whole, i), topLeft, bottomRight);
  }
  WriteCentred(canvas, whole, Caption(), CaptionColour(*this));
}

void TRadioGroup::Paint(TCanvas& canvas) const {
  Bitmap& surface = *canvas.Surface();
  const TRect whole = WholeOf(canvas);
  const int titleHeight = TitleHeight();
  surface.FillRect(whole, Color());

  // An etched frame: a shadow line with a highlight line just inside and below it.
  const TRect frame{0, titleHeight / 2, whole.Right, whole.Bottom};
  Edges(surface, {frame.Left, frame.Top, frame.Right - 1, frame.Bottom - 1}, clBtnShadow,
        clBtnShadow);
  Edges(surface, {frame.Left + 1, frame.Top + 1, frame.Right, frame.Bottom}, clBtnHighlight,
        clBtnHighlight);

  // The title interrupts the frame's top edge.
  constexpr int kTitleLeft = 8, kTitlePad = 2;
  if (!Caption().empty()) {
    const int width = canvas.TextWidth(Caption());
    surface.FillRect({kTitleLeft - kTitlePad, 0, kTitleLeft + width + kTitlePad, titleHeight},
                     Color());
    WriteText(canvas, kTitleLeft, 0, Caption(), CaptionColour(*this));
  }

  for (int i = 0; i < int(Items.size()); ++i) {
    const TRect item = ItemRect(i);
    DrawRadioMark(surface, item.Left, item.Top + (item.Height() - kMarkSize) / 2, i == ItemIndex);
    const std::string_view text = Items[std::size_t(i)];
    const int textTop = item.Top + (item.Height() - canvas.TextHeight(text)) / 2;
    const int textLeft = item.Left + kMarkSize + kMarkGap;
    WriteText(canvas, textLeft, textTop, text, CaptionColour(*this));
    // The focus frame surrounds the text of the selected item, or of the first while none is.
    if (ShowsFocusFrame() && i == std::max(ItemIndex, 0)) {
      const TRect textBox =
          Bounds(textLeft, textTop, canvas.TextWidth(text), canvas.TextHeight(text));
      DrawFocusFrame(surface, Inset(textBox, -1));
    }
  }
}

}  // namespace toolkit
