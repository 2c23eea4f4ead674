#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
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

  // ---- test seam: chosen draws ----------------------------------------------------------------
  /// For tests only; a game never queues. The next `random` or `irandom` call with exactly the
  /// bounds (a, b) returns `value` instead of drawing. Queued values are taken in order: only the
  /// first one can be taken, and a call with other bounds draws from the generator as always, so
  /// that a test chooses the draws of one routine whatever else draws around it.
  void queueTestDraw(double a, double b, double value) { test_draws_.push_back({a, b, value}); }
  /// Queued values that no call has taken yet.
  std::size_t pendingTestDraws() const { return test_draws_.size(); }

 private:
  struct TestDraw {
    double a;
    double b;
    double value;
  };
  std::optional<double> takeTestDraw(double a, double b);

  std::mt19937_64 engine_;
  std::deque<TestDraw> test_draws_;
};

}  // namespace tarnholm
