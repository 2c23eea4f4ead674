// The two formations: ring after ring outward, every point of a ring once, and the small tables of
// most missions as their first slots; and the pyramid, tier by tier.
#include "libs/mission_kit/formations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "libs/mission_kit/kit_world.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

struct Lattice {
  const char* name;
  std::span<const FormationSlot> slots;
  std::function<int(double, double)> ring;
  // Whether a whole point belongs to the lattice.
  std::function<bool(int, int)> member;
  // The first slot of each ring from ring 1 on, counted from 1; the last is one past the table.
  std::vector<std::size_t> ring_starts;
};

const Lattice kLattices[] = {
    {"square", squareFormation(),
     [](double x, double y) { return static_cast<int>(std::max(std::abs(x), std::abs(y))); },
     [](int, int) { return true; }, {2, 10, 26, 50, 82, 122}},
    {"hexagonal", hexagonalFormation(),
     [](double x, double y) { return static_cast<int>(std::max(std::abs(y), (std::abs(x) + std::abs(y)) / 2)); },
     [](int x, int y) { return (x + y) % 2 == 0; }, {2, 8, 20, 38, 62, 92, 128}},
};

TEST(Formations, FillRingAfterRingWithEveryPointOnce) {
  for (const Lattice& lattice : kLattices) {
    SCOPED_TRACE(lattice.name);
    std::set<std::pair<double, double>> seen;
    for (std::size_t slot = 1; slot <= lattice.slots.size(); ++slot) {
      const FormationSlot& s = lattice.slots[slot - 1];
      EXPECT_TRUE(seen.emplace(s.x, s.y).second) << slot;
      EXPECT_TRUE(lattice.member(static_cast<int>(s.x), static_cast<int>(s.y))) << slot;
      const auto next = std::ranges::upper_bound(lattice.ring_starts, slot);
      EXPECT_EQ(lattice.ring(s.x, s.y), next - lattice.ring_starts.begin()) << slot;
    }
    EXPECT_EQ(lattice.slots.size() + 1, lattice.ring_starts.back());
    // Every point of the lattice out to the last ring is there: no ring lacks one.
    const int last_ring = static_cast<int>(lattice.ring_starts.size()) - 1;
    std::size_t points = 0;
    for (int x = -2 * last_ring; x <= 2 * last_ring; ++x) {
      for (int y = -last_ring; y <= last_ring; ++y) {
        if (lattice.member(x, y) && lattice.ring(x, y) <= last_ring) ++points;
      }
    }
    EXPECT_EQ(points, lattice.slots.size());
  }
}

// The small tables are the first rings: the 5 by 5 block and the centre with three hexagonal rings.
TEST(Formations, TheSmallTablesAreTheFirstRings) {
  const auto prefix = [](std::span<const FormationSlot> slots, std::size_t size) {
    std::vector<std::pair<double, double>> points;
    for (const FormationSlot& s : slots.first(size)) points.emplace_back(s.x, s.y);
    return points;
  };
  const std::vector<std::pair<double, double>> square = prefix(squareFormation(), kSmallSquareSlots);
  const std::vector<std::pair<double, double>> square_start = {{0, 0},  {1, 0},  {0, 1},   {-1, 0}, {0, -1},
                                                                {1, 1},  {-1, -1}, {1, -1}, {-1, 1}, {2, 0}};
  EXPECT_TRUE(std::ranges::equal(square.begin(), square.begin() + 10, square_start.begin(), square_start.end()));
  EXPECT_EQ(square.back(), (std::pair<double, double>{-1, -2}));
  for (const auto& [x, y] : square) EXPECT_LE(std::max(std::abs(x), std::abs(y)), 2);
  const std::vector<std::pair<double, double>> hexagon = prefix(hexagonalFormation(), kSmallHexagonSlots);
  EXPECT_EQ(hexagon[1], (std::pair<double, double>{2, 0}));
  EXPECT_EQ(hexagon[19], (std::pair<double, double>{6, 0}));
  EXPECT_EQ(hexagon.back(), (std::pair<double, double>{-5, 1}));
  for (const auto& [x, y] : hexagon) EXPECT_LE(std::max(std::abs(y), (std::abs(x) + std::abs(y)) / 2), 3);
}

