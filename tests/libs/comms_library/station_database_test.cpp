#include <gtest/gtest.h>

#include <string>

#include "libs/comms_data.h"
#include "libs/comms_library/comms_world.h"

namespace tarnholm {
namespace {

using testing_world::CommsLibraryTest;

class StationDatabase : public CommsLibraryTest {
 protected:
  void SetUp() override {
    configure([&](CommsConfig& config) { config.add_station_to_database = true; });
    crew = ship();
  }
  std::optional<Entity> page(std::string_view branch, std::string_view call_sign) {
    return scenario->queryScienceDatabase("Stations", branch, call_sign);
  }

  Entity crew;
};

TEST_F(StationDatabase, StationsAreFiledAsFriendlyOrNeutralByCallSign) {
  const Entity friendly = station("Diver Uvud", 0, 0);
  friendly.setCallSign("Halden");
  friendly.setSharesEnergyWithDocked(true).setRepairDocked(true).setRestocksScanProbes(false);
  const Entity neutral = station("Independent", 3000, 0);
  neutral.setCallSign("Brask");
  const Entity hostile = station("Radadir", -3000, 0);
  hostile.setCallSign("Vorn");
  for (const Entity s : {friendly, neutral, hostile}) game.hail(crew, s);
  const std::optional<Entity> halden = page("Friendly", "Halden");
  ASSERT_TRUE(halden);
  EXPECT_TRUE(page("Neutral", "Brask"));
  EXPECT_FALSE(page("Friendly", "Vorn"));
  EXPECT_FALSE(page("Neutral", "Vorn"));
  EXPECT_EQ(halden->getKeyValue("Size"), "Small");
  EXPECT_EQ(halden->getKeyValue("Location, Faction"), friendly.getSectorName() + ", Diver Uvud");
  EXPECT_EQ(halden->getKeyValue("Docking Services"), "share energy, repair hull");
  EXPECT_EQ(comms().config().player_faction, "Diver Uvud");
}

TEST_F(StationDatabase, AStationTurnedFriendlyKeepsItsNeutralPage) {
  const Entity home = station("Independent", 0, 0);
  home.setCallSign("Halden");
  game.hail(crew, home);
  home.setFaction("Diver Uvud");
  game.hail(crew, home);
  EXPECT_TRUE(page("Neutral", "Halden"));
  EXPECT_TRUE(page("Friendly", "Halden"));
}

TEST_F(StationDatabase, APlayerFactionThatNamesNoFactionFilesStationsAsNeutral) {
  configure([&](CommsConfig& config) { config.player_faction = "Nobody"; });
  const Entity home = station("Diver Uvud", 0, 0);
  home.setCallSign("Halden");
  game.hail(crew, home);
  EXPECT_TRUE(page("Neutral", "Halden"));
  EXPECT_FALSE(page("Friendly", "Halden"));
  EXPECT_TRUE(game.logged("Failed to find faction: Nobody"));
}

TEST_F(StationDatabase, PricesAreWrittenAgainAtEveryHail) {
  const Entity home = station("Diver Uvud", 0, 0);
  home.setCallSign("Halden");
  CommsData& data = record(home);
  data.weapon_available = {{"Homing", true}, {"Nuke", false}};
  data.weapon_cost = {{"Homing", 2.5}, {"Nuke", 15}};
  data.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
  game.hail(crew, home);
  const std::optional<Entity> halden = page("Friendly", "Halden");
  ASSERT_TRUE(halden);
  EXPECT_EQ(halden->getKeyValue("Restock Homing"), "3 reputation each");
  EXPECT_EQ(halden->getKeyValue("Restock Nuke"), "");
  record(home).weapon_cost["Homing"] = 4;
  game.hail(crew, home);
  EXPECT_EQ(halden->getKeyValue("Restock Homing"), "4 reputation each");
}

}  // namespace
}  // namespace tarnholm
