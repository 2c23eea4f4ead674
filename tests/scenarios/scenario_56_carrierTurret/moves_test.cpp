// A mission's person whose station is lost while the mission waits moves to another station of
// the same standing, and the crews are told where.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_56_carrierTurret/stages_game.h"

namespace tarnholm::testing_carrier {
namespace {

TEST(CarrierMissionMoves, APersonWhoseStationIsLostMovesToAnotherOfTheSameStanding) {
  const struct {
    Step mission;
    int stage;
    Entity CarrierFighters::*station;
    bool friendly;
    std::string_view log_before;
    std::string_view log_after;
    std::string_view reminder_before;
    std::string_view reminder_after;
    std::string_view entry;
  } cases[] = {
      {&CarrierFighters::upgradeShipSpin, 2, &CarrierFighters::spinScientistStation, false,
       "Paulina Lindquist, has been reassigned to station ", ".", "Visit Paulina Lindquist on ",
       " regarding ship spin upgrade.", "spin scientist reassignment"},
      {&CarrierFighters::locateTargetEnemyBase, 2, &CarrierFighters::friendlyClueStation, true,
       "Herbert Long has been reassigned to station ", ".", "Visit Herbert Long on ", " regarding enemy base.",
       "friendly clue reassignment"},
      {&CarrierFighters::addTubeToShip, 3, &CarrierFighters::addTubeStation, false,
       "Boris Eggleston changed his vacation spot to ", "", "Get extra weapons tube from Boris Eggleston on ", "",
       "different vacation destination"},
      {&CarrierFighters::upgradeBeamDamage, 3, &CarrierFighters::beamDamageStation, true,
       "Frederico Booker has moved to station ", "", "Talk to Frederico Booker on ", " about a beam upgrade",
       "move beam damage station"},
  };
  for (const auto& c : cases) {
    CarrierGame game;
    startMission(game, c.mission, c.stage);
    const Step waiting = c.stage == 2 ? game->plot2 : game->plot3;
    const Entity first = game.scenario().*c.station;
    first.destroy();
    game.session.step();
    const Entity second = game.scenario().*c.station;
    ASSERT_TRUE(second.isValid()) << c.log_before;
    EXPECT_NE(second, first);
    EXPECT_EQ(second.isFriendly(game->playerCarrier), c.friendly) << c.log_before;
    EXPECT_FALSE(second.isEnemy(game->playerCarrier));
    const std::string where = second.getCallSign() + " in " + second.getSectorName();
    for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
      EXPECT_EQ(CarrierGame::lastLogEntry(ship), std::string(c.log_before) + where + std::string(c.log_after));
    }
    const std::optional<std::string>& reminder = c.stage == 2 ? game->plot2reminder : game->plot3reminder;
    EXPECT_EQ(reminder, std::string(c.reminder_before) + where + std::string(c.reminder_after));
    EXPECT_EQ(c.stage == 2 ? game->plot2 : game->plot3, waiting) << "the mission waits on";
    // The command log tells it too, a few seconds on, while the mission waits.
    const CarrierFighters::CommandLogEntry* entry = game->commandLogEntry(c.entry);
    ASSERT_NE(entry, nullptr) << c.entry;
    EXPECT_EQ(entry->trigger, waiting);
    EXPECT_GE(entry->time, game.session.time() + 3);
    EXPECT_LE(entry->time, game.session.time() + 5);
    EXPECT_EQ(entry->short_text, reminder);
  }
}

}  // namespace
}  // namespace tarnholm::testing_carrier
