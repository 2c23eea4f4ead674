#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "api/entity.h"
#include "api/environment.h"
#include "data/faction_info.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

// Two squadrons placed at random fight for two minutes; the hash covers where every ship ended
// and which are left.
std::uint64_t skirmish(std::uint64_t seed) {
  HostOptions options;
  options.seed = seed;
  TestHost host(options);
  Environment env(host);
  loadFactionDefinitions(env);
  const char* const templates[] = {"Adder MK5", "Phobos T3", "MT52 Hornet"};
  std::vector<Entity> ships;
  for (int i = 0; i < 12; ++i) {
    const Entity ship = env.CpuShip().setTemplate(templates[i % 3]);
    // Drawn one after the other: the order in which arguments are evaluated varies by compiler.
    const double x = env.random(-4000, 4000);
    const double y = env.random(-4000, 4000);
    ship.setPosition(x, y).orderRoaming();
    if (i % 2 == 1) ship.setFaction("Diver Uvud");
    ships.push_back(ship);
  }
  ships[0].orderFlyTowards(20000, 0);
  ships[1].orderFlyFormation(ships[3], 300, 300);
  for (int tick = 0; tick < 1200; ++tick) host.tick(0.1);

  std::uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ULL;
  };
  for (const Entity ship : ships) {
    mix(ship.isValid() ? 1 : 0);
    if (!ship.isValid()) continue;
    // Whole map units: the pin should not hang on the last bit of the maths library.
    mix(static_cast<std::uint64_t>(std::llround(ship.getPosition()->x)));
    mix(static_cast<std::uint64_t>(std::llround(ship.getPosition()->y)));
  }
  return hash;
}

TEST(SimulationDeterminism, SameSeedSameOutcome) {
  const std::uint64_t first = skirmish(7);
  EXPECT_EQ(skirmish(7), first);
  EXPECT_NE(skirmish(8), first);
  // Pinned: a change of this value is a change of how the simulation plays.
  EXPECT_EQ(first, 12111207387260688009U) << "the skirmish now ends with hash " << first;
}

}  // namespace
}  // namespace tarnholm
