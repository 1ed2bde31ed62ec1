/*
 * Compares two bitmaps of one size row by row and joins neighbouring changed rows into bands. Each
 * row is reduced to the span from its first to its last differing pixel, and an equal row closes
 * the open band. A rectangle can therefore also cover pixels that did not change.
 */
#include "toolkit/frame_diff.h"

#include <algorithm>
#include <span>

namespace toolkit {

namespace {

// The columns in which two rows differ, as a half-open span; empty when the rows are equal.
TRect RowChange(std::span<const TColor> before, std::span<const TColor> after, int y) {
  if (std::equal(before.begin(), before.end(), after.begin())) return {};  // the quick common case
  const auto first = std::mismatch(before.begin(), before.end(), after.begin());
  const auto last = std::mismatch(before.rbegin(), before.rend(), after.rbegin());
  // The reverse distance is already one past the last difference: changes at columns 3 and 7 give
  // 3 and 8.
  return {int(first.first - before.begin()), y, int(before.rend() - last.first), y + 1};
}

}  // namespace

void FindChanges(const Bitmap& before, const Bitmap& after, std::vector<TRect>& changed) {
  changed.clear();
  const auto width = std::size_t(after.Width());
  bool inBand = false;
  for (int y = 0; y < after.Height(); ++y) {
    const std::size_t start = std::size_t(y) * width;
    const TRect row =
        RowChange(before.Pixels().subspan(start, width), after.Pixels().subspan(start, width), y);
    if (row.IsEmpty()) {
      inBand = false;
      continue;
    }
    if (!inBand) {
      changed.push_back(row);
      inBand = true;
      continue;
    }
    TRect& band = changed.back();
    band = {std::min(band.Left, row.Left), band.Top, std::max(band.Right, row.Right), y + 1};
  }
}

}  // namespace toolkit
