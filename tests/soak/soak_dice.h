#pragma once

#include <cstdint>
#include <string_view>

namespace tarnholm::soak {

/// The soak's own generator (splitmix64), apart from the game's: the crew's and the GM's choices
/// depend only on (scenario, seed), so a game replays the same with any compiler and standard
/// library. Each draw goes in a statement of its own.
class SoakDice {
 public:
  SoakDice(std::string_view scenario, std::uint64_t seed) : state_(seed) {
    for (const char c : scenario) state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }

  /// A whole number from 0 to `count` - 1; 0 when `count` is 0.
  std::size_t drawIndex(std::size_t count) { return count == 0 ? 0 : static_cast<std::size_t>(next() % count); }
  /// A real number from `low` up to below `high`.
  double drawReal(double low, double high) {
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
  }
  /// True with probability `chance`.
  bool drawChance(double chance) { return drawReal(0.0, 1.0) < chance; }

 private:
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace tarnholm::soak
