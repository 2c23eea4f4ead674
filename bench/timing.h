#pragma once

#include <chrono>

namespace tarnholm {

/// Wall-clock seconds that `f()` takes.
template <class F>
double secondsOf(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace tarnholm
