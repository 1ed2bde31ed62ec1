// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "toolkit/form.h"

namespace toolkit {

namespace {

// Keeps now as what was painted; whether it differed.
template <class T>
bool Remember(T& painted, const T& now) {
  // An equal value is not assigned again, so a look that stays the same costs a comparison but no
  // copying of strings or lists.
  if (painted == now) return false;
  painted = now;
  return true;
}

}  // namespace

TControl::TControl(TControl* parent, std::string name) : parent_(parent), name_(std::move(name)) {}

TControl::~TControl() = default;

const TForm* TControl::Form() const {
  const TControl* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<const TForm*>(control);
}

TForm* TControl::Form() { return const_cast<TForm*>(std::as_const(*this).Form()); }

bool TControl::TakesInput() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->enabled_ || !c->visible_) return false;
  }
  return true;
}

bool TControl::ShowsFocusFrame() const {
  const TForm* form = Form();
  return form && form->FocusFrameShown() && form->ActiveControl() == this;
}

// Nothing is painted here. The new size is noticed when LookChanged next compares it with the
// remembered one, while alClient children follow at once, each passing its own new size on to its
// children.
void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  AlignChildren();
}

void TControl::BringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto self =
      std::ranges::find_if(siblings, [this](const auto& c) { return c.get() == this; });
  std::rotate(self, self + 1, siblings.end());
  // Forgetting where it was placed, though not where it showed, makes the window repaint both
  // at the next frame: where it lay before, and where it lies now on top.
  placed_ = {};
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->AlignChildren();
}

void TControl::AlignChildren() {
  const TRect area = AlignRect();
  for (auto& child : children_) {
    if (child->align_ == alClient) {
      child->SetBounds(area.Left, area.Top, area.Width(), area.Height());
    }
  }
}

TRect TControl::WindowRect() const {
  TRect rect = Bounds(left_, top_, width_, height_);
  // The window itself is the origin: its own position is on the screen, not in it.
  for (const TControl* p = parent_; p && p->parent_; p = p->parent_) {
    // A button at (5, 5) on a panel at (10, 20) of the window comes out at (15, 25). The size
    // stays this control's own; nothing is clipped to the parents.
    rect = Bounds(rect.Left + p->left_, rect.Top + p->top_, width_, height_);
  }
  return rect;
}

void TControl::Click(int x, int y) {
  if (OnClickAt) OnClickAt(x, y);
  if (OnClick) OnClick();
}

bool TControl::HandleKey(const TKey&) { return false; }

void TControl::TakeChanges(DirtyRegion& changes) {
  showsLook_ = true;
  if (!LookChanged()) return;
  faceStale_ = true;
  changes.Add({0, 0, width_, height_});
}

void TControl::PaintOn(const Frame& frame, TPoint corner, const TRect& clip) const {
  const TRect ownClip =
      Bounds(clip.Left - corner.X, clip.Top - corner.Y, clip.Width(), clip.Height());
  Bitmap onFrame = Bitmap::OnFrame(frame, corner, width_, height_, ownClip);
  TCanvas canvas(&onFrame);
  canvas.Font = Font;
  Paint(canvas);
}

const Bitmap* TControl::Appearance() const {
  if (!showsLook_ || painted_.width <= 0 || painted_.height <= 0) return nullptr;
  if (faceStale_) {
    face_.Resize(painted_.width, painted_.height);
    TCanvas canvas(&face_);
    canvas.Font = Font;
    Paint(canvas);
    faceStale_ = false;
  }
  return &face_;
}

void TControl::ForgetPainting() {
  painted_ = {};
  showsLook_ = false;
  faceStale_ = true;
  face_.Resize(0, 0);
  placed_ = {};
  shown_ = {};
}

void TControl::DropLook() {
  if (!showsLook_ && face_.IsEmpty() && painted_ == Look{}) return;
  face_ = Bitmap();
  painted_ = {};
  showsLook_ = false;
  faceStale_ = true;
}

bool TControl::LookChanged() {
  return Remember(painted_, Look{width_, height_, colour_, enabled_, caption_, Font.Handle(),
                                 Font.Color(), ShowsFocusFrame()});
}

bool TButton::LookChanged() {
  const bool changed = TControl::LookChanged();
  // Remember stands left of the || so that it runs even when the common state has changed.
  // Otherwise paintedDown_ would lag behind and cause a needless repaint later.
  return Remember(paintedDown_, IsDown()) || changed;
}

void TButton::ForgetPainting() {
  TControl::ForgetPainting();
  paintedDown_ = false;
}

bool TButton::IsDown() const {
  const TForm* form = Form();
  return form && (form->HeldDown() == this || form->KeyHeld() == this);
}

