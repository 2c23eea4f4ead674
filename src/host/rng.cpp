#include "host/rng.h"

#include <utility>

namespace tarnholm {

double Rng::unit() {
  // 53 random bits give every double in [0, 1) on the 2^-53 lattice.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double Rng::random(double a, double b) { return a + (b - a) * unit(); }

int Rng::irandom(int a, int b) {
  if (a > b) std::swap(a, b);
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
  // Rejection keeps the draw unbiased for any span.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

}  // namespace tarnholm
