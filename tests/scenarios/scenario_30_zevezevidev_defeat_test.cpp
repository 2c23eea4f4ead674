// The research belt's defeats, and the damage handlers that turn the Radadir, the nest and the
// convoy on the crew, or call for help.
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scenarios/scenario_30_zevezevidev_game.h"

namespace tarnholm {
namespace {

using testing_belt::BeltGame;

/// A hit dealt by `instigator`.
DamageInfo hitBy(Entity instigator) { return {.type = "energy", .position = std::nullopt, .instigator = instigator}; }

/// The crewed ship fires a homing missile at the target from 3 U and waits until it lands.
void hitWithMissile(BeltGame& game, Entity target) {
  game.jumpNear(target, -3000);
  const Entity ship = game.crew();
  ASSERT_TRUE(game.session.loadTube(ship, 0, "Homing"));
  ship.commandFireTubeAtTarget(0, target);
  game.session.run(8);
}

struct DefeatCase {
  const char* name;
  std::function<void(BeltGame&)> loss;
  /// The crewed ship's log line; none when the crewed ship itself is lost.
  const char* line;
};

class ResearchBeltDefeat : public testing::TestWithParam<DefeatCase> {};

TEST_P(ResearchBeltDefeat, EndsWithTheDizedeVictory) {
  BeltGame game;
  game.session.run(1);
  const Entity crewed = game.crew();
  GetParam().loss(game);
  EXPECT_FALSE(game.session.winner());
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  if (GetParam().line) {
    EXPECT_EQ(BeltGame::logEntriesReading(crewed, GetParam().line), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Losses, ResearchBeltDefeat,
    testing::Values(DefeatCase{"CheckpointLost", [](BeltGame& game) { game->Patrol_stations[2].destroy(); },
                               "DEFEAT - A Patrol Station has been destroyed"},
                    DefeatCase{"CoreStationLost", [](BeltGame& game) { game->Wormhole_station.destroy(); },
                               "DEFEAT - A Core station (Admin, Defence, Wormhole) has been destroyed"},
                    DefeatCase{"LiquidationStationLostAfterTheNestFell",
                               [](BeltGame& game) {
                                 game.session.pressGM("+Finish Mission");
                                 game.session.pressGM("Drone Nest");
                                 game.session.step();
                                 ASSERT_FALSE(game.session.winner());
                                 game->Liquidation_station.destroy();
                               },
                               "DEFEAT - Station B-3 has been destroyed"},
                    DefeatCase{"CrewedShipLost", [](BeltGame& game) { game.crew().destroy(); }, nullptr}),
    [](const testing::TestParamInfo<DefeatCase>& param) { return std::string(param.param.name); });

TEST(ResearchBelt, TwoCheckpointsLostInOneTickAreTwoDefeats) {
  BeltGame game;
  game->Patrol_stations[0].destroy();
  game->Patrol_stations[3].destroy();
  game.session.step();
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "DEFEAT - A Patrol Station has been destroyed"), 2);
  EXPECT_EQ(game.session.winner(), "Dizede");
}

TEST(ResearchBelt, LosingTheShipTheCrewIsNotAboardIsNoDefeat) {
  BeltGame game;
  game.session.pressGM("+Start Mission");
  game.session.pressGM("Drone Nest");
  ASSERT_EQ(game.crew(), game->DroneShip);
  game->PP1.destroy();
  game.session.run(1);
  EXPECT_FALSE(game.session.winner());
}

TEST(ResearchBelt, AfterTheCrewIsLostTheGameRunsOnHarmlessly) {
  BeltGame game;
  game.crew().destroy();
  for (const char* menu : {"+Start Mission", "+Finish Mission", "+Spawn Stuff"}) {
    ASSERT_TRUE(game.session.pressGM(menu));
    const std::vector<std::string> buttons = game.session.gmButtons();
    for (std::size_t i = 1; i < buttons.size(); ++i) game.session.pressGM(buttons[i]);
    ASSERT_TRUE(game.session.pressGM(buttons[0]));
  }
  game.session.run(400);
  EXPECT_EQ(game.session.winner(), "Dizede");
  for (const std::string& line : game.session.log()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST(ResearchBelt, TheTreatyPenaltyComesOnce) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  game.crew().setReputationPoints(100);
  // A hit by anyone but the crewed ship breaks nothing.
  game.session.host().applyDamageToEntity(belt.Kw_stations[1], 5, hitBy(belt.Investigator));
  EXPECT_FALSE(belt.Kw_enemies.front().goneAggro);

  hitWithMissile(game, belt.Kw_stations[1]);
  EXPECT_EQ(game.crew().getReputationPoints(), 90);
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "We have lost 10 reputation for breaking the treaty"), 1);
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(),
                             "You will regret this!\n\nYou have violated our non-aggression treaty, and will soon "
                             "regret your actions."),
            1);
  for (const RadadirShip& guard : belt.Kw_enemies) {
    EXPECT_TRUE(guard.goneAggro);
    EXPECT_EQ(guard.ship.getOrder(), "Attack");
  }
  EXPECT_EQ(belt.Wormhole_station.tier2_mission_state, RepairState::WaitForAttack);
  EXPECT_GT(belt.Wormhole_station.tier2_attack_countdown.value_or(0), 890);

  hitWithMissile(game, belt.Kw_enemies[1].ship);
  hitWithMissile(game, belt.Kw_mainStation);
  EXPECT_EQ(game.crew().getReputationPoints(), 90);
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "We have lost 10 reputation for breaking the treaty"), 1);
}

