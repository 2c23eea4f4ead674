// The formations that the nova mission's fleets stand in: ring after ring outward, every point of
// a ring once.
#include "scenarios/scenario_40_nova/mission_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace tarnholm::testing_nova {
namespace {

struct Lattice {
  std::span<const nova::FormationSlot> slots;
  std::function<int(double, double)> ring;
  // The first slot of each ring from ring 1 on, counted from 1.
  std::vector<std::size_t> ring_starts;
};

TEST(NovaFormations, FillRingAfterRingWithEveryPointOnce) {
  const Lattice lattices[] = {
      {nova::squareFormation(),
       [](double x, double y) { return static_cast<int>(std::max(std::abs(x), std::abs(y))); },
       {2, 10, 26, 50, 82, 122}},
      {nova::hexagonalFormation(),
       [](double x, double y) { return static_cast<int>(std::max(std::abs(y), (std::abs(x) + std::abs(y)) / 2)); },
       {2, 8, 20, 38, 62, 92, 128}},
  };
  for (const Lattice& lattice : lattices) {
    std::set<std::pair<double, double>> seen;
    for (std::size_t slot = 1; slot <= lattice.slots.size(); ++slot) {
      const nova::FormationSlot& s = lattice.slots[slot - 1];
      EXPECT_TRUE(seen.emplace(s.x, s.y).second) << slot;
      const auto next = std::ranges::upper_bound(lattice.ring_starts, slot);
      EXPECT_EQ(lattice.ring(s.x, s.y), next - lattice.ring_starts.begin()) << slot;
    }
    EXPECT_EQ(lattice.slots.size() + 1, lattice.ring_starts.back());
  }
  for (const nova::FormationSlot& s : nova::hexagonalFormation()) {
    EXPECT_EQ(static_cast<int>(s.x + s.y) % 2, 0);
  }
}

}  // namespace
}  // namespace tarnholm::testing_nova
