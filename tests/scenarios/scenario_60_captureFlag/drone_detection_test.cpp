// Drones as scouts: who hears of a possible flag, by difficulty, and how often a drone reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

// Two pairs in the hunt, every ship with a crew at Science; the launching ship's squad of five
// idles 4000 from the other team's flag (or its own), far from everybody.
struct Scouts : CaptureFlagGame {
  explicit Scouts(ScenarioSettings settings = {}, int launcher = 1, bool own_flag = false)
      : CaptureFlagGame(std::move(settings)) {
    signUpPairs(2);
    startHunt();
    for (int slot = 1; slot <= 4; ++slot) {
      seat(ship(slot), {"Science"});
      ship(slot).setPosition(slot % 2 == 1 ? -90000 : 90000, slot * 1000);
    }
    const int flag_team = own_flag ? teamOfSlot(launcher) : 1 - teamOfSlot(launcher);
    flag = *scenario().pFlag[static_cast<std::size_t>(flag_team)];
    flag.setPosition(flag_team == 0 ? -40000 : 40000, 20000);
    const Entity from = ship(launcher);
    from.setPosition(flag.getPosition()->x, 24000);
    session.pressButton(from, from.getCallSign() + "deploy5weapons");
    drones = record(from).droneSquads->begin()->second;
    for (const Entity& drone : drones) drone.orderIdle();
    from.setPosition(teamOfSlot(launcher) == 0 ? -90000 : 90000, launcher * 1000);
  }
  /// Ticks of a second until the first check has run.
  void toFirstCheck() {
    for (int i = 0; i < 6; ++i) tick(1.0);
  }
  /// The slots whose Science console shows a report of the first drone.
  std::vector<int> told() const {
    std::vector<int> slots;
    const std::string drone = drones[0].getCallSign();
    for (int slot = 1; slot <= 4; ++slot) {
      if (widget(ship(slot), "scienceDroneNote" + drone + ship(slot).getCallSign())) slots.push_back(slot);
    }
    return slots;
  }
  Entity flag;
  std::vector<Entity> drones;
};

TEST(CaptureFlagDroneDetection, WhoIsToldDependsOnTheDifficulty) {
  const struct {
    std::string murphy;
    int launcher;
    bool own_flag;
    std::vector<int> told;
  } cases[] = {
      {"Normal", 1, false, {1, 3}}, {"Normal", 2, false, {2, 4}}, {"Normal", 1, true, {}},
      {"Easy", 1, false, {1, 2, 3, 4}}, {"Easy", 2, true, {1, 2, 3, 4}},
      {"Hard", 3, false, {3}},      {"Hard", 4, true, {4}},
  };
  for (const auto& c : cases) {
    Scouts game({{"Murphy", c.murphy}}, c.launcher, c.own_flag);
    game.toFirstCheck();
    EXPECT_EQ(game.told(), c.told) << c.murphy << " launcher " << c.launcher << " own " << c.own_flag;
    EXPECT_EQ(game.drones[0].get<CaptureFlag::DroneRecord>()->drone_message.has_value(), !c.told.empty());
  }
}

TEST(CaptureFlagDroneDetection, TheReportNamesBothSectors) {
  Scouts game;
  game.seat(game.ship(3), {"Operations"});
  game.toFirstCheck();
  const Entity drone = game.drones[0];
  const std::string text = "Drone " + drone.getCallSign() + " in sector " + drone.getSectorName() +
                           " reports possible flag in sector " + game.flag.getSectorName();
  EXPECT_EQ(game.widget(game.ship(1), "scienceDroneNote" + drone.getCallSign() + game.ship(1).getCallSign())->caption, text);
  EXPECT_EQ(game.widget(game.ship(3), "operationsDroneNote" + drone.getCallSign() + game.ship(3).getCallSign())->caption,
            text);
  EXPECT_EQ(game.widget(game.ship(1), "operationsDroneNote" + drone.getCallSign() + game.ship(1).getCallSign()), nullptr);
}

TEST(CaptureFlagDroneDetection, TheFirstCheckComesAfterOneInterval) {
  Scouts game;
  for (int i = 0; i < 5; ++i) game.tick(1.0);
  EXPECT_TRUE(game.told().empty());
  game.tick(1.0);
  EXPECT_EQ(game.told(), (std::vector<int>{1, 3}));
}

TEST(CaptureFlagDroneDetection, ADecoyReportsLikeAFlag) {
  Scouts game;
  const Entity decoy = game->placeFlag(1, 40000, 20000, true);
  game->radadir_flags.push_back(decoy);
  game.flag.setPosition(100000, -40000);
  game.toFirstCheck();
  EXPECT_EQ(game.told(), (std::vector<int>{1, 3}));
}

TEST(CaptureFlagDroneDetection, NothingBeyondTheScanRange) {
  for (const double range : {4000.1, 3000.0}) {
    Scouts game;
    game->drone_scan_range_for_flags = range;
    game.drones[0].setPosition(40000, 24000);
    for (std::size_t i = 1; i < game.drones.size(); ++i) game.drones[i].destroy();
    game.toFirstCheck();
    EXPECT_EQ(game.told().empty(), range < 4000) << range;
  }
}

TEST(CaptureFlagDroneDetection, AReportedDroneWaitsTenChecksThenNine) {
  Scouts game;
  CaptureFlag::DroneRecord& drone = *game.drones[0].get<CaptureFlag::DroneRecord>();
  // One check a call, whatever the interval: the timer stands below 0 at each.
  const auto check = [&game] {
    game->drone_flag_check_timer = -1;
    game->droneDetectFlagCheck(0);
  };
  check();
  ASSERT_EQ(drone.drone_message, "sent");
  const auto checks_until_rearmed = [&] {
    int checks = 0;
    while (drone.drone_message && checks < 50) {
      check();
      ++checks;
    }
    return checks;
  };
  EXPECT_EQ(checks_until_rearmed(), 9);  // the counter starts at 0, then counts 1 to 8
  check();
  EXPECT_EQ(drone.drone_message, "sent");
  EXPECT_EQ(checks_until_rearmed(), 8);
}

TEST(CaptureFlagDroneDetection, ACheckWithoutCrewStillMarksTheDrone) {
  Scouts game;
  const Entity bench = game->PlayerSpaceship().setTemplate("Atlantis").setFaction("Independent");
  game.host().players().transferPlayersFromShipToShip(game.ship(1), bench);
  game.host().players().transferPlayersFromShipToShip(game.ship(3), bench);
  game.toFirstCheck();
  EXPECT_TRUE(game.told().empty());
  EXPECT_EQ(game.drones[0].get<CaptureFlag::DroneRecord>()->drone_message, "sent");
}

}  // namespace
}  // namespace tarnholm
