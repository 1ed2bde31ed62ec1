// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/bitmap.h"
#include "toolkit/canvas.h"
#include "toolkit/colour.h"
#include "toolkit/dirty_region.h"
#include "toolkit/font.h"
#include "toolkit/frame.h"
#include "toolkit/geometry.h"
#include "toolkit/keys.h"

namespace toolkit {

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TAlign { alNone, alClient };
enum TBevelCut { bvNone, bvLowered, bvRaised };

class TForm;

// A rectangle of the window with a state, a look and events. Controls own their children; a
// child's bounds are relative to its parent's top-left corner, and a child shows only within
// its parent. Later children lie on top of earlier ones.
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
  // Puts this control on top of its siblings, as if it had been created last.
  void BringToFront();
  // The window this control belongs to, or nullptr while it belongs to none.
  const TForm* Form() const;
  TForm* Form();

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  void SetBounds(int left, int top, int width, int height);
  // alClient makes a child fill its parent's AlignRect, and follow it.
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  // The area alClient children fill, in this control's coordinates.
  virtual TRect AlignRect() const { return {0, 0, width_, height_}; }
  // Controls have no frame outside their client area, so these are the outer size.
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }
  // This control's rectangle in window coordinates.
  TRect WindowRect() const;

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // A control the pointer passes through to what lies beneath, as if it were not there, while
  // it paints as it would.
  bool PointerPassesThrough() const { return pointerPassesThrough_; }
  void SetPointerPassesThrough(bool passes) { pointerPassesThrough_ = passes; }
  // Whether the user can reach the control: it and every control it lies on are shown and
  // enabled.
  bool TakesInput() const;
  // Whether the control can have the keyboard focus: it has a tab stop and takes input.
  bool TakesFocus() const { return TabStop && TakesInput(); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  TColor Color() const { return colour_; }
  void SetColor(TColor colour) { colour_ = colour; }
  TFont Font;
  int TabOrder = 0;
  bool TabStop = false;

  std::function<void()> OnClick;
  // The same click with the position it happened on, in the control's coordinates; raised
  // before OnClick.
  std::function<void(int x, int y)> OnClickAt;
  std::function<void(TMouseButton button, int x, int y)> OnMouseDown;
  std::function<void(TMouseButton button, int x, int y)> OnMouseUp;
  std::function<void(int x, int y)> OnMouseMove;

  // A click of the user at (x, y) in this control's coordinates.
  virtual void Click(int x, int y);
  // A key pressed while the control has the focus; true when the control has used it.
  virtual bool HandleKey(const TKey& key);
  // Adds to changes the parts of the control, in its own coordinates, that look different since
  // the last call. The window calls it before it composes a frame.
  virtual void TakeChanges(DirtyRegion& changes);
  // The part of the control its look covers, in its own coordinates: where its parent does not
  // show through.
  virtual TRect LookRect() const { return {0, 0, width_, height_}; }
  // Paints the control's look (without its children) straight into frame, with its top-left
  // corner at corner, touching only the pixels within clip (in frame coordinates).
  virtual void PaintOn(const Frame& frame, TPoint corner, const TRect& clip) const;
  // A picture of what the window shows of this control (without its children) as of the last
  // TakeChanges, painted when first asked for; nullptr when it shows nothing and its parent
  // shows through. The window itself never needs it.
  virtual const Bitmap* Appearance() const;
  // Forgets what the control painted and where the window showed it, as a control just made
  // that has painted nothing; its bitmaps keep their memory for the next painting.
  virtual void ForgetPainting();

 protected:
  // Paints the control's look on a canvas of its size that carries the control's font.
  virtual void Paint(TCanvas& canvas) const;
  // Whether the control is to show the focus frame: it has the focus, and the keyboard has moved
  // the focus in its window.
  bool ShowsFocusFrame() const;
  // Whether the state the look is painted from differs from the one last painted, which it
  // then remembers. Kinds whose look depends on more than the common state extend it.
  virtual bool LookChanged();

 private:
  friend class TForm;

  // The common state every look is painted from.
  struct Look {
    int width = 0;
    int height = 0;
    TColor colour = 0;
    bool enabled = false;
    std::string caption;
    TLogFont font;
    TColor fontColour = 0;
    bool focusFrame = false;
    bool operator==(const Look&) const = default;
  };

  void AlignChildren();
  // Gives back the memory of the look while the control does not show: it is painted afresh
  // once it shows again.
  void DropLook();

  TControl* parent_;
  std::string name_;
  std::vector<std::unique_ptr<TControl>> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  bool pointerPassesThrough_ = false;
  std::string caption_;
  TColor colour_ = clBtnFace;
  Look painted_;
  bool showsLook_ = false;  // whether its look was brought up to date for the last frame
  // The picture Appearance hands out, and whether the look changed since it was painted.
  mutable Bitmap face_;
  mutable bool faceStale_ = true;
  // Where the window showed the control at its last frame, in window coordinates: the whole
  // rectangle, and the part of it that showed (empty while hidden). Kept by the window.
  TRect placed_;
  TRect shown_;
};

