// The research belt's frame and map: its header and setting, the world it builds for each level,
// the far side's sector names, the GM menus, and replays.
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/builtin_modules.h"
#include "host/components/all.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev_game.h"

namespace tarnholm {
namespace {

using testing_belt::BeltGame;

TEST(ResearchBelt, HeaderOffersTheThreeDifficulties) {
  const ScenarioInfo& info = builtinScenarios().get(ZevezeVidev::kModule).info;
  EXPECT_EQ(info.name, "Zeveze Videv");
  EXPECT_EQ(info.types, std::vector<std::string>{"Replayable Mission"});
  EXPECT_EQ(info.description,
            (std::vector<std::string>{"Support research activities in the Zeta Belt and keep the researchers safe. "
                                      "Difficulty balances and 10 achievements to complete.",
                                      "", "Duration: Plan for 3+ hours on Easy, with harder difficulties taking longer",
                                      "Player ships: 1"}));
  ASSERT_EQ(info.settings.size(), 1U);
  const ScenarioSetting& difficulty = info.settings[0];
  EXPECT_EQ(difficulty.key, "Difficulty");
  EXPECT_EQ(difficulty.description, "Configures the difficulty in the scenario. Default is Easy");
  EXPECT_EQ(difficulty.default_value, "Easy");
  EXPECT_EQ(difficulty.values, (std::vector<ScenarioSettingValue>{
                                   {"Easy", "Minor enemy resistance and easier missions."},
                                   {"Medium", "More robust resistance with more risk (takes longer)."},
                                   {"Hard", "Significant enemy resistance."},
                               }));
}

struct LevelCase {
  const char* difficulty;
  int level;
  std::size_t mines;
  std::size_t beacons;
};

class ResearchBeltLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(ResearchBeltLevel, ScalesTheNebulaMinesAndTheSecurityBeacons) {
  BeltGame game(GetParam().difficulty);
  EXPECT_EQ(game->Difficulty, GetParam().level);
  const std::vector<Entity> mines = game.all("Mine");
  EXPECT_EQ(mines.size(), GetParam().mines);
  // The nebula rectangle: 80 U by 60 U from the reference nebula's sector corner.
  for (const Entity& mine : mines) {
    const Vec2 at = *mine.getPosition();
    EXPECT_TRUE(at.x >= -60000 && at.x <= 20000 && at.y >= -100000 && at.y <= -40000) << at.x << ", " << at.y;
  }
  const std::vector<Entity>& beacons = game->Drone_artifacts;
  ASSERT_EQ(beacons.size(), GetParam().beacons);
  for (const Entity& beacon : beacons) {
    const Vec2 at = *beacon.getPosition();
    EXPECT_TRUE(at.x >= -118000 && at.x <= -82000 && at.y >= 22000 && at.y <= 38000) << at.x << ", " << at.y;
  }
  EXPECT_EQ(beacons.back().get<MeshRender>()->mesh, "mesh/Artifact" + std::to_string(beacons.size()) + ".obj");
  // The lost location lies in the western 60 U of the rectangle.
  EXPECT_GE(game->Admin_station.lost_location_x, -60000);
  EXPECT_LE(game->Admin_station.lost_location_x, 0);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, ResearchBeltLevel,
                         testing::Values(LevelCase{"Easy", 1, 8, 4}, LevelCase{"Medium", 3, 22, 6},
                                         LevelCase{"Hard", 5, 36, 8}),
                         [](const testing::TestParamInfo<LevelCase>& param) { return std::string(param.param.difficulty); });

TEST(ResearchBelt, BuildsTheHandPlacedWorld) {
  BeltGame game;
  EXPECT_EQ(game.all("Asteroid").size(), 137U + 20U + 206U + 1U);
  EXPECT_EQ(game.all("Nebula").size(), 114U + 1U);
  EXPECT_EQ(game.all("Planet").size(), 3U);

  ZevezeVidev& belt = game.scenario();
  EXPECT_EQ(belt.Admin_station.getCallSign(), "Admin Stn");
  EXPECT_EQ(belt.Admin_station.getFaction(), "Diver Uvud");
  EXPECT_EQ(belt.Wormhole_station.getFaction(), "Independent");
  EXPECT_TRUE(belt.Defence_station.getRepairDocked() && belt.Defence_station.getRestocksScanProbes() &&
              belt.Defence_station.getSharesEnergyWithDocked());
  std::vector<std::string> checkpoints;
  for (const Entity& checkpoint : belt.Patrol_stations) checkpoints.push_back(checkpoint.getCallSign());
  EXPECT_EQ(checkpoints, (std::vector<std::string>{"NW Checkpoint", "SW Checkpoint", "SE Checkpoint", "NE Checkpoint"}));
  ASSERT_EQ(belt.Drone_stations.size(), 53U);
  EXPECT_EQ(belt.Drone_stations.front().getCallSign(), "DS6223");
  EXPECT_EQ(belt.Drone_stations.back().getCallSign(), "DS6268");
  ASSERT_EQ(belt.Colony_stations.size(), 51U);
  EXPECT_EQ(belt.Colony_stations.front().getCallSign(), "E437");
  EXPECT_EQ(belt.Colony_stations.back().getCallSign(), "X361");
  ASSERT_EQ(belt.Kw_enemies.size(), 3U);
  EXPECT_EQ(belt.Investigator, belt.Kw_enemies.front().ship);
  EXPECT_EQ(belt.Investigator.getCallSign(), "BR5");
  EXPECT_EQ(belt.Investigator.getOrder(), "Stand Ground");
  EXPECT_EQ(belt.Kw_mainStation.getCallSign(), "KZ2346");
  EXPECT_EQ(belt.Admin_station.lost_ship.getCallSign(), "VS1");
  // What the scenario gives no dialogue of its own answers with its template's.
  EXPECT_FALSE(game.talk(belt.Resupply_stations[0]).empty());
  EXPECT_FALSE(game.talk(belt.Kw_enemies[1].ship).empty());
  for (const std::string& line : game.session.log()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;

  const Entity ship = belt.Player;
  EXPECT_EQ(ship, belt.PP1);
  EXPECT_EQ(ship.getCallSign(), "Propitious 1");
  EXPECT_EQ(ship.getTypeName(), "Phobos M3P");
  EXPECT_EQ(ship.getPosition(), (Vec2{8785, 800}));
  EXPECT_TRUE(ship.hasJumpDrive());
  EXPECT_EQ(ship.getLongRangeRadarRange(), 20000);
  EXPECT_EQ(ship.getWeaponStorageMax("Nuke"), 0);
  EXPECT_EQ(ship.getWeaponStorage("Homing"), 4);
  EXPECT_EQ(ship.getWeaponStorage("HVLI"), 6);
  EXPECT_EQ(ship.getWeaponStorage("EMP"), 0);
  EXPECT_FALSE(game.session.spawnPlayerShip("Atlantis").isValid());
}

TEST(ResearchBelt, OneNestStationControlsTheGrid) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  const Entity control = belt.Drone_control_station;
  int destroyable = 0;
  for (const Entity& station : belt.Drone_stations) destroyable += station.getCanBeDestroyed() ? 1 : 0;
  EXPECT_EQ(destroyable, 1);
  EXPECT_TRUE(control.getCanBeDestroyed());
  const Entity sibling = belt.Drone_stations[control == belt.Drone_stations[0] ? 1 : 0];
  EXPECT_EQ(control.getShieldCount(), 1);
  EXPECT_EQ(control.getShieldMax(0), sibling.getShieldMax(0) - 50);
  EXPECT_EQ(control.getShieldLevel(0), control.getShieldMax(0));
  EXPECT_EQ(control.getHullMax(), sibling.getHullMax() - 50);
  EXPECT_EQ(control.getHull(), control.getHullMax());
  EXPECT_EQ(control.getRadarSignatureGravity(), 1);
  EXPECT_EQ(control.getRadarSignatureElectrical(), 1);
  EXPECT_EQ(control.getRadarSignatureBiological(), 1);
  EXPECT_EQ(control.getPosition(), (Vec2{belt.Drone_control_station.x, belt.Drone_control_station.y}));
}

TEST(ResearchBelt, FarSideSectorsArePastRowZAndRoundTrip) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  EXPECT_EQ(belt.Parts_station.getSectorName(), "AF23");
  std::vector<Entity> far_side{belt.Parts_station};
  far_side.insert(far_side.end(), belt.Kw_stations.begin(), belt.Kw_stations.end());
  far_side.insert(far_side.end(), belt.Dizede_junk_stations.begin(), belt.Dizede_junk_stations.end());
  for (const Entity& object : far_side) {
    const std::string name = object.getSectorName();
    ASSERT_GE(name.size(), 3U);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[1]))) << name << ": a row of two letters";
    const auto corner = sectorToXY(name);
    ASSERT_TRUE(corner) << name;
    EXPECT_EQ(game->getSectorName(corner->x, corner->y), name);
    EXPECT_EQ(std::fmod(corner->x, 20000.0), 0.0) << name;
    EXPECT_EQ(std::fmod(corner->y, 20000.0), 0.0) << name;
    const Vec2 at = *object.getPosition();
    EXPECT_TRUE(at.x >= corner->x && at.x < corner->x + 20000 && at.y >= corner->y && at.y < corner->y + 20000) << name;
  }
}

