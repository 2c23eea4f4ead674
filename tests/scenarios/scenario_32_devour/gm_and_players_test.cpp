// The GM's menus and station reports, and the set-up of the player ships.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/scenario_32_devour/devour_game.h"

namespace tarnholm::testing_devour {
namespace {

TEST(GMControls, ValueMenusMarkTheCurrentValueAndSetTheChosenOne) {
  Game game;
  ASSERT_TRUE(game.session.pressGM("+Enemy Power"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Enemy Power", "Easy 0.5", "Normal 1.0*", "Hard 2.0",
                                                                 "Extreme 3.0", "Quixotic 5.0"}));
  ASSERT_TRUE(game.session.pressGM("Easy 0.5"));
  EXPECT_DOUBLE_EQ(game->enemy_power, 0.5);
  EXPECT_EQ(game.session.gmButtons()[1], "Easy 0.5*");
  ASSERT_TRUE(game.session.pressGM("-From Enemy Power"));
  ASSERT_TRUE(game.session.pressGM("+Reputation"));
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"-From Reputation", "Unknown 0", "Nice 20*", "Hero 50",
                                                                 "Major Hero 100", "Super Hero 200"}));
}

TEST(GMControls, StationReportsListTheStationsThatAreNotHostileAndKeepTheirPrices) {
  Game game;
  ASSERT_TRUE(game.session.pressGM("+Station Reports"));
  const std::vector<std::string> buttons = game.session.gmButtons();
  for (const Entity& station : game->station_list) {
    const std::string caption = station.getCallSign() + " " + station.getSectorName();
    const bool listed = std::ranges::find(buttons, caption) != buttons.end();
    EXPECT_EQ(listed, station.getFaction() != "Radadir" && station.getFaction() != "Dizede" &&
                          station.getFaction() != "Ghosts" && station.getFaction() != "Vedodoza")
        << caption;
  }
  const Entity station = game.stationWhere([](Entity s) { return s.getFaction() == "Independent"; });
  const std::string caption = station.getCallSign() + " " + station.getSectorName();
  ASSERT_TRUE(game.session.pressGM(caption));
  const std::string first = game.host().gm().messages().back();
  EXPECT_TRUE(first.starts_with(station.getSectorName() + " " + station.getCallSign() + "  ")) << first;
  EXPECT_NE(first.find("\nHoming: "), std::string::npos);
  ASSERT_TRUE(game.session.pressGM(caption));
  EXPECT_EQ(game.host().gm().messages().back(), first);
}

TEST(PlayerSetup, TheTemplatesRowGivesScoreCargoRadarsProbesAndAName) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  const devour::PlayerFields& fields = game->fieldsOf(ship);
  EXPECT_DOUBLE_EQ(fields.shipScore, 52);
  EXPECT_EQ(fields.cargo, 6);
  EXPECT_EQ(fields.maxCargo, 6);
  EXPECT_DOUBLE_EQ(ship.getLongRangeRadarRange(), 30000);
  EXPECT_DOUBLE_EQ(ship.getShortRangeRadarRange(), 5000);
  EXPECT_EQ(ship.getScanProbeCount(), 10);
  EXPECT_EQ(fields.maxRepairCrew, ship.getRepairCrewCount());
  EXPECT_DOUBLE_EQ(fields.crew.initialCoolant.value_or(0), ship.getMaxCoolant());
  const std::vector<std::string> atlantis{"Hammer", "Anvil", "Chisel", "Lance", "Bulwark", "Halberd", "Trident", "Rampart"};
  EXPECT_NE(std::ranges::find(atlantis, ship.getCallSign()), atlantis.end()) << ship.getCallSign();
}

TEST(PlayerSetup, AShipWithoutTubesHasNoTubeSizesOrMissileMark) {
  Game game;
  const Entity ship = game.session.spawnPlayerShip("Benedict");
  const devour::PlayerFields& fields = game->fieldsOf(ship);
  EXPECT_FALSE(fields.tube_size);
  EXPECT_FALSE(fields.crew.health[static_cast<std::size_t>(WornSystem::missile)].healthy);
  EXPECT_TRUE(fields.crew.health[static_cast<std::size_t>(WornSystem::jump)].healthy);
}

TEST(PlayerSetup, NamesRunOutIntoTheLeftovers) {
  Game game;
  std::vector<std::string> names;
  for (int n = 0; n < 4; ++n) names.push_back(game.session.spawnPlayerShip("Player Fighter").getCallSign());
  const std::vector<std::string> own{"Needle", "Pin", "Tack"};
  for (int n = 0; n < 3; ++n) {
    EXPECT_NE(std::ranges::find(own, names[static_cast<std::size_t>(n)]), own.end()) << names[static_cast<std::size_t>(n)];
  }
  EXPECT_EQ(std::ranges::find(own, names[3]), own.end());
  EXPECT_EQ(game->player_ship_names_for.at("Leftovers").size(), 14u);
}

TEST(PlayerSetup, TheStartingReputationIsGivenOnceNotPerShip) {
  Game game({{"Reputation", "Hero"}});
  const Entity first = game.session.spawnPlayerShip("Atlantis");
  game.session.spawnPlayerShip("Crucible");
  EXPECT_DOUBLE_EQ(first.getReputationPoints().value_or(0), 50);
}

}  // namespace
}  // namespace tarnholm::testing_devour