// A push button: a raised face with its caption centred, sunken while the user holds it down
// with the mouse or, when it has the focus, with the space bar.
class TButton : public TControl {
 public:
  using TControl::TControl;
  bool HandleKey(const TKey& key) override;
  void ForgetPainting() override;

 protected:
  void Paint(TCanvas& canvas) const override;
  bool LookChanged() override;

 private:
  bool IsDown() const;
  bool paintedDown_ = false;
};

// A line of text on its colour, from the top-left corner.
class TLabel : public TControl {
 public:
  using TControl::TControl;

 protected:
  void Paint(TCanvas& canvas) const override;
};

// A coloured area with a raised or lowered bevel and a centred caption.
class TPanel : public TControl {
 public:
  using TControl::TControl;
  TBevelCut BevelOuter = bvRaised;
  int BevelWidth = 1;
  TRect AlignRect() const override;
  void ForgetPainting() override;

 protected:
  void Paint(TCanvas& canvas) const override;
  bool LookChanged() override;

 private:
  std::pair<TBevelCut, int> paintedBevel_;
};

// A framed group of radio items. Writing Items keeps ItemIndex and raises no OnClick;
// a user's click on an item selects it and raises OnClick when the selection changes. With the
// focus, the arrow keys select the next item (Down, Right) or the previous one (Up, Left), round
// from the last to the first, as a click on that item would.
class TRadioGroup : public TControl {
 public:
  using TControl::TControl;
  std::vector<std::string> Items;
  int ItemIndex = -1;
  int Columns = 1;
  // Where item i lies, in this control's coordinates; empty for no such item.
  TRect ItemRect(int index) const;
  void Click(int x, int y) override;
  bool HandleKey(const TKey& key) override;
  void ForgetPainting() override;

 protected:
  void Paint(TCanvas& canvas) const override;
  bool LookChanged() override;

 private:
  int TitleHeight() const;
  void Choose(int index);
  std::vector<std::string> paintedItems_;
  std::pair<int, int> paintedChoice_;  // ItemIndex and Columns
};

// Shows a bitmap that is made at the control's size when its canvas is first used; until
// then it shows nothing. What its canvas draws shows at the window's next frame. While the image
// lies alone on the window (see TForm::FrameToHold), its pixels are the window frame's own and
// the canvas draws straight into them; while other controls merely lie over it, the frame keeps
// the rest and the image keeps aside only the parts they cover, until its canvas draws again;
// otherwise the image holds its pixels itself.
class TImage : public TControl {
 public:
  TImage(TControl* parent, std::string name);
  TCanvas& Canvas();
  // The picture as drawn so far. Where the frame holds it, a copy made when asked for, which
  // lasts until the canvas draws again.
  const Bitmap& Picture() const;
  // Gives the picture a new, blank surface of the control's current size.
  void RecreatePicture();
  void TakeChanges(DirtyRegion& changes) override;
  TRect LookRect() const override;
  void PaintOn(const Frame& frame, TPoint corner, const TRect& clip) const override;
  const Bitmap* Appearance() const override;
  // Also forgets the picture and what its canvas was set to, as before the canvas's first use.
  void ForgetPainting() override;

  // Where on the window's frame the picture lies as the frame's own pixels, if it lies there
  // whole.
  std::optional<TPoint> HeldAt() const;
  // Where on the window's frame the picture lies, whole or but for the parts kept aside.
  std::optional<TPoint> OnFrameAt() const;
  // The window's frame holds the picture as composed, at the image's place: from now on the
  // picture is those pixels, and the image lets its own go.
  void HoldIn(const Frame& frame);
  // Other controls are to be composed over these parts of the picture (in its coordinates)
  // that lies on the frame: it keeps their pixels aside and paints them where it is composed.
  void KeepAside(const std::vector<TRect>& covered);
  // Takes the picture back out of the frame, before the frame goes or the canvas draws while
  // other controls cover it.
  void TakeOutOfFrame();

 private:
  void PictureChanged(const TRect& area);
  // A copy of the picture as drawn, with the parts kept aside in their places.
  Bitmap OwnedPicture() const;
  // Makes the blank picture due, or one of the control's size: in the frame when it can hold it.
  void MakePicture();
  // The frame that can hold a picture of the control's size, if any.
  std::optional<Frame> FrameToHold() const;

  // The pixels of a part of the picture, in its coordinates, that other controls cover on the
  // frame.
  struct KeptPart {
    TRect area;
    Bitmap pixels;
  };

  Bitmap picture_;
  std::vector<KeptPart> keptAside_;  // only while the picture lies on the frame
  // A blank picture of this size that is due, made only when something draws on it or the
  // frame can hold it: until then the window shows it white.
  TRect blank_;
  TCanvas canvas_;
  DirtyRegion drawn_;  // what the canvas changed since the last frame
  mutable Bitmap copy_;
  mutable bool copyStale_ = true;
};

}  // namespace toolkit
