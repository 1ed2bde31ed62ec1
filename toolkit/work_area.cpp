// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/work_area.h"

namespace toolkit {

// Tests each optional before reading it, so a missing rectangle falls through just as an empty one
// does.
TRect ChooseWorkArea(const std::optional<TRect>& usable, const std::optional<TRect>& whole) {
  if (usable && !usable->IsEmpty()) return *usable;
  if (whole && !whole->IsEmpty()) return *whole;
  return kFallbackWorkArea;
}

}  // namespace toolkit
