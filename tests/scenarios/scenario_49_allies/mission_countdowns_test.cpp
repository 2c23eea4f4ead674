// The countdowns that the Murphy setting shortens: the doomsday device's with its half and quarter
// marks, and the sick admiral's time to live.
#include <gtest/gtest.h>

#include "scenarios/scenario_49_allies/territories_game.h"

namespace tarnholm::testing_territories {
namespace {

struct MurphyCase {
  const char* murphy;
  double doomsday;
  double admiral;
};
constexpr MurphyCase kMurphyCases[] = {{"Easy", 725, 650}, {"Normal", 650, 600}, {"Hard", 500, 500}};

// A game of the setting whose GM has just started the mission of the button.
void startMission(TerritoriesGame& game, const char* button) {
  game.shipAt("Atlantis", 600000, 600000);
  game.session.step();
  ASSERT_TRUE(game.session.pressGM(button));
  game.session.step();
}

TEST(TerritoriesCountdowns, TheDoomsdayCountdownAndItsMarksFollowMurphy) {
  for (const MurphyCase& c : kMurphyCases) {
    SCOPED_TRACE(c.murphy);
    TerritoriesGame game({{"Murphy", c.murphy}});
    startMission(game, "Doomsday");
    ASSERT_EQ(game->plot1, &FactionTerritories::checkDoomsdayEvents);
    EXPECT_DOUBLE_EQ(game->doomsdayTimer, c.doomsday);
    EXPECT_DOUBLE_EQ(game->halfDoom, c.doomsday / 2);
    EXPECT_DOUBLE_EQ(game->quarterDoom, c.doomsday / 4);
  }
}

TEST(TerritoriesCountdowns, TheAdmiralsTimeToLiveFollowsMurphy) {
  for (const MurphyCase& c : kMurphyCases) {
    SCOPED_TRACE(c.murphy);
    TerritoriesGame game({{"Murphy", c.murphy}});
    startMission(game, "Admiral");
    ASSERT_EQ(game->plot1, &FactionTerritories::checkSickDevudoredAdmiralEvents);
    EXPECT_DOUBLE_EQ(game->admiralTimeToLive, c.admiral);
  }
}

}  // namespace
}  // namespace tarnholm::testing_territories
