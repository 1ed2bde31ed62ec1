// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/bitmap.h"
#include "toolkit/controls.h"
#include "toolkit/dirty_region.h"
#include "toolkit/keys.h"

namespace toolkit {

// The top-level window: the root of its controls. It hit-tests the pointer, grabs it from a
// press to its release, and after every handled event repaints in its framebuffer only what
// changed (where controls moved, appeared, went or changed their look, and what image canvases
// drew) and hands the backend those parts.
//
// Keys go first to OnKeyDown; what it leaves goes to the window's own keys (Tab and Shift+Tab
// move the focus through the controls with a tab stop, in tab order) and then to the focused
// control. The focused control shows a dotted focus frame once the keyboard has moved the focus;
// until then nothing on screen tells the keyboard is there.
class TForm : public TControl {
 public:
  explicit TForm(Backend& backend, std::string name = "Form1");

  Backend& GetBackend() { return backend_; }
  AudioOut& Audio() { return backend_.Audio(); }

  // alClient on the window: cover the work area when shown, and whenever it changes.
  void SetAlign(TAlign align);
  void Show();  // puts the window on screen, placed as its alignment says
  void Close();
  bool Closed() const { return closed_; }
  // Puts the window back as it was made: not shown or closed, untitled, no pointer, grab, focus
  // or key hold, and every control to be painted afresh at the next frame. The controls keep
  // their properties, which are their maker's to set again, and the bitmaps keep their memory,
  // so that a window used over and over, as tests use it, takes no new pages.
  void ResetState();
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }

  // Input from the backend, in window coordinates.
  void MouseMove(int x, int y);
  void MouseDown(TMouseButton button, int x, int y);
  void MouseUp(TMouseButton button, int x, int y);
  void PointerLeft();  // the pointer left the window, or the window lost the focus
  void WorkAreaChanged();
  // Raised when the window's size changes: when it is first placed, and when it follows the
  // work area.
  std::function<void()> OnResize;
  void KeyDown(const TKey& key);
  void KeyUp(const TKey& key);
  void FocusLost();     // the window lost the keyboard: keys held down are let go
  void CloseRequest();  // the desktop asks the window to close

  // The window hears each key pressed first; it answers true when it has handled the key.
  std::function<bool(const TKey& key)> OnKeyDown;
  // What a close request from the desktop runs; without it the window just closes.
  std::function<void()> OnCloseRequest;
  // Raised when the window has handled an input event or a posted task, or was shown, before
  // it repaints what changed: the moment to follow the window's state as a whole.
  std::function<void()> OnSettled;

  // The control with the keyboard focus, or nullptr: it must still take the focus (see
  // TControl::TakesFocus) to have it. A click on such a control gives it the focus too.
  TControl* ActiveControl() const;
  void SetActiveControl(TControl* control);
  // Moves the focus to the next control in tab order (or back), round from the last to the
  // first; false when no control takes the focus.
  bool SelectNext(bool forward);
  bool FocusFrameShown() const { return focusFrameShown_; }
  // Holds a control down with a key as the left mouse button would: it looks pressed and hears
  // OnMouseDown, and when the key is let go OnMouseUp, then a click if asked for. Any other key,
  // a mouse press or the loss of the focus lets it go without the click. False, doing nothing,
  // while the control takes no input or something else holds a control.
  bool HoldWithKey(TControl& control, std::string_view key, bool clickOnRelease);
  // The control a key holds down, or nullptr.
  const TControl* KeyHeld() const { return keyHold_.control; }
  // Clicks a control as a key press does, when it takes input; whether it did.
  bool PressWithKey(TControl& control);

  // The control that takes the pointer at (x, y), or nullptr: the topmost control showing
  // there that is enabled. Disabled controls, with their children, let the pointer through.
  TControl* ControlAt(int x, int y) const;
  // The control that has the pointer between a press and its release, or nullptr.
  const TControl* Grabbed() const { return grabbed_; }
  // The control held down with the left button while the pointer is over it, or nullptr.
  const TControl* HeldDown() const;
  TControl* FindControl(std::string_view name);

  // Repaints what changed into the window's frame and hands the changes to the backend.
  void Present();
  // The frame last composed, when it can hold the pixels of this control alone: the frame keeps
  // its pixels from one frame to the next, is still the window's size, and the control lies
  // wholly on it, right on the window, with no other control on show over, under or in it.
  std::optional<Frame> FrameToHold(const TControl& control) const;
  // Whether the frame last composed can hold the pixels of this control, but for the parts of
  // it that other controls cover: the frame is still the window's size and keeps its pixels
  // from one frame to the next, and the control lies wholly on it, right on the window.
  bool FrameToLieOn(const TControl& control) const;
  // The parts of the window, within a control right on it, where other controls show over,
  // under or in it.
  std::vector<TRect> CoverOf(const TControl& control) const;
  // The frame as last composed, when the backend keeps no window pixels of its own (headless).
  const Bitmap& Framebuffer() const { return framebuffer_; }

 private:
  void PlaceOnWorkArea();
  void PointerTo(int x, int y);
  void ReleaseGrab(int x, int y, bool click);
  Frame FrameToComposeIn();
  // Lets the images whose pixels the frame holds keep them there, or take them out first.
  void ImagesLeaveFrame(bool all);
  void ImagesEnterFrame();
  void CollectDamage(TControl& control, TPoint origin, const TRect& clip, bool showing);
  void Compose(const Frame& frame, const TRect& area);
  bool WindowKey(const TKey& key);
  void EndKeyHold(bool click);

  // A control held down with a key.
  struct KeyHold {
    TControl* control = nullptr;
    std::string key;
    bool clickOnRelease = false;
  };

  Backend& backend_;
  Bitmap framebuffer_;  // the frame last handed to a backend without window pixels
  Frame frame_;         // the frame last composed, without pixels before the first
  TColor background_ = 0;
  DirtyRegion damage_;  // the parts of the window repainted at a present
  DirtyRegion looks_;   // what of one control changed its look, in its coordinates
  std::string title_;
  bool closed_ = false;
  bool shown_ = false;
  TPoint pointer_{-1, -1};
  TControl* grabbed_ = nullptr;
  TMouseButton grabbedButton_ = mbLeft;
  TControl* activeControl_ = nullptr;
  bool focusFrameShown_ = false;
  KeyHold keyHold_;
};

}  // namespace toolkit
