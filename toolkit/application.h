// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>

#include "toolkit/backend.h"
#include "toolkit/form.h"

namespace toolkit {

// The program object: it holds the title, creates the main window and runs its message loop.
class TApplication {
 public:
  explicit TApplication(Backend& backend) : backend_(backend) {}

  void Initialize() {}
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Title() const { return title_; }

  template <class T>
  T& CreateForm() {
    auto form = std::make_unique<T>(backend_);
    T& raw = *form;
    mainForm_ = std::move(form);
    return raw;
  }

  // Shows the main window and feeds it events until it closes.
  void Run() {
    if (!mainForm_) return;
    mainForm_->SetTitle(title_);
    mainForm_->Show();
    backend_.Run(*mainForm_);
  }

 private:
  Backend& backend_;
  std::string title_;
  std::unique_ptr<TForm> mainForm_;
};

}  // namespace toolkit
