// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/font_angle.h"

#include <cmath>
#include <cstdint>

void SetFontAngle(toolkit::TFont& font, float angle) {
  toolkit::TLogFont record = font.Handle();
  // The escapement is in tenths of a degree, cut toward zero.
  record.Escapement = std::int32_t(std::trunc(double(angle) * double(10.0f)));
  font.SetHandle(record);
}
