// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string>

#include "toolkit/application.h"
#include "toolkit/sdl/sdl_backend.h"
#include "ui/form1.h"
#include "ui/main_icon.h"

namespace {
constexpr const char* kTitle = "Vel-Kandrix";
}  // namespace

int main() {
  std::string error;
  const auto backend = toolkit::OpenSdlBackend(kTitle, MainIconLarge(), error);
  if (!backend) {
    std::fprintf(stderr, "kandrix: %s\n", error.c_str());
    return 1;
  }
  toolkit::TApplication Application(*backend);
  Application.Initialize();
  Application.SetTitle(kTitle);
  Application.CreateForm<TForm1>();
  Application.Run();
  return 0;
}
