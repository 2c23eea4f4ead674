#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "api/script.h"
#include "comms/dialogue_world.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

class SupplyDropScript : public testing_world::DialogueWorld {
 protected:
  Entity launch(bool jump = false) {
    ScriptHandle script = env.Script();
    script.setVariable("position_x", 1000.0)
        .setVariable("position_y", 2000.0)
        .setVariable("target_x", 6000.0)
        .setVariable("target_y", -1000.0)
        .setVariable("faction_id", host.findFaction("TSN"));
    if (jump) script.setVariable("jump_freighter", "yes");
    script.run("supply_drop");
    return cpuShips().back();
  }
  std::vector<Entity> drops() { return host.getEntitiesWithComponent<Entity>(Pickup::kName); }
  /// Ticks until a drop appears; false when none does within `seconds`.
  bool waitForDrop(double seconds) {
    for (double t = 0; t < seconds && drops().empty(); t += 0.5) host.tick(0.5);
    return !drops().empty();
  }
};

TEST_F(SupplyDropScript, SupplyShipSetsOutFromTheStation) {
  for (const bool jump : {false, true}) {
    SCOPED_TRACE(jump);
    const Entity ship = launch(jump);
    EXPECT_EQ(ship.getPosition(), (Vec2{1000, 2000}));
    EXPECT_EQ(ship.getFaction(), "TSN");
    EXPECT_EQ(ship.hasJumpDrive(), jump);
    EXPECT_EQ(ship.get<AiController>()->orders, AiOrder::FlyTowardsBlind);
    EXPECT_EQ(ship.getOrderTargetLocation(), (Vec2{6000, -1000}));
    EXPECT_EQ(ship.get<CommsReceiver>()->script, "comms_supply_drop");
  }
}

TEST_F(SupplyDropScript, LeavesOneDropAtTheTargetAndTurnsHome) {
  const Entity ship = launch();
  ASSERT_TRUE(waitForDrop(600));
  ASSERT_EQ(drops().size(), 1U);
  const Entity drop = drops().front();
  EXPECT_EQ(drop.getPosition(), (Vec2{6000, -1000}));
  EXPECT_EQ(drop.getFaction(), "TSN");
  EXPECT_GT(drop.get<Pickup>()->give_energy, 0);
  EXPECT_GT(drop.get<Pickup>()->give_homing, 0);
  EXPECT_LE(distance(ship, 6000, -1000), 1000);
  EXPECT_EQ(ship.getOrderTargetLocation(), (Vec2{1000, 2000}));

  for (int i = 0; i < 200; ++i) host.tick(0.5);
  EXPECT_EQ(drops().size(), 1U);
  EXPECT_TRUE(ship.isValid());
}

TEST_F(SupplyDropScript, ShipLostOnTheWayDeliversNothing) {
  launch().destroy();
  EXPECT_FALSE(waitForDrop(600));
}

}  // namespace
}  // namespace tarnholm
