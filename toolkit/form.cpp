#include "toolkit/form.h"

namespace toolkit {

namespace {

void PaintTree(const TControl& control, TCanvas& canvas) {
  if (!control.Visible()) return;
  control.Paint(canvas, control.WindowRect());
  for (const auto& child : control.Children()) PaintTree(*child, canvas);
}

TControl* Hit(TControl& control, int x, int y) {
  if (!control.Visible() || !control.WindowRect().Contains(x, y)) return nullptr;
  const auto& children = control.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (TControl* hit = Hit(**it, x, y)) return hit;
  }
  return &control;
}

bool TakesInput(const TControl* control) {
  for (const TControl* c = control; c; c = c->Parent()) {
    if (!c->Enabled() || !c->Visible()) return false;
  }
  return control != nullptr;
}

TControl* Find(TControl& control, std::string_view name) {
  if (control.Name() == name) return &control;
  for (const auto& child : control.Children()) {
    if (TControl* found = Find(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

TForm::TForm(Backend& backend, std::string name)
    : TControl(nullptr, std::move(name)), backend_(backend) {}

void TForm::SetAlign(TAlign align) {
  TControl::SetAlign(align);
  if (shown_) PlaceOnWorkArea();
}

void TForm::Show() {
  shown_ = true;
  PlaceOnWorkArea();
  Present();
}

void TForm::Close() { closed_ = true; }

void TForm::PlaceOnWorkArea() {
  if (Align() == alClient) {
    const TRect area = backend_.WorkArea();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
  }
  backend_.ShowWindow(Bounds(Left(), Top(), Width(), Height()), Caption(), title_);
}

void TForm::WorkAreaChanged() {
  if (shown_) PlaceOnWorkArea();
  Present();
}

TControl* TForm::ControlAt(int x, int y) {
  const auto& children = Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (TControl* hit = Hit(**it, x, y)) return hit;
  }
  return nullptr;
}

TControl* TForm::FindControl(std::string_view name) { return Find(*this, name); }

void TForm::MouseMove(int x, int y) {
  pointer_ = {x, y};
  TControl* target = grabbed_ ? grabbed_ : ControlAt(x, y);
  if (TakesInput(target) && target->OnMouseMove) {
    const TRect r = target->WindowRect();
    target->OnMouseMove(x - r.Left, y - r.Top);
  }
  Present();
}

void TForm::MouseDown(TMouseButton button, int x, int y) {
  if (grabbed_) return;
  // A press always follows a pointer move to where it happens.
  if (pointer_ != TPoint{x, y}) MouseMove(x, y);
  TControl* target = ControlAt(x, y);
  if (TakesInput(target)) {
    grabbed_ = target;
    grabbedButton_ = button;
    const TRect r = target->WindowRect();
    if (target->OnMouseDown) target->OnMouseDown(button, x - r.Left, y - r.Top);
  }
  Present();
}

void TForm::MouseUp(TMouseButton button, int x, int y) {
  if (pointer_ != TPoint{x, y}) MouseMove(x, y);
  if (grabbed_) ReleaseGrab(button, x, y, button == grabbedButton_);
  Present();
}

void TForm::PointerLeft() {
  if (grabbed_) ReleaseGrab(grabbedButton_, pointer_.X, pointer_.Y, false);
  Present();
}

void TForm::ReleaseGrab(TMouseButton button, int x, int y, bool click) {
  TControl* target = grabbed_;
  grabbed_ = nullptr;
  const TRect r = target->WindowRect();
  if (target->OnMouseUp) target->OnMouseUp(button, x - r.Left, y - r.Top);
  if (click && ControlAt(x, y) == target && TakesInput(target))
    target->Click(x - r.Left, y - r.Top);
}

void TForm::Present() {
  if (!shown_ || closed_) return;
  if (framebuffer_.Width() != Width() || framebuffer_.Height() != Height()) {
    framebuffer_ = Bitmap(Width(), Height(), Color());
  }
  TCanvas canvas(&framebuffer_);
  framebuffer_.FillRect({0, 0, Width(), Height()}, Color());
  for (const auto& child : Children()) PaintTree(*child, canvas);
  const TRect whole{0, 0, Width(), Height()};
  backend_.Present(framebuffer_, std::span<const TRect>(&whole, 1));
}

}  // namespace toolkit
