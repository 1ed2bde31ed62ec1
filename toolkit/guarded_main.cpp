// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/guarded_main.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace toolkit {

namespace {

// The first line of a reason, so that the report stays one line.
std::string_view FirstLine(std::string_view text) { return text.substr(0, text.find('\n')); }

void Report(std::string_view program, std::string_view reason) {
  std::fprintf(stderr, "%.*s: %.*s\n", int(program.size()), program.data(), int(reason.size()),
               reason.data());
}

}  // namespace

int RunGuarded(std::string_view program, const std::function<int()>& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    Report(program, "out of memory");
  } catch (const std::exception& failure) {
    const std::string_view what = FirstLine(failure.what());
    Report(program, what.empty() ? "unexpected failure" : what);
  } catch (...) {
    Report(program, "unexpected failure");
  }
  return 1;
}

}  // namespace toolkit
