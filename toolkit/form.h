#pragma once
#include <string>

#include "toolkit/backend.h"
#include "toolkit/bitmap.h"
#include "toolkit/controls.h"

namespace toolkit {

// The top-level window: the root of its controls. It hit-tests the pointer (the topmost
// showing control; a disabled one ignores the mouse), grabs the pointer from a press to its
// release, paints its controls into a framebuffer and presents it after every handled event.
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

  // The showing control under (x, y), or nullptr; whether it takes input is another matter.
  TControl* ControlAt(int x, int y);
  // The control that has the pointer between a press and its release, or nullptr.
  const TControl* Grabbed() const { return grabbed_; }
  TControl* FindControl(std::string_view name);

  // Repaints every control into the framebuffer and hands the changes to the backend.
  void Present();
  const Bitmap& Framebuffer() const { return framebuffer_; }

 private:
  void PlaceOnWorkArea();
  void ReleaseGrab(TMouseButton button, int x, int y, bool click);

  Backend& backend_;
  Bitmap framebuffer_;
  Bitmap presented_;
  std::string title_;
  bool closed_ = false;
  bool shown_ = false;
  TPoint pointer_{-1, -1};
  TControl* grabbed_ = nullptr;
  TMouseButton grabbedButton_ = mbLeft;
};

}  // namespace toolkit
