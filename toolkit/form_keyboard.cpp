// SPDX-License-Identifier: GPL-3.0-or-later
// The window's keyboard: the focus, its traversal in tab order, keys that hold controls down,
// and the desktop's request to close.
#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/form.h"

namespace toolkit {

namespace {

// The controls of a subtree that take the focus, in tab order: within each parent by TabOrder,
// controls of equal TabOrder in creation order, and a control's own children right after it.
void CollectTabOrder(const TControl& parent, std::vector<TControl*>& order) {
  std::vector<TControl*> children;
  for (const auto& child : parent.Children()) {
    if (child->Visible() && child->Enabled()) children.push_back(child.get());
  }
  std::ranges::stable_sort(children, {}, &TControl::TabOrder);
  for (TControl* child : children) {
    if (child->TakesFocus()) order.push_back(child);
    CollectTabOrder(*child, order);
  }
}

TPoint CentreOf(const TControl& control) { return {control.Width() / 2, control.Height() / 2}; }

}  // namespace

void TForm::KeyDown(const TKey& key) {
  if (closed_) return;
  if (keyHold_.control && !SameKeyName(key.name, keyHold_.key)) EndKeyHold(false);
  if (!(OnKeyDown && OnKeyDown(key)) && !WindowKey(key)) {
    TControl* focused = ActiveControl();
    if (focused && focused->HandleKey(key)) focusFrameShown_ = true;
  }
  Present();
}

void TForm::KeyUp(const TKey& key) {
  if (closed_) return;
  if (keyHold_.control && SameKeyName(key.name, keyHold_.key)) {
    EndKeyHold(keyHold_.clickOnRelease);
  }
  Present();
}

void TForm::FocusLost() {
  if (keyHold_.control) EndKeyHold(false);
  Present();
}

void TForm::CloseRequest() {
  if (closed_) return;
  if (OnCloseRequest) {
    OnCloseRequest();
  } else {
    Close();
  }
  Present();
}

// Tab and Shift+Tab move the focus, and show it from then on.
bool TForm::WindowKey(const TKey& key) {
  const bool forward = key.Is("Tab");
  if (!forward && !key.Is("Tab", ssShift)) return false;
  if (SelectNext(forward)) focusFrameShown_ = true;
  return true;
}

TControl* TForm::ActiveControl() const {
  return activeControl_ && activeControl_->TakesFocus() ? activeControl_ : nullptr;
}

void TForm::SetActiveControl(TControl* control) { activeControl_ = control; }

bool TForm::SelectNext(bool forward) {
  std::vector<TControl*> order;
  CollectTabOrder(*this, order);
  if (order.empty()) return false;
  const auto at = std::ranges::find(order, ActiveControl());
  const auto count = std::ptrdiff_t(order.size());
  std::ptrdiff_t next = forward ? 0 : count - 1;
  if (at != order.end()) next = (at - order.begin() + (forward ? 1 : count - 1)) % count;
  activeControl_ = order[std::size_t(next)];
  return true;
}

bool TForm::HoldWithKey(TControl& control, std::string_view key, bool clickOnRelease) {
  if (keyHold_.control || grabbed_ || !control.TakesInput()) return false;
  keyHold_ = {&control, std::string(key), clickOnRelease};
  const TPoint centre = CentreOf(control);
  if (control.OnMouseDown) control.OnMouseDown(mbLeft, centre.X, centre.Y);
  return true;
}

void TForm::EndKeyHold(bool click) {
  TControl* control = std::exchange(keyHold_, {}).control;
  const TPoint centre = CentreOf(*control);
  if (control->OnMouseUp) control->OnMouseUp(mbLeft, centre.X, centre.Y);
  if (click && control->TakesInput()) control->Click(centre.X, centre.Y);
}

bool TForm::PressWithKey(TControl& control) {
  if (!control.TakesInput()) return false;
  const TPoint centre = CentreOf(control);
  control.Click(centre.X, centre.Y);
  return true;
}

}  // namespace toolkit
