#include "libs/spawn_ships/spawn_ships.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "libs/gm_menu_world.h"

namespace tarnholm {
namespace {

class SpawnShipsTest : public ::testing::Test, protected testing_libs::GmMenuWorld {
 protected:
  void SetUp() override {
    useMainSet("Main", "+Spawn Ship(s)", [this] { spawn_ships.spawnGMShips(); });
    mission.mainGMButtons();
  }

  SpawnShips spawn_ships{scenario, mission};
};

TEST_F(SpawnShipsTest, OffersTheFactionAndAPagePerClass) {
  press("+Spawn Ship(s)");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"-Main From Spawn", "+Faction: Radadir", "+Corvette", "+Dreadnought",
                                                 "+Freighter", "+Frigate", "+No Class", "+Starfighter"}));
  press("+Dreadnought");
  EXPECT_EQ(buttons(), (std::vector<std::string>{"-Spawn Ships", "Dreadnought II", "Tyr"}));
}

TEST_F(SpawnShipsTest, SpawnsBesideTheSelectionWithACallSignOfItsFaction) {
  const Entity station = scenario.SpaceStation().setPosition(5000, -2000);
  host.gm().setSelection({station});
  press("+Spawn Ship(s)");
  press("+Faction: Radadir");
  press("Ghosts");
  EXPECT_EQ(buttons()[1], "+Faction: Ghosts");
  press("+Frigate");
  press("Barracuda");

  Entity ship;
  for (const Entity e : host.getAllObjects()) {
    if (e.getTypeName() == "Barracuda") ship = e;
  }
  ASSERT_TRUE(ship.isValid());
  EXPECT_EQ(ship.getFaction(), "Ghosts");
  EXPECT_EQ(ship.getPosition()->x, 6000);
  EXPECT_EQ(ship.getPosition()->y, -2000);
  EXPECT_TRUE(std::regex_match(ship.getCallSign(), std::regex("[A-Z][A-Za-z ]+[1-3]"))) << ship.getCallSign();
  EXPECT_EQ(host.gm().messages().back(),
            "Spawned " + ship.getCallSign() + " (Barracuda) for Ghosts in " + ship.getSectorName());
}

TEST_F(SpawnShipsTest, TheWayBackTakesTheMainSetAsItIsWhenPressed) {
  press("+Spawn Ship(s)");
  useMainSet("Main for play", "+Spawn Ship(s)", [this] { spawn_ships.spawnGMShips(); });
  press("-Main From Spawn");
  EXPECT_EQ(buttons().front(), "Main for play");
}

}  // namespace
}  // namespace tarnholm