TEST(ResearchBelt, GMMenusMoveBetweenTheirSets) {
  BeltGame game;
  GameSession& session = game.session;
  const std::vector<std::string> main{"+Start Mission", "+Finish Mission", "+Spawn Stuff"};
  EXPECT_EQ(session.gmButtons(), main);
  ASSERT_TRUE(session.pressGM("+Start Mission"));
  EXPECT_EQ(session.gmButtons(),
            (std::vector<std::string>{"-From Start Mission", "Lost", "Patrol", "Spare Parts", "Drone Nest", "Repair"}));
  ASSERT_TRUE(session.pressGM("-From Start Mission"));
  ASSERT_TRUE(session.pressGM("+Finish Mission"));
  EXPECT_EQ(session.gmButtons(),
            (std::vector<std::string>{"-From Finish Mission", "Lost", "Spare Parts", "Drone Nest", "Repair"}));
  ASSERT_TRUE(session.pressGM("-From Finish Mission"));
  ASSERT_TRUE(session.pressGM("+Spawn Stuff"));
  EXPECT_EQ(session.gmButtons(), (std::vector<std::string>{"-From Spawn Stuff", "Convoy Enemies", "Harrasment"}));
  // An action leaves the menu as it is.
  ASSERT_TRUE(session.pressGM("Harrasment"));
  EXPECT_FALSE(game->Defence_station.harass_enemies.empty());
  EXPECT_EQ(session.gmButtons(), (std::vector<std::string>{"-From Spawn Stuff", "Convoy Enemies", "Harrasment"}));
  ASSERT_TRUE(session.pressGM("-From Spawn Stuff"));
  EXPECT_EQ(session.gmButtons(), main);
}

