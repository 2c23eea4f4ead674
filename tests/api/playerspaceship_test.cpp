#include <gtest/gtest.h>

#include <vector>

#include "api/entity.h"
#include "api/environment.h"
#include "host/components/all.h"
#include "host/host.h"

namespace tarnholm {
namespace {

class PlayerSpaceship : public testing::Test {
 protected:
  Host host{HostOptions{.seed = 1, .stock_data = false}};
  Environment env{host};
};

TEST_F(PlayerSpaceship, BeforeAnyFactionHasNoScanEntriesAndNoFaction) {
  const Entity ship = env.PlayerSpaceship();
  EXPECT_TRUE(host.log().contains("Failed to find faction: Diver Uvud"));
  EXPECT_FALSE(ship.has<Faction>());
  ASSERT_TRUE(ship.has<ScanStateRecord>());
  EXPECT_TRUE(ship.get<ScanStateRecord>()->allow_simple_scan);
  EXPECT_TRUE(ship.get<ScanStateRecord>()->entries.empty());
  EXPECT_TRUE(ship.has<PlayerControl>());
  EXPECT_TRUE(ship.has<ShipLog>());
  EXPECT_TRUE(ship.has<CustomShipFunctions>());
  EXPECT_NE(ship.getCallSign(), "?");
  // No body yet: the first template treats it as a new player ship.
  EXPECT_FALSE(ship.has<Physics>());
  EXPECT_FALSE(ship.has<Hull>());
}

TEST_F(PlayerSpaceship, EveryFactionOfTheTimeHasScannedItFully) {
  const Entity first = env.FactionInfo().setName("Diver Uvud");
  const Entity second = env.FactionInfo().setName("Radadir");
  const Entity ship = env.PlayerSpaceship();
  env.FactionInfo().setName("Latecomer");

  const auto& entries = ship.get<ScanStateRecord>()->entries;
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].faction, first);
  EXPECT_EQ(entries[1].faction, second);
  EXPECT_EQ(entries[0].state, ScanState::Full);
  EXPECT_EQ(entries[1].state, ScanState::Full);
  EXPECT_EQ(ship.getFactionId(), first);

  env.default_player_ship_faction = "Radadir";
  EXPECT_EQ(env.PlayerSpaceship().getFactionId(), second);
  EXPECT_EQ(ship.getFactionId(), first);
}

}  // namespace
}  // namespace tarnholm
