// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/headless_backend.h"
#include "toolkit/pointer_driver.h"

// A black window of 400 × 300 covering the headless backend's work area, with plain controls
// added as a test needs them.
class ToolkitWindow {
 public:
  ToolkitWindow() : backend({0, 0, 400, 300}), form(backend), user(form) {
    form.SetColor(toolkit::clBlack);
    form.SetAlign(toolkit::alClient);
  }

  template <class T>
  T* Add(toolkit::TControl& parent, const char* name, toolkit::TRect bounds,
         toolkit::TColor colour = toolkit::clBtnFace) {
    T* control = parent.Add<T>(name);
    control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    control->SetColor(colour);
    return control;
  }
  void Show() { form.Show(); }
  toolkit::TColor Pixel(int x, int y) const { return form.Framebuffer().Pixel(x, y); }
  // Any event ends with a present; a pointer move over the background is the plainest one.
  void AnyEvent() { form.MouseMove(399, 299); }

  // Records every mouse event of the control in log, as "name event".
  void Listen(toolkit::TControl* control) {
    const std::string name = control->Name();
    control->OnClick = [this, name] { log.push_back(name + " click"); };
    control->OnMouseDown = [this, name](toolkit::TMouseButton b, int x, int y) {
      log.push_back(name + " down " + std::to_string(b) + Where(x, y));
    };
    control->OnMouseUp = [this, name](toolkit::TMouseButton b, int x, int y) {
      log.push_back(name + " up " + std::to_string(b) + Where(x, y));
    };
    control->OnMouseMove = [this, name](int x, int y) {
      log.push_back(name + " move" + Where(x, y));
    };
  }

  toolkit::HeadlessBackend backend;
  toolkit::TForm form;
  toolkit::PointerDriver user;
  std::vector<std::string> log;

 private:
  static std::string Where(int x, int y) {
    return " " + std::to_string(x) + "," + std::to_string(y);
  }
};
