// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/form.h"

#include <utility>
#include <vector>

namespace toolkit {

namespace {

TRect PlacedIn(const TControl& control, TPoint origin) {
  return Bounds(origin.X + control.Left(), origin.Y + control.Top(), control.Width(),
                control.Height());
}

TControl* TopmostAt(const TControl& parent, TPoint origin, const TRect& clip, int x, int y);

// The control of this subtree that takes the pointer at (x, y). A child shows only inside its
// parent, and a hidden or disabled control, or one the pointer passes through, passes the
// pointer on with all its children.
TControl* HitTest(TControl& control, TPoint origin, const TRect& clip, int x, int y) {
  if (!control.Visible() || !control.Enabled() || control.PointerPassesThrough()) return nullptr;
  const TRect rect = PlacedIn(control, origin);
  const TRect area = Intersect(rect, clip);
  if (!area.Contains(x, y)) return nullptr;
  if (TControl* child = TopmostAt(control, {rect.Left, rect.Top}, area, x, y)) return child;
  return &control;
}

TControl* TopmostAt(const TControl& parent, TPoint origin, const TRect& clip, int x, int y) {
  const auto& children = parent.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (TControl* hit = HitTest(**it, origin, clip, x, y)) return hit;
  }
  return nullptr;
}

TRect Moved(const TRect& rect, TPoint by) {
  return Bounds(rect.Left + by.X, rect.Top + by.Y, rect.Width(), rect.Height());
}

// Paints a subtree in creation order, parents before children, each clipped to its parent.
void ComposeTree(const TControl& control, TPoint origin, const TRect& clip, const Frame& target) {
  if (!control.Visible()) return;
  const TRect rect = PlacedIn(control, origin);
  const TRect area = Intersect(rect, clip);
  if (area.IsEmpty()) return;
  control.PaintOn(target, {rect.Left, rect.Top}, area);
  for (const auto& child : control.Children()) {
    ComposeTree(*child, {rect.Left, rect.Top}, area, target);
  }
}

// Takes out of bare the parts of clip where the looks of a subtree lie, as ComposeTree places
// them.
void CutOutLooks(const TControl& control, TPoint origin, const TRect& clip,
                 std::vector<TRect>& bare) {
  if (!control.Visible()) return;
  const TRect rect = PlacedIn(control, origin);
  const TRect area = Intersect(rect, clip);
  if (area.IsEmpty()) return;
  CutOut(bare, Intersect(Moved(control.LookRect(), {rect.Left, rect.Top}), area));
  for (const auto& child : control.Children()) {
    CutOutLooks(*child, {rect.Left, rect.Top}, area, bare);
  }
}

// Adds to cover the parts of rect where a control of the subtree other than skip and its own
// ancestors shows.
void CollectCover(const TControl& control, TPoint origin, const TRect& clip, const TControl& skip,
                  const TRect& rect, std::vector<TRect>& cover) {
  if (!control.Visible()) return;
  const TRect area = Intersect(PlacedIn(control, origin), clip);
  if (area.IsEmpty()) return;
  if (const TRect part = Intersect(area, rect); &control != &skip && !part.IsEmpty())
    cover.push_back(part);
  const TPoint corner{origin.X + control.Left(), origin.Y + control.Top()};
  for (const auto& child : control.Children()) {
    CollectCover(*child, corner, area, skip, rect, cover);
  }
}

// Calls visit for every image of the subtree.
template <class Visit>
void ForEachImage(TControl& control, const Visit& visit) {
  if (auto* image = dynamic_cast<TImage*>(&control)) visit(*image);
  for (const auto& child : control.Children()) ForEachImage(*child, visit);
}

void ForgetPaintingOf(TControl& control) {
  control.ForgetPainting();
  for (const auto& child : control.Children()) ForgetPaintingOf(*child);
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

void TForm::ResetState() {
  closed_ = false;
  shown_ = false;
  title_.clear();
  pointer_ = {-1, -1};
  grabbed_ = nullptr;
  grabbedButton_ = mbLeft;
  activeControl_ = nullptr;
  focusFrameShown_ = false;
  keyHold_ = {};
  background_ = 0;
  damage_.Clear();
  looks_.Clear();
  framebuffer_.Resize(0, 0);
  frame_ = {};
  ForgetPaintingOf(*this);
}

void TForm::PlaceOnWorkArea() {
  if (Align() == alClient) {
    const TRect area = backend_.WorkArea();
    const bool resized = area.Width() != Width() || area.Height() != Height();
    SetBounds(area.Left, area.Top, area.Width(), area.Height());
    if (resized && OnResize) OnResize();
  }
  backend_.ShowWindow(Bounds(Left(), Top(), Width(), Height()), Caption(), title_);
}

void TForm::WorkAreaChanged() {
  if (shown_) PlaceOnWorkArea();
  Present();
}

TControl* TForm::ControlAt(int x, int y) const {
  return TopmostAt(*this, {0, 0}, {0, 0, Width(), Height()}, x, y);
}

const TControl* TForm::HeldDown() const {
  if (!grabbed_ || grabbedButton_ != mbLeft) return nullptr;
  return ControlAt(pointer_.X, pointer_.Y) == grabbed_ ? grabbed_ : nullptr;
}

TControl* TForm::FindControl(std::string_view name) { return Find(*this, name); }

void TForm::MouseMove(int x, int y) {
  PointerTo(x, y);
  Present();
}

void TForm::MouseDown(TMouseButton button, int x, int y) {
  if (keyHold_.control) EndKeyHold(false);
  // A press always follows a pointer move to where it happens.
  if (pointer_ != TPoint{x, y}) PointerTo(x, y);
  // While one button holds the pointer, the others are not heard.
  TControl* target = grabbed_ ? nullptr : ControlAt(x, y);
  if (target) {
    if (target->TakesFocus()) activeControl_ = target;
    grabbed_ = target;
    grabbedButton_ = button;
    const TRect r = target->WindowRect();
    if (target->OnMouseDown) target->OnMouseDown(button, x - r.Left, y - r.Top);
  }
  Present();
}

void TForm::MouseUp(TMouseButton button, int x, int y) {
  if (pointer_ != TPoint{x, y}) PointerTo(x, y);
  if (grabbed_ && button == grabbedButton_) ReleaseGrab(x, y, button == mbLeft);
  Present();
}

void TForm::PointerLeft() {
  if (grabbed_) ReleaseGrab(pointer_.X, pointer_.Y, false);
  pointer_ = {-1, -1};
  Present();
}

void TForm::PointerTo(int x, int y) {
  pointer_ = {x, y};
  TControl* target = grabbed_ ? grabbed_ : ControlAt(x, y);
  if (target && target->OnMouseMove && target->TakesInput()) {
    const TRect r = target->WindowRect();
    target->OnMouseMove(x - r.Left, y - r.Top);
  }
}

// The grabbing control always hears the release; it is clicked only by a left button let go
// over it while it still takes input.
void TForm::ReleaseGrab(int x, int y, bool click) {
  TControl* target = std::exchange(grabbed_, nullptr);
  const TRect r = target->WindowRect();
  if (target->OnMouseUp) target->OnMouseUp(grabbedButton_, x - r.Left, y - r.Top);
  if (click && ControlAt(x, y) == target) target->Click(x - r.Left, y - r.Top);
}

// Images whose pixels the frame holds take them out before a frame of another size replaces it,
// and before other controls are composed over them; the others come to the frame once composed.
void TForm::Present() {
  if (!shown_ || closed_) return;
  if (OnSettled) OnSettled();
  const TRect whole{0, 0, Width(), Height()};
  damage_.Clear();
  ImagesLeaveFrame(frame_.width != Width() || frame_.height != Height());
  frame_ = FrameToComposeIn();
  if (frame_.fresh || background_ != Color()) damage_.Add(whole);
  background_ = Color();
  for (const auto& child : Children()) CollectDamage(*child, {0, 0}, whole, true);
  ImagesLeaveFrame(false);
  for (const TRect& area : damage_.Rects()) Compose(frame_, area);
  ImagesEnterFrame();
  backend_.Present(frame_, damage_.Rects());
}

// An image that only has other controls over it keeps aside just the parts they cover.
void TForm::ImagesLeaveFrame(bool all) {
  ForEachImage(*this, [this, all](TImage& image) {
    const std::optional<TPoint> at = image.OnFrameAt();
    if (!at) return;
    if (all || *at != TPoint{image.Left(), image.Top()} || !FrameToLieOn(image))
      return image.TakeOutOfFrame();
    const TRect rect = PlacedIn(image, {0, 0});
    std::vector<TRect> covered = CoverOf(image);
    for (TRect& part : covered) part = Moved(part, {-rect.Left, -rect.Top});
    image.KeepAside(covered);
  });
}

void TForm::ImagesEnterFrame() {
  ForEachImage(*this, [this](TImage& image) {
    if (const std::optional<Frame> frame = FrameToHold(image)) image.HoldIn(*frame);
  });
}

std::optional<Frame> TForm::FrameToHold(const TControl& control) const {
  if (!FrameToLieOn(control) || !CoverOf(control).empty()) return std::nullopt;
  return frame_;
}

std::vector<TRect> TForm::CoverOf(const TControl& control) const {
  std::vector<TRect> cover;
  const TRect rect = PlacedIn(control, {0, 0});
  for (const auto& child : Children()) {
    CollectCover(*child, {0, 0}, {0, 0, Width(), Height()}, control, rect, cover);
  }
  return cover;
}

bool TForm::FrameToLieOn(const TControl& control) const {
  if (!frame_.pixels || !frame_.stable || frame_.width != Width() || frame_.height != Height())
    return false;
  const TRect rect = PlacedIn(control, {0, 0});
  return control.Parent() == this && control.Visible() && !rect.IsEmpty() &&
         Intersect(rect, {0, 0, Width(), Height()}) == rect;
}

// The backend's window pixels when it has them, else the form's own framebuffer, which exists
// only then, at the window's size.
Frame TForm::FrameToComposeIn() {
  if (const Frame window = backend_.BeginFrame(Width(), Height()); window.pixels) {
    framebuffer_ = Bitmap();
    return window;
  }
  const bool resized = framebuffer_.Width() != Width() || framebuffer_.Height() != Height();
  if (resized) framebuffer_.Resize(Width(), Height(), Color());
  Frame own = FrameOf(framebuffer_);
  own.fresh = resized;
  return own;
}

// Adds to the damage the parts of a subtree to repaint: where a control showed before and shows
// now when it moved, appeared or went, and what of its look changed. Each control's look is
// brought up to date while it shows; a hidden one lets its look go and paints it afresh when it
// shows again.
void TForm::CollectDamage(TControl& control, TPoint origin, const TRect& clip, bool showing) {
  const TRect placed = PlacedIn(control, origin);
  showing = showing && control.Visible();
  const TRect shown = showing ? Intersect(placed, clip) : TRect{};
  if (placed != control.placed_ || shown != control.shown_) {
    damage_.Add(control.shown_);
    damage_.Add(shown);
    control.placed_ = placed;
    control.shown_ = shown;
  }
  if (showing) {
    looks_.Clear();
    control.TakeChanges(looks_);
    const TPoint corner{placed.Left, placed.Top};
    for (const TRect& area : looks_.Rects()) damage_.Add(Intersect(Moved(area, corner), shown));
  } else {
    control.DropLook();
  }
  for (const auto& child : control.Children()) {
    CollectDamage(*child, {placed.Left, placed.Top}, shown, showing);
  }
}

// The window's colour is painted only where no control's look lies over it, so that no pixel
// is written twice over the large controls.
void TForm::Compose(const Frame& frame, const TRect& area) {
  std::vector<TRect> bare{area};
  for (const auto& child : Children()) CutOutLooks(*child, {0, 0}, area, bare);
  for (const TRect& part : bare) FillFrame(frame, part, Color());
  for (const auto& child : Children()) ComposeTree(*child, {0, 0}, area, frame);
}

}  // namespace toolkit
