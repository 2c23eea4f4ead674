#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/console_widgets.h"
#include "libs/comms_data.h"
#include "libs/comms_library/ship_world.h"

namespace tarnholm {
namespace {

using testing_world::ShipCommsTest;

class ConsoleWidgetsTest : public ShipCommsTest {
 protected:
  /// The widget under the key; null when there is none.
  const ConsoleWidget* widget(std::string_view key) const {
    const auto* widgets = crew.get<ConsoleWidgets>();
    return widgets ? widgets->find(key) : nullptr;
  }
  std::string caption(std::string_view key) const {
    const ConsoleWidget* w = widget(key);
    return w ? w->caption : std::string("<none>");
  }

  Entity crew = ship();
};

TEST_F(ConsoleWidgetsTest, TheInventoryListsEveryGoodAndTheSpaceLeft) {
  fields(crew).goods = {{"food", 0}};
  comms().updatePlayerInventoryButtonUtility(crew);
  EXPECT_EQ(widget("inventory_button_rel"), nullptr);

  fields(crew).goods = {{"food", 2}, {"medicine", 0}};
  fields(crew).cargo = 1;
  comms().updatePlayerInventoryButtonUtility(crew);
  ASSERT_NE(widget("inventory_button_ops"), nullptr);
  EXPECT_EQ(widget("inventory_button_ops")->position, "Operations");
  ASSERT_TRUE(game.pressButton(crew, "inventory_button_rel"));
  EXPECT_EQ(caption("inventory_message_rel"), crew.getCallSign() +
                                                  " Current cargo:\n     food: 2\n     medicine: 0\nAvailable space: 1");

  fields(crew).goods = {{"food", 0}};
  EXPECT_EQ(comms().playerShipCargoInventory(crew),
            crew.getCallSign() + " Current cargo:\n     food: 0\n     Empty\nAvailable space: 1");
  comms().updatePlayerInventoryButtonUtility(crew);
  EXPECT_EQ(widget("inventory_button_rel"), nullptr);
  EXPECT_EQ(widget("inventory_button_ops"), nullptr);
  EXPECT_FALSE(fields(crew).inventory_button_rel);
}

TEST_F(ConsoleWidgetsTest, HullAndShieldLinesFollowTheirFlags) {
  crew.setHullMax(250).setHull(120.25);
  crew.setShieldsMax({100, 80, 60}).setShields({50.5, 80, 60});
  fields(crew).hull_banner = true;
  fields(crew).shield_banner = true;
  comms().updatePlayerHullBannerUtility(crew);
  comms().updatePlayerShieldBannerUtility(crew);
  EXPECT_EQ(caption("hull_banner_epl"), "Hull:120.2/250");
  EXPECT_EQ(caption("shield_banner_eng"), "F:50.5/100 R:80.0/80");

  fields(crew).hull_banner = false;
  comms().updatePlayerHullBannerUtility(crew);
  EXPECT_EQ(widget("hull_banner_eng"), nullptr);
  EXPECT_EQ(widget("hull_banner_epl"), nullptr);
}

TEST_F(ConsoleWidgetsTest, MaxHealthLinesPairTheDamagedSystems) {
  fields(crew).max_health_widgets = true;
  crew.setSystemHealthMax("reactor", 0.5).setSystemHealthMax("beamweapons", 0.456).setSystemHealthMax("impulse", -0.2);
  comms().updatePlayerMaxHealthWidgetsUtility(crew);
  ASSERT_NE(widget("show_max_health_button_eng"), nullptr);
  EXPECT_EQ(widget("max_health_info_eng_1"), nullptr);

  ASSERT_TRUE(game.pressButton(crew, "show_max_health_button_eng"));
  EXPECT_FALSE(game.pressButton(crew, "show_max_health_button_eng"));
  comms().updatePlayerMaxHealthWidgetsUtility(crew);
  EXPECT_EQ(caption("max_health_info_eng_1"), "reactor:50% beams:45%");
  EXPECT_EQ(caption("max_health_info_epl_2"), "impulse:-20%");
  EXPECT_NE(widget("hide_max_health_button_epl"), nullptr);

  crew.setSystemHealthMax("impulse", 1);
  comms().updatePlayerMaxHealthWidgetsUtility(crew);
  EXPECT_EQ(caption("max_health_info_epl_1"), "reactor:50% beams:45%");
  EXPECT_EQ(widget("max_health_info_eng_2"), nullptr);
  EXPECT_EQ(widget("max_health_info_epl_2"), nullptr);

  // Hiding on one console takes its lines; a repaired ship loses every widget.
  ASSERT_TRUE(game.pressButton(crew, "hide_max_health_button_eng"));
  EXPECT_EQ(widget("max_health_info_eng_1"), nullptr);
  crew.setSystemHealthMax("reactor", 1).setSystemHealthMax("beamweapons", 1);
  comms().updatePlayerMaxHealthWidgetsUtility(crew);
  for (const std::string_view key : {"show_max_health_button_eng", "show_max_health_button_epl",
                                     "hide_max_health_button_epl", "max_health_info_epl_1"}) {
    EXPECT_EQ(widget(key), nullptr) << key;
  }
}

TEST_F(ConsoleWidgetsTest, TheWaypointButtonsGoWithTheLastWaypoint) {
  fields(crew).way_dist = true;
  comms().updatePlayerWaypointDistanceButtonUtility(crew);
  EXPECT_EQ(widget("way_distance_button_hlm"), nullptr);

  crew.setPosition(0, 0);
  crew.commandAddWaypoint(0, -3000).commandAddWaypoint(4000, -3000);
  comms().updatePlayerWaypointDistanceButtonUtility(crew);
  ASSERT_TRUE(game.pressButton(crew, "way_distance_button_tac"));
  EXPECT_EQ(caption("waypoint_distance_message_Tactical"),
            "Waypoint distance node report:\n    To waypoint 1: 3.0 Units (Bearing: 0.0)\n    To waypoint 2: 5.0 "
            "Units (Bearing: 53.1)\nWaypoint distance sequence report:\n    From current to waypoint 1: 3.0 Units\n "
            "   From waypoint 1 to waypoint 2: 4.0 Units");

  fields(crew).way_dist = false;
  comms().updatePlayerWaypointDistanceButtonUtility(crew);
  EXPECT_NE(widget("way_distance_button_hlm"), nullptr);
  crew.commandRemoveWaypoint(1).commandRemoveWaypoint(0);
  comms().updatePlayerWaypointDistanceButtonUtility(crew);
  EXPECT_EQ(widget("way_distance_button_hlm"), nullptr);
  EXPECT_EQ(widget("way_distance_button_tac"), nullptr);
}

TEST_F(ConsoleWidgetsTest, TheProximityScannerSimpleScansShipsInRange) {
  crew.setPosition(0, 0);
  fields(crew).prox_scan = 5;
  const Entity near = cpuShip("Adder MK5", "Radadir", 4900, 0);
  const Entity far = cpuShip("Adder MK5", "Radadir", 5100, 0);
  const Entity known = cpuShip("Adder MK5", "Radadir", 0, 3000);
  known.setScanStateByFaction("Diver Uvud", "fullscan");
  comms().updatePlayerProximityScanUtility(crew);
  EXPECT_TRUE(near.isScannedBy(crew));
  EXPECT_FALSE(near.isFullyScannedBy(crew));
  EXPECT_FALSE(far.isScannedBy(crew));
  EXPECT_TRUE(known.isFullyScannedBy(crew));
}

}  // namespace
}  // namespace tarnholm
