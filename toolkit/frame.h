// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/bitmap.h"
#include "toolkit/frame_memory.h"
#include "toolkit/geometry.h"

namespace toolkit {

// A frame over a bitmap's own pixels.
Frame FrameOf(Bitmap& bitmap);
// Both clip to the frame.
void FillFrame(const Frame& frame, const TRect& rect, TColor colour);
// Copies the part of source that lies in clip, placed with its top-left corner at (left, top).
void DrawOnFrame(const Frame& frame, int left, int top, const Bitmap& source, const TRect& clip);

}  // namespace toolkit
