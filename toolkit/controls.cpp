#include "toolkit/controls.h"

#include "toolkit/form.h"

namespace toolkit {

TControl::TControl(TControl* parent, std::string name) : parent_(parent), name_(std::move(name)) {}

TControl::~TControl() = default;

TForm* TControl::Form() {
  TControl* control = this;
  while (control->parent_) control = control->parent_;
  return dynamic_cast<TForm*>(control);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  AlignChildren();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->AlignChildren();
}

void TControl::AlignChildren() {
  const TRect client = ClientRect();
  for (auto& child : children_) {
    if (child->align_ == alClient) {
      child->SetBounds(client.Left, client.Top, client.Width(), client.Height());
    }
  }
}

TRect TControl::WindowRect() const {
  TRect rect = Bounds(left_, top_, width_, height_);
  for (const TControl* p = parent_; p && p->parent_; p = p->parent_) {
    const TRect client = p->ClientRect();
    rect.Left += p->left_ + client.Left;
    rect.Right += p->left_ + client.Left;
    rect.Top += p->top_ + client.Top;
    rect.Bottom += p->top_ + client.Top;
  }
  return rect;
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void TControl::Click(int, int) {
  if (OnClick) OnClick();
}

void TControl::Paint(TCanvas&, const TRect&) const {}

void TButton::Paint(TCanvas& canvas, const TRect& rect) const {
  canvas.Surface()->FillRect(rect, Color());
}

void TLabel::Paint(TCanvas&, const TRect&) const {}

TRect TPanel::ClientRect() const {
  const int inset = BevelOuter == bvNone ? 0 : BevelWidth;
  return {inset, inset, Width() - inset, Height() - inset};
}

void TPanel::Paint(TCanvas& canvas, const TRect& rect) const {
  canvas.Surface()->FillRect(rect, Color());
}

TRect TRadioGroup::ItemRect(int index) const {
  const int count = int(Items.size());
  if (index < 0 || index >= count || Columns < 1) return {};
  const int rows = (count + Columns - 1) / Columns;
  const int column = index / rows, row = index % rows;
  const int top = 16, cellWidth = (Width() - 8) / Columns;
  const int cellHeight = rows > 0 ? (Height() - top - 4) / rows : 0;
  return Bounds(4 + column * cellWidth, top + row * cellHeight, cellWidth, cellHeight);
}

void TRadioGroup::Click(int x, int y) {
  for (int i = 0; i < int(Items.size()); ++i) {
    if (!ItemRect(i).Contains(x, y)) continue;
    if (i != ItemIndex) {
      ItemIndex = i;
      if (OnClick) OnClick();
    }
    return;
  }
}

void TRadioGroup::Paint(TCanvas& canvas, const TRect& rect) const {
  canvas.Surface()->FillRect(rect, Color());
}

TCanvas& TImage::Canvas() {
  if (picture_.IsEmpty()) RecreatePicture();
  return canvas_;
}

void TImage::RecreatePicture() {
  picture_ = Bitmap(Width(), Height(), clWhite);
  canvas_.SetSurface(&picture_);
}

void TImage::Paint(TCanvas& canvas, const TRect& rect) const {
  canvas.Surface()->Draw(rect.Left, rect.Top, picture_, rect);
}

}  // namespace toolkit
