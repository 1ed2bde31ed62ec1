// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "toolkit/font_face.h"

namespace toolkit {

// The face a font name stands for, found with fontconfig and opened the first time the name is
// asked for; later calls return the same face. The window's face "ＭＳ Ｐゴシック" (also
// "MS PGothic") is a proportional Japanese gothic. When the name finds nothing usable, any
// scalable face covering Japanese is taken, then any scalable face; null when there is none at
// all (said once on stderr).
FontFace* FaceForName(const std::string& name);

// Starts reading the font configuration, the longest step of the first FaceForName, on a thread
// of its own, so that it overlaps the program's other start-up work.
void StartReadingFonts();

}  // namespace toolkit
