#pragma once

#include <array>
#include <vector>

namespace tarnholm {

/// Three-dimensional gradient noise (improved Perlin noise): smooth, repeatable values with no
/// randomness of their own. The noise repeats every 256 units along each axis.
struct PerlinNoise {
  /// Every number from 0 to 255 once, in the reference order.
  static const std::array<int, 256> permutation;
  /// The working table: empty until `load`, then `permutation` twice over, so that corner hashes
  /// never wrap.
  std::vector<int> p;
  /// How many entries of `permutation` `load` copies.
  int size = 256;
  bool loaded = false;

  /// Fills the working table; a second call changes nothing.
  void load();
  /// Between about -1.04 and 1.04, 0 at every point with whole coordinates. Loads the table on
  /// first use; after that it reads the table only and allocates nothing.
  double noise(double x, double y, double z);
};

/// 6t^5 - 15t^4 + 10t^3: flat at 0 and 1, so cells join smoothly.
double fade(double t);
double lerp(double t, double a, double b);
/// The offset (x, y, z) dotted with one of twelve gradient directions picked by the low four bits
/// of `hash`.
double grad(int hash, double x, double y, double z);

}  // namespace tarnholm
