// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pointer_driver.h"

namespace toolkit {

void PointerDriver::MoveTo(const TControl& control, int x, int y) {
  const TRect r = control.WindowRect();
  form_.MouseMove(r.Left + x, r.Top + y);
}

// Both events go to the form at one point, not to the control, so the form decides what receives
// them.
void PointerDriver::Click(const TControl& control) {
  const TPoint p = Centre(control.WindowRect());
  form_.MouseDown(mbLeft, p.X, p.Y);
  form_.MouseUp(mbLeft, p.X, p.Y);
}

void PointerDriver::Press(const TControl& control, TMouseButton button) {
  const TPoint p = Centre(control.WindowRect());
  form_.MouseDown(button, p.X, p.Y);
}

void PointerDriver::Release(const TControl& control, TMouseButton button) {
  // The centre is worked out afresh, so a control that moved since Press is released at its new
  // place.
  const TPoint p = Centre(control.WindowRect());
  form_.MouseUp(button, p.X, p.Y);
}

void PointerDriver::SelectItem(const TRadioGroup& group, int index) {
  const TRect item = group.ItemRect(index);
  const TRect r = group.WindowRect();
  const TPoint p = Centre(item);
  // ItemRect is relative to the group: an item centred at (20, 30) in a group at (100, 50) is
  // pressed at (120, 80).
  form_.MouseDown(mbLeft, r.Left + p.X, r.Top + p.Y);
  form_.MouseUp(mbLeft, r.Left + p.X, r.Top + p.Y);
}

}  // namespace toolkit
