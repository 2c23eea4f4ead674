#pragma once

#include <cstdint>
#include <random>

namespace tarnholm {

/// A seeded generator with distributions of our own, so that one seed gives one game on every
/// compiler and standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0) : engine_(seed) {}
  void seed(std::uint64_t seed) { engine_.seed(seed); }

  /// A real number from the interval between a and b (either may be the larger).
  double random(double a, double b);
  /// A whole number from a to b, both included (either may be the larger).
  int irandom(int a, int b);
  /// A uniform real in [0, 1).
  double unit();

 private:
  std::mt19937_64 engine_;
};

}  // namespace tarnholm
