// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "toolkit/colour.h"

namespace toolkit {

enum TFontCharset : std::uint8_t { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };

// The record a font is made from. Height < 0 is the character height in pixels, Height > 0
// the height of the character cell (internal leading included). Escapement is the angle of the
// base line in tenths of a degree, counter-clockwise on screen.
struct TLogFont {
  std::int32_t Height = 0;
  std::int32_t Width = 0;
  std::int32_t Escapement = 0;
  std::int32_t Orientation = 0;
  std::int32_t Weight = 400;
  std::uint8_t Italic = 0;
  std::uint8_t Underline = 0;
  std::uint8_t StrikeOut = 0;
  std::uint8_t CharSet = DEFAULT_CHARSET;
  std::uint8_t OutPrecision = 0;
  std::uint8_t ClipPrecision = 0;
  std::uint8_t Quality = 0;
  std::uint8_t PitchAndFamily = 0;
  std::string FaceName;
  bool operator==(const TLogFont&) const = default;
};

// A control's or canvas's font: a logical-font record plus a colour. Changing the name, height
// or character set makes a new upright font (escapement 0); changing the colour keeps the font.
class TFont {
 public:
  TFont();

  const std::string& Name() const { return record_.FaceName; }
  void SetName(std::string name);
  int Height() const { return record_.Height; }
  void SetHeight(int height);
  std::uint8_t Charset() const { return record_.CharSet; }
  void SetCharset(std::uint8_t charset);
  TColor Color() const { return colour_; }
  void SetColor(TColor colour) { colour_ = colour; }

  // The logical-font record of the current font, and its replacement by a font made from one.
  const TLogFont& Handle() const { return record_; }
  void SetHandle(const TLogFont& record) { record_ = record; }

 private:
  void MakeUpright();

  TLogFont record_;
  TColor colour_ = clWindowText;
};

}  // namespace toolkit
