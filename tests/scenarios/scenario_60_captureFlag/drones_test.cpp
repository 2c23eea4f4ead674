// Drones: launches from the pool, squad names and call signs, the drones' values and their loss.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenarios/scenario_60_captureFlag/capture_flag_game.h"

namespace tarnholm {
namespace {

struct Drones : CaptureFlagGame {
  explicit Drones(ScenarioSettings settings = {}) : CaptureFlagGame(std::move(settings)) { signUp(); }
  Entity launcher() const { return ship(1); }
  /// Presses the launcher's "5 Drones" or "10 Drones" button on Weapons.
  void launch(int count, int slot = 1) {
    const Entity s = ship(slot);
    ASSERT_TRUE(session.pressButton(s, s.getCallSign() + (count == 5 ? "deploy5weapons" : "deploy10weapons")));
  }
  std::vector<Entity> squad(int number, int slot = 1) const {
    const Entity s = ship(slot);
    return record(s).droneSquads->at(s.getCallSign() + "-Sq" + std::to_string(number));
  }
  void kill(Entity drone, Entity by) {
    host().applyDamageToEntity(drone, 10000, {.type = "energy", .position = {}, .instigator = by});
  }
};

TEST(CaptureFlagDrones, FiveLaunchesOfTenEmptyAPoolOfFifty) {
  Drones game;
  const Entity ship = game.launcher();
  const std::string cs = ship.getCallSign();
  for (int i = 0; i < 5; ++i) game.launch(10);
  EXPECT_EQ(game.record(ship).dronePool, 0);
  EXPECT_EQ(game.record(ship).squadCount, 5);
  std::vector<std::string> names;
  for (const auto& [name, drones] : *game.record(ship).droneSquads) {
    names.push_back(name);
    EXPECT_EQ(drones.size(), 10u);
  }
  EXPECT_EQ(names, (std::vector<std::string>{cs + "-Sq1", cs + "-Sq2", cs + "-Sq3", cs + "-Sq4", cs + "-Sq5"}));
  EXPECT_EQ(game.all("CpuShip").size(), 50u);
  EXPECT_EQ(game->all_squad_count, 5);

  game.launch(10);
  EXPECT_EQ(game.all("CpuShip").size(), 50u);
  EXPECT_EQ(game.widget(ship, cs + "weaponsfewerthan10drones")->caption, "You do not have 10 drones to deploy");
  EXPECT_EQ(game.widget(ship, cs + "tacticalfewerthan10drones")->caption, "You do not have 10 drones to deploy");
  game.launch(5);
  EXPECT_EQ(game.widget(ship, cs + "weaponsfewerthan5drones")->caption, "You do not have 5 drones to deploy");
  EXPECT_EQ(game.record(ship).squadCount, 5);
  EXPECT_EQ(game->all_squad_count, 5);
}

TEST(CaptureFlagDrones, ASmallPoolLaunchesWhatItHolds) {
  Drones game;
  game.record(game.launcher()).dronePool = 7;
  game.launch(5);
  EXPECT_EQ(game.record(game.launcher()).dronePool, 2);
  game.launch(5);
  EXPECT_EQ(game.record(game.launcher()).dronePool, 2);
  EXPECT_EQ(game.all("CpuShip").size(), 5u);
}

TEST(CaptureFlagDrones, ASquadStandsOnARingAroundItsShip) {
  Drones game;
  const Entity ship = game.launcher();
  ship.setPosition(-5000, 2000);
  game.seat(ship, {"Weapons"});
  game.launch(5);
  const std::vector<Entity> drones = game.squad(1);
  for (std::size_t i = 0; i < drones.size(); ++i) {
    const double angle = 72.0 * static_cast<double>(i + 1);
    const Vec2 at = *drones[i].getPosition();
    EXPECT_NEAR(at.x, -5000 + 800 * std::cos(angle * M_PI / 180), 1e-6);
    EXPECT_NEAR(at.y, 2000 + 800 * std::sin(angle * M_PI / 180), 1e-6);
    EXPECT_NEAR(drones[i].getHeading(), std::fmod(angle + 90, 360), 1e-9);
    EXPECT_EQ(drones[i].getFaction(), "Diver Uvud");
    EXPECT_EQ(drones[i].getTypeName(), "Vedodoza Drone");
    EXPECT_TRUE(drones[i].isFullyScannedByFaction("Radadir"));
    EXPECT_EQ(drones[i].get<CaptureFlag::DroneRecord>()->deployer, ship);
  }
  EXPECT_EQ(game.widget(ship, "drone_launch_confirm_message_weapons")->caption, "5 drones launched");
  EXPECT_EQ(game.widget(ship, "drone_launch_confirm_message_tactical"), nullptr);
  EXPECT_EQ(CaptureFlagGame::lastLogEntry(ship), "Deployed 5 drones as squadron " + ship.getCallSign() + "-Sq1");
}

TEST(CaptureFlagDrones, CallSignsFollowTheNamingScheme) {
  const struct {
    std::string scheme;
    std::string second_of_five;  // %s: the launcher's call sign
  } cases[] = {
      {"squad-num of size", "%s-Sq1-2 of 5"},
      {"squad-num/size", "%s-Sq1-#2/5"},
      {"short", "A2/5"},
  };
  for (const auto& c : cases) {
    Drones game;
    game->drone_name_type = c.scheme;
    game.launch(5);
    std::string expected = c.second_of_five;
    if (const auto at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, game.launcher().getCallSign());
    EXPECT_EQ(game.squad(1)[1].getCallSign(), expected) << c.scheme;
  }
  Drones plain;
  plain->drone_name_type = "default";
  plain.launch(5);
  EXPECT_EQ(plain.squad(1)[1].getCallSign().find(plain.launcher().getCallSign()), std::string::npos);
}

TEST(CaptureFlagDrones, ShortCodesCountEverySquadOfTheGame) {
  const struct {
    int count;
    std::string code;
  } cases[] = {{1, "A"}, {25, "Y"}, {26, "Z"}, {27, "AA"}, {28, "BA"}, {51, "YA"}, {52, "ZB"}, {53, "AB"}, {677, "AZA"}};
  for (const auto& c : cases) EXPECT_EQ(CaptureFlag::squadCode(c.count), c.code) << c.count;

  Drones game;
  game->drone_name_type = "short";
  game.launch(5, 1);
  game.launch(5, 2);
  EXPECT_EQ(game.squad(1, 1)[0].getCallSign(), "A1/5");
  EXPECT_EQ(game.squad(1, 2)[0].getCallSign(), "B1/5");
}

TEST(CaptureFlagDrones, TheScenarioValuesReplaceTheTemplatesOnlyWhenSwitchedOn) {
  for (const bool modified : {true, false}) {
    Drones game;
    game->drone_modified_from_template = modified;
    game.launch(5);
    const Entity drone = game.squad(1)[0];
    const Entity stock = game->CpuShip().setTemplate("Vedodoza Drone");
    EXPECT_EQ(drone.getHullMax(), modified ? 25 : stock.getHullMax());
    EXPECT_EQ(drone.getHull(), modified ? 25 : stock.getHull());
    EXPECT_EQ(drone.getImpulseMaxSpeed().forward, modified ? 120 : stock.getImpulseMaxSpeed().forward);
    EXPECT_EQ(drone.getImpulseMaxSpeed().reverse, modified ? 120 : stock.getImpulseMaxSpeed().reverse);
    EXPECT_EQ(drone.getBeamWeaponArc(0), modified ? 40 : stock.getBeamWeaponArc(0));
    EXPECT_EQ(drone.getBeamWeaponDirection(0), modified ? 0 : stock.getBeamWeaponDirection(0));
    EXPECT_EQ(drone.getBeamWeaponRange(0), modified ? 700 : stock.getBeamWeaponRange(0));
    EXPECT_EQ(drone.getBeamWeaponCycleTime(0), modified ? 5 : stock.getBeamWeaponCycleTime(0));
    EXPECT_EQ(drone.getBeamWeaponDamage(0), modified ? 8 : stock.getBeamWeaponDamage(0));
  }
}

TEST(CaptureFlagDrones, ALostDroneIsAnnouncedToItsLauncher) {
  Drones game;
  const Entity ship = game.launcher();
  game.seat(ship, {"Engineering"});
  game.launch(5);
  const Entity drone = game.squad(1)[2];
  const std::string drone_name = drone.getCallSign();
  const Entity enemy = game.ship(2);
  game.kill(drone, enemy);
  const std::string notice = "  WHACK!  Drone " + drone_name + " in squadron " + ship.getCallSign() +
                             "-Sq1 has been destroyed by " + enemy.getCallSign() + "!";
  EXPECT_TRUE(game.session.logged(notice));
  EXPECT_EQ(CaptureFlagGame::lastLogEntry(ship), notice);
  const ConsoleWidgets& widgets = *ship.get<ConsoleWidgets>();
  int engineering = 0;
  for (const ConsoleWidget& w : widgets.items) {
    if (w.position == "Engineering" && w.kind == ConsoleWidget::Kind::Message) {
      ++engineering;
      EXPECT_EQ(w.key, w.caption);
      EXPECT_NE(w.caption.find(drone_name), std::string::npos);
      EXPECT_NE(w.caption.find(enemy.getCallSign()), std::string::npos);
    }
    EXPECT_FALSE(w.position == "Engineering+" && w.kind == ConsoleWidget::Kind::Message);
  }
  EXPECT_EQ(engineering, 1);
  EXPECT_EQ(game.record(ship).dronePool, 45);
  EXPECT_EQ(game.squad(1).size(), 5u);
  EXPECT_FALSE(game.squad(1)[2].isValid());
}

TEST(CaptureFlagDrones, ADroneLostAfterItsLauncherOnlyReachesTheConsole) {
  Drones game;
  game.launch(5);
  const Entity drone = game.squad(1)[0];
  const std::string drone_name = drone.getCallSign();
  game.launcher().destroy();
  game.kill(drone, Entity());
  EXPECT_TRUE(game.session.logged("  WHACK!  Drone " + drone_name));
}

TEST(CaptureFlagDrones, ReportsListEachSquadAndItsLosses) {
  Drones game;
  const Entity ship = game.launcher();
  const std::string cs = ship.getCallSign();
  game.seat(ship, {"Engineering+", "Tactical"});
  game.launch(5);
  game.launch(5);
  for (const Entity& drone : game.squad(1)) drone.destroy();
  game.squad(2)[1].destroy();
  game.squad(2)[0].setHull(12.7);
  ASSERT_TRUE(game.session.pressButton(ship, cs + "hullEngineeringPlus"));
  const std::string hulls = game.widget(ship, cs + "engineeringplusdronesstatus")->caption;
  const std::string first = game.squad(2)[0].getCallSign();
  EXPECT_NE(hulls.find("\n        Drone Squad: " + cs + "-Sq1 --Destroyed--\n        Drone Squad: " + cs + "-Sq2"),
            std::string::npos)
      << hulls;
  EXPECT_NE(hulls.find("\n            Drone 1 (" + first + ") Hull: 12/25"), std::string::npos) << hulls;
  EXPECT_NE(hulls.find("\n            Drone 2 --Destroyed--"), std::string::npos) << hulls;
  EXPECT_TRUE(hulls.ends_with("\n    Number of deployed drone squadrons: 2\n    Current number of live deployed drones: 4"));

  game.squad(2)[0].setPosition(1234.4, -98765.6);
  ASSERT_TRUE(game.session.pressButton(ship, cs + "locationTactical"));
  const std::string places = game.widget(ship, cs + "tacticaldroneslocation")->caption;
  EXPECT_NE(places.find("\n            Drone 1 (" + first + ") Sector " + game.squad(2)[0].getSectorName() +
                        ", X:    1234, Y:  -98766"),
            std::string::npos)
      << places;
}

}  // namespace
}  // namespace tarnholm
