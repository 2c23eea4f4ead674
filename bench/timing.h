#pragma once

#include <ctime>

namespace tarnholm {

/// CPU seconds that `f()` takes on this thread: on a loaded machine, wall-clock time counts the
/// other processes too.
template <class F>
double secondsOf(F&& f) {
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  const double start = now();
  f();
  return now() - start;
}

}  // namespace tarnholm
