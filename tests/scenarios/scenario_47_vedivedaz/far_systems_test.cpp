// The far systems: the transition station built once with its loss ending the game, the long-range
// contract's refit, the trip there, the Diver Uvud system with the depot on its moon, and the
// delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

// The local contracts done: the long-range contract waits at the first station.
struct FarGame : ScavengerGame {
  FarGame() {
    scenario().plot1 = nullptr;
    for (const Entity ship : all("CpuShip")) ship.destroy();
    scenario().jumpDriveUpgrade(p());
    scenario().transition_contract_message = true;
    EXPECT_TRUE(session.dockAt(p(), scenario().first_station));
  }
  Entity p() { return scenario().player; }
};

TEST(ScavengerFarSystems, TheTransitionStationIsBuiltOnceAndItsLossEndsTheGame) {
  FarGame game;
  game.talk(game.p(), game->first_station, {"Check long range contract"});
  ASSERT_TRUE(game->transition_station);
  const Entity station = *game->transition_station;
  const double east = station.getPosition()->x - game->first_station_x;
  EXPECT_GE(east, 100000);
  EXPECT_LE(east, 120000);
  EXPECT_EQ(station.getFaction(), "Diver Uvud");
  const std::size_t objects = game.all("Asteroid").size();
  game.talk(game.p(), game->first_station, {"Check long range contract"});
  EXPECT_EQ(*game->transition_station, station);
  EXPECT_EQ(game.all("Asteroid").size(), objects);
  const std::string call_sign = station.getCallSign();
  station.destroy();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game.session.messages().back(), "station " + call_sign + " destroyed");
}

TEST(ScavengerFarSystems, AcceptingKeepsThePointsAndAWaypointOnlyBelowNine) {
  for (const int waypoints : {0, 9}) {
    FarGame game;
    for (int i = 0; i < waypoints; ++i) game.p().commandAddWaypoint(1000.0 * i, 0);
    const double points = game.p().getReputationPoints().value_or(0);
    game.talk(game.p(), game->first_station, {"Check long range contract", "Accept"});
    EXPECT_EQ(game.p().getFaction(), "Diver Uvud");
    EXPECT_EQ(game.p().getReputationPoints(), points);
    EXPECT_EQ(game.p().getLongRangeRadarRange(), 30000);
    EXPECT_EQ(game->plot1, &ZavareDuzaverod::transitionContract);
    const std::string page = game.page(game.p());
    EXPECT_EQ(page.find("They also placed waypoint") != std::string::npos, waypoints == 0) << page;
    EXPECT_EQ(game.p().getWaypointCount(), waypoints == 0 ? 1 : 9);
  }
}

TEST(ScavengerFarSystems, TheTripEndsOnlyWhenBothApproachFleetsAreGone) {
  FarGame game;
  game.talk(game.p(), game->first_station, {"Check long range contract", "Accept"});
  game.session.undock(game.p());
  const Entity station = *game->transition_station;
  const Vec2 at = *station.getPosition();
  game.p().setPosition(at.x - 46000, at.y);
  game.session.step();
  EXPECT_FALSE(ZavareDuzaverod::stationFieldsOf(station).in_fleet);
  game.p().setPosition(at.x - 40000, at.y);
  game.session.step();
  ASSERT_TRUE(ZavareDuzaverod::stationFieldsOf(station).in_fleet);
  ScavengerGame::destroyAll(*ZavareDuzaverod::stationFieldsOf(station).in_fleet);
  game.session.step();
  EXPECT_EQ(game->plot1, &ZavareDuzaverod::transitionContract);
  ASSERT_TRUE(game.session.dockAt(game.p(), station));
  EXPECT_EQ(game.talk(game.p(), station, {"Check long distance contract"}), "No long distance contract here.");
  ScavengerGame::destroyAll(*ZavareDuzaverod::stationFieldsOf(station).out_fleet);
  game.session.step();
  EXPECT_EQ(game->plot1, nullptr);
  EXPECT_TRUE(game.talk(game.p(), station, {"Check long distance contract"}).starts_with("Contract Details:\n"));
}

// The long-distance contract with food and gold aboard, then the depot on its moon and the delivery.
TEST(ScavengerFarSystems, TheDepotKeepsToItsMoonAndTheDeliveryRewards) {
  FarGame game;
  game.talk(game.p(), game->first_station, {"Check long range contract"});
  ZavareDuzaverod& s = game.scenario();
  auto& fields = ZavareDuzaverod::fieldsOf(game.p());
  fields.goods = {{"food", 1}, {"gold", 2}};
  fields.cargo = 1;
  ASSERT_TRUE(game.session.dockAt(game.p(), *s.transition_station));
  const std::string page = game.talk(game.p(), *s.transition_station, {"Check long distance contract", "Accept"});
  EXPECT_NE(page.find("\n\nYour current cargo ("), std::string::npos) << page;
  EXPECT_EQ(fields.goods, (std::map<std::string, int, std::less<>>{
                              {"dilithium", 1}, {"food", 1}, {"gold", 0}, {"medicine", 1}, {"tritanium", 1}}));
  EXPECT_EQ(fields.cargo, 0);
  EXPECT_EQ(s.plot1, &ZavareDuzaverod::longDistanceCargo);
  const Entity depot = *s.supply_depot_station;
  game.session.run(30);
  const Vec2 moon = *s.planet_secondus_moon.getPosition();
  EXPECT_NEAR(depot.getPosition()->x, moon.x, 1e-6);
  EXPECT_NEAR(depot.getPosition()->y, moon.y + s.secondus_moon_radius + 1500, 1e-6);
  EXPECT_EQ(*s.supply_worm_hole.getTargetPosition(), *depot.getPosition());
  const double energy = game.p().getMaxEnergy();
  ASSERT_TRUE(game.session.dockAt(game.p(), depot));
  game.session.step();
  EXPECT_TRUE(fields.long_distance_upgrade);
  EXPECT_EQ(fields.cargo, 4);
  EXPECT_EQ(game.p().getMaxEnergy(), energy + 100);
  EXPECT_TRUE(s.supply_sabotage_fleet);
}

TEST(ScavengerFarSystems, TheDepotLostDuringTheDeliveryLoses) {
  FarGame game;
  game.talk(game.p(), game->first_station, {"Check long range contract"});
  game->plot1 = nullptr;
  game->createDiverUvudSystem();
  game->plot1 = &ZavareDuzaverod::longDistanceCargo;
  game->supply_depot_station->destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(game.session.messages().back(), "The supply depot station has been destroyed");
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
