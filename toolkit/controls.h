#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/colour.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"

namespace toolkit {

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlign { alNone, alClient };
enum TBevelCut { bvNone, bvLowered, bvRaised };

class TForm;

// A rectangle of the window with a state, a look and events. Controls own their children;
// a child's bounds are relative to its parent's client area.
class TControl {
 public:
  TControl(TControl* parent, std::string name);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  // Creates a child control of kind T, owned by this one; later children lie on top.
  template <class T>
  T* Add(std::string name) {
    auto child = std::make_unique<T>(this, std::move(name));
    T* raw = child.get();
    children_.push_back(std::move(child));
    return raw;
  }

  const std::string& Name() const { return name_; }
  TControl* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<TControl>>& Children() const { return children_; }
  TForm* Form();

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  // alClient makes a child fill its parent's client area, and follow it.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  // The area children are placed in, in this control's own coordinates.
  virtual TRect ClientRect() const { return {0, 0, width_, height_}; }
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }
  // This control's rectangle in window coordinates.
  TRect WindowRect() const;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so are all its parents.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  TColor Color() const { return colour_; }
  void SetColor(TColor colour) { colour_ = colour; }
  TFont Font;
  int TabOrder = 0;
  bool TabStop = false;

  std::function<void()> OnClick;
  std::function<void(TMouseButton button, int x, int y)> OnMouseDown;
  std::function<void(TMouseButton button, int x, int y)> OnMouseUp;
  std::function<void(int x, int y)> OnMouseMove;

  // A click of the user at (x, y) in this control's coordinates.
  virtual void Click(int x, int y);
  // Paints the control, without its children, at rect (window coordinates) of the canvas.
  virtual void Paint(TCanvas& canvas, const TRect& rect) const;

 protected:
  virtual void ParentResized() {}
  void AlignChildren();

 private:
  TControl* parent_;
  std::string name_;
  std::vector<std::unique_ptr<TControl>> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  TColor colour_ = clBtnFace;
};

class TButton : public TControl {
 public:
  using TControl::TControl;
  void Paint(TCanvas& canvas, const TRect& rect) const override;
};

class TLabel : public TControl {
 public:
  using TControl::TControl;
  void Paint(TCanvas& canvas, const TRect& rect) const override;
};

class TPanel : public TControl {
 public:
  using TControl::TControl;
  TBevelCut BevelOuter = bvRaised;
  int BevelWidth = 1;
  TRect ClientRect() const override;
  void Paint(TCanvas& canvas, const TRect& rect) const override;
};

// A framed group of radio items. Writing Items keeps ItemIndex and raises no OnClick;
// a user's click on an item selects it and raises OnClick when the selection changes.
class TRadioGroup : public TControl {
 public:
  using TControl::TControl;
  std::vector<std::string> Items;
  int ItemIndex = -1;
  int Columns = 1;
  // Where item i lies, in this control's coordinates.
  TRect ItemRect(int index) const;
  void Click(int x, int y) override;
  void Paint(TCanvas& canvas, const TRect& rect) const override;
};

// Shows a bitmap that is made at the control's size when its canvas is first used.
class TImage : public TControl {
 public:
  using TControl::TControl;
  TCanvas& Canvas();
  const Bitmap& Picture() const { return picture_; }
  // Gives the picture a new, blank surface of the control's current size.
  void RecreatePicture();
  void Paint(TCanvas& canvas, const TRect& rect) const override;

 private:
  Bitmap picture_;
  TCanvas canvas_;
};

}  // namespace toolkit
