// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace toolkit {

// Acts as a user with a mouse: every action becomes the pointer events a real pointer would
// cause, at window coordinates, so hidden, covered and disabled controls behave as on screen.
class PointerDriver {
 public:
  explicit PointerDriver(TForm& form) : form_(form) {}

  void MoveTo(const TControl& control, int x, int y);  // (x, y) in the control's coordinates
  void Click(const TControl& control);                 // at its centre
  void Press(const TControl& control, TMouseButton button = mbLeft);
  void Release(const TControl& control, TMouseButton button = mbLeft);
  void SelectItem(const TRadioGroup& group, int index);  // clicks the item's centre

 private:
  static TPoint Centre(const TRect& rect) {
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
  }
  TForm& form_;
};

}  // namespace toolkit
