// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string_view>

#include "toolkit/bitmap.h"
#include "toolkit/colour.h"
#include "toolkit/font.h"

namespace toolkit {

// Text in a font record: UTF-8, laid out along a base line turned by the record's escapement.
// Characters the face has no glyph for take no room and draw nothing. Without a usable font,
// text measures 0 and draws nothing.

// The advance of the text along its base line, in pixels; the escapement does not change it.
int TextAdvance(const TLogFont& font, std::string_view text);
// The height of the font's character cell, internal leading included, in pixels.
int CellHeight(const TLogFont& font);
// Writes the text in colour with the top-left corner of its character cell at (x, y), the
// cell turned about that corner by the escapement; over the cell-sized box in box's colour
// when there is one. Returns the part of the bitmap it may have changed.
TRect DrawText(Bitmap& target, const TLogFont& font, int x, int y, std::string_view text,
               TColor colour, std::optional<TColor> box);

}  // namespace toolkit
