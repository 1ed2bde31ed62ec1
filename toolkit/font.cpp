// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/font.h"

#include <utility>

namespace toolkit {

namespace {
constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";
constexpr int kDefaultHeight = -12;
}  // namespace

TFont::TFont() {
  record_.FaceName = kDefaultFace;
  record_.Height = kDefaultHeight;
  record_.CharSet = SHIFTJIS_CHARSET;
}

void TFont::SetName(std::string name) {
  record_.FaceName = std::move(name);
  MakeUpright();
}

void TFont::SetHeight(int height) {
  record_.Height = height;
  MakeUpright();
}

void TFont::SetCharset(std::uint8_t charset) {
  record_.CharSet = charset;
  MakeUpright();
}

// SetName, SetHeight and SetCharset end here, so an angle set through SetHandle lasts only until
// one of them runs; weight, width, italic and the other fields of the record are kept.
void TFont::MakeUpright() {
  record_.Escapement = 0;
  record_.Orientation = 0;
}

}  // namespace toolkit
