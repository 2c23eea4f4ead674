#include "host/rng.h"

#include <utility>

namespace tarnholm {

double Rng::unit() {
  // 53 random bits give every double in [0, 1) on the 2^-53 lattice.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double Rng::random(double a, double b) {
  if (const auto chosen = takeTestDraw(a, b)) return *chosen;
  return a + (b - a) * unit();
}

int Rng::irandom(int a, int b) {
  if (const auto chosen = takeTestDraw(a, b)) return static_cast<int>(*chosen);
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

std::optional<double> Rng::takeTestDraw(double a, double b) {
  if (test_draws_.empty() || test_draws_.front().a != a || test_draws_.front().b != b) return std::nullopt;
  const double value = test_draws_.front().value;
  test_draws_.pop_front();
  return value;
}

}  // namespace tarnholm