// The space bar holds a focused button down; letting it go clicks the button.
bool TButton::HandleKey(const TKey& key) {
  if (!key.Is("Space")) return false;
  // A repeated press while the key stays down is still reported as used, but does not start
  // another hold.
  if (TForm* form = Form(); form && !key.repeat) form->HoldWithKey(*this, key.name, true);
  return true;
}

bool TPanel::LookChanged() {
  const bool changed = TControl::LookChanged();
  return Remember(paintedBevel_, std::pair{BevelOuter, BevelWidth}) || changed;
}

void TPanel::ForgetPainting() {
  TControl::ForgetPainting();
  paintedBevel_ = {};
}

TRect TPanel::AlignRect() const {
  const int inset = BevelOuter == bvNone ? 0 : BevelWidth;
  return {inset, inset, Width() - inset, Height() - inset};
}

TRect TRadioGroup::ItemRect(int index) const {
  const int count = int(Items.size());
  if (index < 0 || index >= count || Columns < 1) return {};
  // Items fill the columns top to bottom, one column after another, below the title.
  constexpr int kSideMargin = 8, kBottomMargin = 4;
  // Rounds up, so 5 items in 2 columns take 3 rows: item 3 lands in column 1, row 0. The check
  // above ensures at least one item, so rows is never zero.
  const int rows = (count + Columns - 1) / Columns;
  const int column = index / rows, row = index % rows;
  const int top = TitleHeight();
  const int cellWidth = (Width() - 2 * kSideMargin) / Columns;
  const int cellHeight = (Height() - top - kBottomMargin) / rows;
  return Bounds(kSideMargin + column * cellWidth, top + row * cellHeight, cellWidth, cellHeight);
}

void TRadioGroup::Click(int x, int y) {
  // A click on the title, the margins or the pixels left over by the cell division hits no item
  // and raises no OnClick.
  for (int i = 0; i < int(Items.size()); ++i) {
    if (ItemRect(i).Contains(x, y)) return Choose(i);
  }
}

bool TRadioGroup::HandleKey(const TKey& key) {
  const bool next = key.Is("Down") || key.Is("Right");
  const bool previous = key.Is("Up") || key.Is("Left");
  const int count = int(Items.size());
  if ((!next && !previous) || count == 0) return false;
  // ItemIndex is a public field and may be -1 or past the end of Items, so the first key press
  // enters the list at one end.
  if (ItemIndex < 0 || ItemIndex >= count) {
    Choose(next ? 0 : count - 1);
  } else {
    // Adding count - 1 steps back without a negative remainder: with 4 items, Up from item 0 gives
    // (0 + 3) % 4 = 3.
    Choose((ItemIndex + (next ? 1 : count - 1)) % count);
  }
  return true;
}

void TRadioGroup::Choose(int index) {
  if (index == ItemIndex) return;
  // Set before OnClick runs, so the handler reads the new selection.
  ItemIndex = index;
  if (OnClick) OnClick();
}

void TRadioGroup::ForgetPainting() {
  TControl::ForgetPainting();
  paintedItems_.clear();
  paintedChoice_ = {};
}

bool TRadioGroup::LookChanged() {
  bool changed = TControl::LookChanged();
  changed = Remember(paintedItems_, Items) || changed;
  return Remember(paintedChoice_, std::pair{ItemIndex, Columns}) || changed;
}

// Measuring needs the font but no surface, so hit testing through ItemRect works outside painting
// and agrees with what Paint draws.
int TRadioGroup::TitleHeight() const {
  TCanvas measure;
  measure.Font = Font;
  return measure.TextHeight("Ag");
}

TImage::TImage(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  canvas_.SetSurface(&picture_);
  canvas_.OnChange = [this](const TRect& area) { PictureChanged(area); };
}

void TImage::PictureChanged(const TRect& area) {
  drawn_.Add(area);
  copyStale_ = true;
}

// The canvas draws on the frame only where the picture lies there whole.
TCanvas& TImage::Canvas() {
  if (picture_.IsEmpty()) MakePicture();
  if (!keptAside_.empty()) TakeOutOfFrame();
  return canvas_;
}

const Bitmap& TImage::Picture() const {
  if (!picture_.LiesOnFrame() && blank_.IsEmpty()) return picture_;
  if (copyStale_) {
    copy_ = blank_.IsEmpty() ? OwnedPicture() : Bitmap(blank_.Width(), blank_.Height(), clWhite);
    copyStale_ = false;
  }
  return copy_;
}

Bitmap TImage::OwnedPicture() const {
  Bitmap owned = picture_.Copy();
  const TRect whole{0, 0, owned.Width(), owned.Height()};
  for (const KeptPart& part : keptAside_)
    owned.Draw(part.area.Left, part.area.Top, part.pixels, whole);
  return owned;
}