TEST(ResearchBelt, ANestStationShrugsOffHitsAndCallsDefendersFiveTimes) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  const Entity station = belt.Drone_stations[belt.Drone_control_station == belt.Drone_stations[0] ? 1 : 0];
  const double hull = station.getHull();
  std::size_t defenders = 0;
  for (int hit = 1; hit <= 6; ++hit) {
    game.session.host().applyDamageToEntity(station, 400, hitBy(game.crew()));
    EXPECT_EQ(station.getHull(), hull);
    EXPECT_EQ(station.getShieldLevel(0), station.getShieldMax(0));
    const std::size_t now = belt.Defence_station.ghost_defenders.size();
    EXPECT_EQ(now > defenders, hit <= 5) << "hit " << hit;
    defenders = now;
  }
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "This station appears immune to our attacks"), 6);
  // The convoy list is empty: the disguise ends without a convoy warning.
  EXPECT_EQ(game.crew().getFaction(), "Diver Uvud");
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "It looks like you've aggro'd the convoy.\nGood luck to you! Try to keep "
                                          "them from destroying our stations!"),
            0);
}

TEST(ResearchBelt, TheConvoyTurnsOnTheCrewWithOneWarningPerShip) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  game.session.pressGM("+Spawn Stuff");
  game.session.pressGM("Convoy Enemies");
  ASSERT_FALSE(belt.Defence_station.convoy_enemies.empty());
  const Entity first = belt.Defence_station.convoy_enemies.front().ship;
  EXPECT_EQ(first.getCallSign(), "D0-43");
  // Spawned outside the patrol's watch, the convoy goes for the crew at once.
  EXPECT_EQ(first.getOrder(), "Attack");
  const std::string warning =
      "It looks like you've aggro'd the convoy.\nGood luck to you! Try to keep them from destroying our stations!";
  for (int hit = 0; hit < 2; ++hit) game.session.host().applyDamageToEntity(first, 1, hitBy(game.crew()));
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), warning), 1);
  for (const ConvoyShip& ship : belt.Defence_station.convoy_enemies) EXPECT_TRUE(ship.goneAggro);
}

TEST(ResearchBelt, ACallForHelpEveryFiveMinutesAndADamageLineEveryHalfMinute) {
  BeltGame game;
  const Entity station = game->Admin_station;
  const std::string call = "HELP!\nWe are taking damage from BR5 and might need assistance.";
  for (int second = 0; second <= 310; ++second) {
    game.session.host().applyDamageToEntity(station, 0.5, hitBy(game->Investigator));
    game.session.run(1);
  }
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), call), 2);
  EXPECT_EQ(BeltGame::logEntriesReading(game.crew(), "Admin Stn is taking damage!"), 11);
}

}  // namespace
}  // namespace tarnholm
