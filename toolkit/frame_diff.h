#pragma once
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/geometry.h"

namespace toolkit {

// Replaces changed with the rectangles that cover every pixel in which two frames of one size
// differ: one rectangle for each band of consecutive changed rows, as narrow as its changes.
void FindChanges(const Bitmap& before, const Bitmap& after, std::vector<TRect>& changed);

}  // namespace toolkit