TRect TImage::LookRect() const {
  return blank_.IsEmpty() ? TRect{0, 0, picture_.Width(), picture_.Height()} : blank_;
}

// Until something draws on it, the new picture needs no pixels: other controls may still lie
// over the image, which the frame will hold alone once they have gone.
void TImage::RecreatePicture() {
  picture_ = Bitmap();
  keptAside_.clear();
  blank_ = {0, 0, Width(), Height()};
  PictureChanged(blank_);
  if (FrameToHold()) MakePicture();
}

void TImage::MakePicture() {
  const TRect whole = blank_.IsEmpty() ? TRect{0, 0, Width(), Height()} : blank_;
  blank_ = {};
  if (const std::optional<Frame> frame = FrameToHold();
      frame && whole == TRect{0, 0, Width(), Height()}) {
    picture_ = Bitmap::OnFrame(*frame, {Left(), Top()}, whole.Width(), whole.Height(), whole);
    picture_.FillRect(whole, clWhite);
  } else {
    picture_.Resize(whole.Width(), whole.Height(), clWhite);
  }
  PictureChanged(whole);
}

std::optional<Frame> TImage::FrameToHold() const {
  const TForm* form = Form();
  return form ? form->FrameToHold(*this) : std::nullopt;
}

std::optional<TPoint> TImage::HeldAt() const {
  if (!keptAside_.empty()) return std::nullopt;
  return OnFrameAt();
}

std::optional<TPoint> TImage::OnFrameAt() const {
  if (!picture_.LiesOnFrame()) return std::nullopt;
  return picture_.CornerOnFrame();
}

// Only a picture of the control's size lies wholly where the control shows.
void TImage::HoldIn(const Frame& frame) {
  const TRect whole = LookRect();
  if (whole.IsEmpty() || whole != TRect{0, 0, Width(), Height()}) return;
  picture_ = Bitmap::OnFrame(frame, {Left(), Top()}, whole.Width(), whole.Height(), whole);
  keptAside_.clear();
  blank_ = {};
  copyStale_ = true;
}

// Only what is not kept aside yet is taken: the frame may already show other controls over the
// parts that are. A cover that wanders over the picture leaves it in many pieces: past a few
// dozen, the picture is taken out whole instead.
void TImage::KeepAside(const std::vector<TRect>& covered) {
  constexpr std::size_t kMostKeptParts = 32;
  if (!picture_.LiesOnFrame()) return;
  for (const TRect& cover : covered) {
    std::vector<TRect> pieces{cover};
    for (const KeptPart& part : keptAside_) CutOut(pieces, part.area);
    for (const TRect& piece : pieces) keptAside_.push_back({piece, picture_.Copy(piece)});
  }
  if (keptAside_.size() > kMostKeptParts) TakeOutOfFrame();
}

void TImage::TakeOutOfFrame() {
  if (!picture_.LiesOnFrame()) return;
  picture_ = OwnedPicture();
  keptAside_.clear();
  copy_ = Bitmap();
  copyStale_ = true;
}

// Replaces the base version entirely: Paint and LookChanged are not used, and only areas recorded
// in drawn_ reach the window.
void TImage::TakeChanges(DirtyRegion& changes) {
  for (const TRect& area : drawn_.Rects()) changes.Add(area);
  drawn_.Clear();
}

void TImage::ForgetPainting() {
  TControl::ForgetPainting();
  picture_.Resize(0, 0);
  keptAside_.clear();
  blank_ = {};
  copy_ = Bitmap();
  copyStale_ = true;
  canvas_.Pen = {};
  canvas_.Brush = {};
  canvas_.Font = {};
  canvas_.MoveTo(0, 0);
  drawn_.Clear();
}

// Where the frame holds the picture, its pixels are already in place but for those kept aside.
void TImage::PaintOn(const Frame& frame, TPoint corner, const TRect& clip) const {
  if (!blank_.IsEmpty()) {
    FillFrame(frame, Intersect(clip, Bounds(corner.X, corner.Y, blank_.Width(), blank_.Height())),
              clWhite);
  } else if (!picture_.IsEmpty() && !picture_.LiesOnFrame()) {
    DrawOnFrame(frame, corner.X, corner.Y, picture_, clip);
  }
  for (const KeptPart& part : keptAside_)
    DrawOnFrame(frame, corner.X + part.area.Left, corner.Y + part.area.Top, part.pixels, clip);
}

const Bitmap* TImage::Appearance() const { return LookRect().IsEmpty() ? nullptr : &Picture(); }

}  // namespace toolkit
