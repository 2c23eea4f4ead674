// How the nova mission takes in the player ships that crews or the GM create.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "libs/comms_library/player_ship_fields.h"
#include "scenarios/scenario_40_nova/nova_game.h"

namespace tarnholm::testing_nova {
namespace {

class NovaPlayerShips : public testing::Test {
 protected:
  std::vector<std::string> pool(std::string_view template_name) const {
    return m->player_ship_names_for.at(std::string(template_name));
  }
  static bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
  }
  Entity spawn(std::string_view template_name = "Atlantis") {
    return game.session.spawnPlayerShip(template_name);
  }

  Game game;
  ZezezoviraRud* m = &game.scenario();
};

TEST_F(NovaPlayerShips, AShipIsSetUpFromItsTemplatesRow) {
  const Entity ship = spawn("Player Missile Cr.");
  ASSERT_TRUE(ship.isValid());
  EXPECT_EQ(at(ship), (Vec2{m->player_spawn_x, m->player_spawn_y}));
  EXPECT_EQ(ship.getFaction(), m->player_faction);
  EXPECT_EQ(ship.getReputationPoints(), 50);
  const nova::PlayerFields& fields = *ship.get<nova::PlayerFields>();
  EXPECT_EQ(fields.shipScore, 45);
  ASSERT_NE(ship.get<PlayerShipFields>(), nullptr);
  EXPECT_EQ(ship.get<PlayerShipFields>()->normal_long_range_radar, 35000);
  EXPECT_EQ(ship.getLongRangeRadarRange(), 35000);
  EXPECT_EQ(ship.getShortRangeRadarRange(), 6000);
  EXPECT_EQ(ship.getMaxScanProbeCount(), 8);
  EXPECT_EQ(ship.getScanProbeCount(), 8);
}

TEST_F(NovaPlayerShips, ShipsOfOneTemplateTakeDifferentNamesOfItsPoolThenLeftoversThenKeepTheirOwn) {
  const std::vector<std::string> atlantis = pool("Atlantis");
  const std::vector<std::string> leftovers = pool("Leftovers");
  ASSERT_EQ(atlantis.size(), 8u);
  ASSERT_EQ(leftovers.size(), 3u);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < 8; ++i) {
    names.push_back(spawn().getCallSign());
    EXPECT_TRUE(holds(atlantis, names.back())) << names.back();
  }
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 8u);
  const Entity ninth = spawn();
  EXPECT_TRUE(holds(leftovers, ninth.getCallSign())) << ninth.getCallSign();
  spawn();
  spawn();
  EXPECT_TRUE(pool("Leftovers").empty());
  const Entity twelfth = spawn();
  EXPECT_FALSE(holds(leftovers, twelfth.getCallSign()));
  EXPECT_FALSE(holds(atlantis, twelfth.getCallSign()));
  EXPECT_EQ(twelfth.get<nova::PlayerFields>()->shipScore, 52);
}

TEST_F(NovaPlayerShips, AShipWithoutAStatsRowTellsTheGmAndScoresTwentyFour) {
  Entity ship;
  // No player template lacks a row, so a CPU template is put on a player ship, as a script may.
  game.host().call(m, "new player ship", [&] { ship = m->PlayerSpaceship().setTemplate("Adder MK5"); });
  ASSERT_TRUE(ship.isValid());
  const std::string message = "Player ship " + ship.getCallSign() +
                              "'s template type (Adder MK5) could not be found in table player_ship_stats";
  EXPECT_EQ(game.host().gm().messages(), std::vector<std::string>{message});
  EXPECT_EQ(ship.get<nova::PlayerFields>()->shipScore, 24);
  const auto* sensors = ship.get<PlayerShipFields>();
  EXPECT_TRUE(!sensors || !sensors->normal_long_range_radar);
  EXPECT_EQ(ship.getFaction(), m->player_faction);
  EXPECT_EQ(at(ship), (Vec2{m->player_spawn_x, m->player_spawn_y}));
}

TEST_F(NovaPlayerShips, ALaterShipLeavesTheFirstAsItIsAndRestoresReputationOnlyFromZero) {
  const Entity first = spawn();
  const std::string name = first.getCallSign();
  first.setPosition(1000, 1000);
  first.setReputationPoints(1);
  spawn("Piranha");
  EXPECT_EQ(first.getCallSign(), name);
  EXPECT_EQ(at(first), (Vec2{1000, 1000}));
  EXPECT_EQ(first.get<nova::PlayerFields>()->shipScore, 52);
  EXPECT_EQ(first.getReputationPoints(), 1);
  first.setReputationPoints(0);
  spawn("Piranha");
  EXPECT_EQ(first.getReputationPoints(), 50);
}

}  // namespace
}  // namespace tarnholm::testing_nova