TEST(ResearchBelt, BriefingReachesTheLogWithoutAnAnswer) {
  BeltGame game;
  const std::vector<std::string> lines = GameSession::shipLog(game.crew());
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().starts_with("Greetings, Captain.")) << lines.front();
  EXPECT_NE(lines.front().find("Propitious 1"), std::string::npos);
  EXPECT_TRUE(game.crew().isCommsBeingHailed());
}

TEST(ResearchBelt, TrafficFromThirtySecondsAndRaidersJustOverFiveMinutes) {
  BeltGame game;
  ZevezeVidev& belt = game.scenario();
  game.session.run(29.9);
  EXPECT_TRUE(belt.Traffic.new_ships.empty());
  game.session.run(0.2);
  ASSERT_EQ(belt.Traffic.new_ships.size(), 1U);
  EXPECT_EQ(belt.Traffic.new_ships.front().getOrder(), "Dock");
  game.session.run(269.9);
  EXPECT_TRUE(belt.Defence_station.harass_enemies.empty());
  game.session.run(0.2);
  ASSERT_FALSE(belt.Defence_station.harass_enemies.empty());
  for (const Entity& raider : belt.Defence_station.harass_enemies) {
    EXPECT_EQ(raider.getFaction(), "Dizede");
    EXPECT_TRUE(raider.hasJumpDrive());
    EXPECT_FALSE(raider.hasWarpDrive());
    EXPECT_EQ(raider.getOrderTarget(), belt.Player);
  }
}

TEST(ResearchBelt, SameSeedSameTranscript) {
  const auto play = [](std::uint64_t seed) {
    BeltGame game("Medium", seed);
    game.session.run(330);
    return game.session.transcript();
  };
  const std::string first = play(7);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(play(7), first);
}

}  // namespace
}  // namespace tarnholm