TEST(Formations, ShipsBeyondTheLastSlotStartOverALapStepFurtherEast) {
  const std::span<const FormationSlot> three = squareFormation().first(3);
  EXPECT_EQ(formationOffset(three, 1, 400), (Vec2{400, 0}));
  EXPECT_EQ(formationOffset(three, 3, 400), (Vec2{0, 0}));
  EXPECT_EQ(formationOffset(three, 5, 400, 5), (Vec2{2000, 400}));
  EXPECT_EQ(formationOffset(three, 7, 400, 5), (Vec2{4400, 0}));
  EXPECT_EQ(formationOffset({}, 4, 400), (Vec2{}));
}

// The pyramid's fifteen places, row by row from the apex: row r holds r + 1 places 1.5 degrees
// apart about the bearing, r steps of 800 out.
constexpr PyramidPlace kPyramid[] = {
    {0, 0},                                                  //
    {-0.75, 1}, {0.75, 1},                                   //
    {-1.5, 2},  {0, 2},    {1.5, 2},                         //
    {-2.25, 3}, {-0.75, 3}, {0.75, 3}, {2.25, 3},            //
    {-3, 4},    {-1.5, 4},  {0, 4},    {1.5, 4},   {3, 4},  //
};

// Every group size takes the first places, one a ship, up to the largest tier and no further.
TEST(Formations, APyramidGroupTakesThePlacesOfItsTier) {
  ASSERT_EQ(std::size(kPyramid), kMaxPyramidTier);
  for (std::size_t ships = 0; ships <= kMaxPyramidTier + 2; ++ships) {
    const std::span<const PyramidPlace> tier = pyramidFormation(ships);
    ASSERT_EQ(tier.size(), std::min(ships, kMaxPyramidTier)) << ships;
    for (std::size_t i = 0; i < tier.size(); ++i) {
      EXPECT_EQ(tier[i].angle, kPyramid[i].angle) << ships << " " << i;
      EXPECT_EQ(tier[i].distance, kPyramid[i].distance) << ships << " " << i;
    }
  }
}

// A group of the largest tier fills the pyramid; one ship more stands on the apex. Every ship
// faces back toward the centre and flies at it.
TEST(Formations, AGroupStandsInThePyramidAndTheShipsPastItOnTheApex) {
  testing_kit::KitWorld world;
  const Vec2 centre{1000, -2000};
  const double angle = 350;
  const double radius = 30000;
  for (const std::size_t size : {std::size_t{1}, kMaxPyramidTier, kMaxPyramidTier + 1}) {
    SCOPED_TRACE(size);
    std::vector<Entity> ships;
    for (std::size_t n = 0; n < size; ++n) ships.push_back(world.env.CpuShip().setTemplate("Adder MK5"));
    standInPyramid(ships, centre, angle, radius);
    const Vec2 apex = centre + vectorFromAngle(angle, radius);
    for (std::size_t i = 0; i < size; ++i) {
      Vec2 expected = apex;
      if (i < kMaxPyramidTier) {
        expected = centre + vectorFromAngle(std::fmod(angle + kPyramid[i].angle + 360, 360),
                                            radius + kPyramid[i].distance * 800);
      }
      const Vec2 at = *ships[i].getPosition();
      EXPECT_NEAR(at.x, expected.x, 1e-6) << i;
      EXPECT_NEAR(at.y, expected.y, 1e-6) << i;
      EXPECT_NEAR(ships[i].getHeading(), 260, 1e-9) << i;
      EXPECT_EQ(ships[i].getOrder(), "Fly towards") << i;
      EXPECT_EQ(ships[i].getOrderTargetLocation(), centre) << i;
    }
  }
}

}  // namespace
}  // namespace tarnholm
