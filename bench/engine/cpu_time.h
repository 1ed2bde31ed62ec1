// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <time.h>

#include <algorithm>
#include <vector>

// Processor time in milliseconds by one of the system's clocks: CLOCK_THREAD_CPUTIME_ID for the
// calling thread, CLOCK_PROCESS_CPUTIME_ID for all threads of the process. Other programs on a
// busy machine do not inflate it as they inflate wall-clock time.
inline double CpuMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The middle of values (the upper middle of an even count), or 0 when there are none.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}
