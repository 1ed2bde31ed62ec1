// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/backend.h"
#include "toolkit/bitmap.h"
#include "toolkit/controls.h"
#include "toolkit/dirty_region.h"

namespace toolkit {

// The top-level window: the root of its controls. It hit-tests the pointer, grabs it from a
// press to its release, and after every handled event repaints in its framebuffer only what
// changed (where controls moved, appeared, went or changed their look, and what image canvases
// drew) and hands the backend those parts.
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

  // The control that takes the pointer at (x, y), or nullptr: the topmost control showing
  // there that is enabled. Disabled controls, with their children, let the pointer through.
  TControl* ControlAt(int x, int y) const;
  // The control that has the pointer between a press and its release, or nullptr.
  const TControl* Grabbed() const { return grabbed_; }
  // The control held down with the left button while the pointer is over it, or nullptr.
  const TControl* HeldDown() const;
  TControl* FindControl(std::string_view name);

  // Repaints what changed into the framebuffer and hands the changes to the backend.
  void Present();
  const Bitmap& Framebuffer() const { return framebuffer_; }

 private:
  void PlaceOnWorkArea();
  void PointerTo(int x, int y);
  void ReleaseGrab(int x, int y, bool click);
  void CollectDamage(TControl& control, TPoint origin, const TRect& clip, bool showing);
  void Compose(const TRect& area);

  Backend& backend_;
  Bitmap framebuffer_;  // the frame last handed to the backend
  TColor background_ = 0;
  DirtyRegion damage_;  // the parts of the window repainted at a present
  DirtyRegion looks_;   // what of one control changed its look, in its coordinates
  std::string title_;
  bool closed_ = false;
  bool shown_ = false;
  TPoint pointer_{-1, -1};
  TControl* grabbed_ = nullptr;
  TMouseButton grabbedButton_ = mbLeft;
};

}  // namespace toolkit
