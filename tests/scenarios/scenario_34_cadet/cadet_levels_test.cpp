#include <gtest/gtest.h>

#include "host/components/all.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/utils.h"
#include "scenarios/scenario_34_cadet/cadet_game.h"

namespace tarnholm {
namespace {

cadet::MissionRow& rowOf(CadetPatrol& s, int level) {
  return *std::ranges::find(s.missions, level, &cadet::MissionRow::level);
}

TEST(CadetLevels, FirstVisitToAFriendlyDispatchOfficeBeginsThePatrol) {
  CadetGame game;
  const std::vector<std::string> replies = game.dispatch(game->home_station);
  EXPECT_EQ(game.fields().level, 0);
  const auto names = cadet::playerShipNames()[5];
  ASSERT_EQ(names.template_name, "Phobos M5P");
  EXPECT_NE(std::ranges::find(names.names, game.player().getCallSign()), names.names.end());
  EXPECT_TRUE(CadetGame::offers(replies, "Encrypt ship state for future retrieval"));
  EXPECT_FALSE(CadetGame::offers(replies, "Ready for our first patrol mission"));
  EXPECT_FALSE(CadetGame::offers(replies, "Retrieve and decrypt ship state from storage"));
  const std::string name = game.player().getCallSign();
  game.dispatch(game->home_station);
  EXPECT_EQ(game.player().getCallSign(), name) << "a later visit keeps the call sign";
}

TEST(CadetLevels, EnemyGroupsSpawnTheirDistanceOutInTheirFaction) {
  for (const cadet::MissionRow& table_row : cadet::missionRows()) {
    if (!table_row.enemy) continue;
    SCOPED_TRACE(table_row.level);
    CadetGame game;
    game.fields().level = table_row.level;
    game.session.step();
    cadet::MissionRow& row = rowOf(game.scenario(), table_row.level);
    ASSERT_TRUE(row.fleet);
    ASSERT_FALSE(row.fleet->empty());
    const double reach = distance(row.fleet->front(), game->home_station);
    EXPECT_GE(reach, row.lo - 1);
    EXPECT_LE(reach, row.hi + 1);
    for (const Entity& ship : *row.fleet) EXPECT_EQ(ship.getFaction(), row.faction);
  }
}

TEST(CadetLevels, BeatenGroupMovesTheLevelOn) {
  CadetGame game;
  game.fields().level = 0;
  game.session.step();
  cadet::MissionRow& row = rowOf(game.scenario(), 0);
  for (const Entity& ship : *row.fleet) ship.destroy();
  game.session.run(2);
  EXPECT_TRUE(row.result);
  EXPECT_EQ(game.fields().level, 1);
}

TEST(CadetLevels, UpgradesAtFriendlyStationsOnly) {
  CadetGame game;
  game.fields().level = 1;
  const Entity neutral = game.stationOf(false);
  ASSERT_TRUE(neutral.isValid());
  EXPECT_FALSE(CadetGame::offers(game.dispatch(neutral), "Install EMPs"));
  const Entity friendly = game.stationOf(true);
  ASSERT_TRUE(friendly.isValid());
  ASSERT_TRUE(CadetGame::offers(game.dispatch(friendly), "Install EMPs"));
  const Entity p = game.player();
  const double before = p.getReputationPoints().value_or(0);
  ASSERT_TRUE(game.session.reply(p, "Install EMPs"));
  EXPECT_EQ(game.page(p), "The shipyard weapons specialists on " + friendly.getCallSign() + " have installed EMPs on " +
                              p.getCallSign() + ".");
  EXPECT_EQ(p.getWeaponStorageMax("EMP"), 3);
  EXPECT_EQ(p.getReputationPoints().value_or(0), before + 10);
  EXPECT_EQ(game.fields().level, 2);
  EXPECT_EQ(game->clean_up_messages.size(), 5u);
}

TEST(CadetLevels, ConsoleMessagesGoOnePerTickAfterNinetySeconds) {
  CadetGame game;
  const double now = game.session.time();
  game->clean_up_messages = {{"a", now + 90}, {"b", now + 90}, {"c", now + 90}};
  game.session.runWhile([&] { return game.session.time() < now + 89.9; }, 100);
  EXPECT_EQ(game->clean_up_messages.size(), 3u) << "none before the expiry";
  game.session.runWhile([&] { return game.session.time() <= now + 90; }, 100);
  EXPECT_EQ(game->clean_up_messages.size(), 2u) << "the first tick past the expiry takes one";
  game.session.step();
  EXPECT_EQ(game->clean_up_messages.size(), 1u);
  game.session.step();
  EXPECT_EQ(game->clean_up_messages.size(), 0u);
}

TEST(CadetLevels, EscortCompletesOnlyWithTheFleetGoneAndTheFreighterHome) {
  CadetGame game;
  game.fields().level = 8;
  game.session.step();
  cadet::MissionRow& row = rowOf(game.scenario(), 8);
  ASSERT_TRUE(row.freighter.isValid());
  for (const Entity& ship : *row.fleet) ship.destroy();
  game.session.run(3);
  EXPECT_EQ(game.fields().level, 8) << "the freighter is still far out";
  ASSERT_TRUE(row.fleet && !row.fleet->empty()) << "pursuers come";
  for (const Entity& ship : *row.fleet) ship.destroy();
  const Vec2 home = *game->home_station.getPosition();
  row.freighter.setPosition(home.x + 1600, home.y);
  game.session.run(3);
  EXPECT_NE(game.fields().level, 10) << "1600 is not within 1500";
  for (const Entity& ship : *row.fleet) ship.destroy();
  row.freighter.setPosition(home.x + 1400, home.y);
  game.session.run(3);
  EXPECT_EQ(game.fields().level, 10);
  EXPECT_TRUE(game.fields().rescued_freighter);
}

TEST(CadetLevels, EscortFreighterLostEndsTheGameOnceTheFleetIsGone) {
  CadetGame game;
  game.fields().level = 8;
  game.session.step();
  cadet::MissionRow& row = rowOf(game.scenario(), 8);
  row.freighter.destroy();
  game.session.run(1);
  EXPECT_FALSE(game.session.winner()) << "judged only with the fleet empty";
  for (const Entity& ship : *row.fleet) ship.destroy();
  game.session.run(3);
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST(CadetLevels, HandOverOnlyAtHomeThenHomeTurns) {
  CadetGame game;
  game.fields().level = 11;
  game->mission_cargo = "gold";
  game.player().getOrCreate<PlayerShipFields>()->goods["gold"] = 1;
  const Entity friendly = game.stationOf(true);
  EXPECT_FALSE(CadetGame::offers(game.dispatch(friendly), "Provide gold to Tiberius"));
  ASSERT_TRUE(CadetGame::offers(game.dispatch(game->home_station), "Provide gold to Tiberius"));
  ASSERT_TRUE(game.session.reply(game.player(), "Provide gold to Tiberius"));
  EXPECT_EQ(game.fields().level, 12);
  const double before = game->home_station.getRotation().value_or(0);
  game.session.step();
  EXPECT_NEAR(game->home_station.getRotation().value_or(0), std::fmod(before + 0.1, 360), 1e-9);
}

TEST(CadetLevels, WarCallWaitsForThePlatformsButTheWavesDoNot) {
  CadetGame game;
  game.fields().level = 16;
  game.session.step();
  ASSERT_TRUE(game->attack_fleet);
  EXPECT_EQ(game->fleet_strength, 35);
  game.session.rejectHail(game.player());  // the opening call
  game.session.step();
  EXPECT_FALSE(game.fields().final_mission_message_sent) << "the builders are still at work";
  game->build_defense_platforms.clear();
  game.session.step();
  EXPECT_TRUE(game.fields().final_mission_message_sent);
  for (const Entity& ship : *game->attack_fleet) ship.destroy();
  game.session.runWhile([&] { return !game->attack_fleet->empty(); }, 60);
  const double emptied = game.session.time();
  game.session.runWhile([&] { return game.session.time() < emptied + 155 - 0.1; }, 200);
  EXPECT_EQ(game->fleet_strength, 35) << "no wave before the respite";
  game.session.run(0.3);
  EXPECT_EQ(game->fleet_strength, 40);
}

TEST(CadetLevels, DryMissileShipsAreRestockedAndTheNextWaveFallsDue) {
  CadetGame game;
  game.fields().level = 16;
  game.session.step();
  for (const Entity& ship : *game->attack_fleet) ship.destroy();
  game.session.runWhile([&] { return !game->attack_fleet->empty(); }, 60);
  game->respite_time.reset();
  // Two missile frigates with their magazines empty.
  const Entity dry = game->CpuShip().setTemplate("Phobos T3").setTypeName("Phobos T3");
  const Entity other = game->CpuShip().setTemplate("Piranha F12").setTypeName("Piranha F12");
  for (const Entity& ship : {dry, other}) {
    for (const char* type : {"Homing", "Nuke", "Mine", "EMP", "HVLI"}) ship.setWeaponStorage(type, 0);
  }
  ASSERT_GT(dry.getWeaponStorageMax("Homing"), 0);
  game->attack_fleet = std::vector<Entity>{dry, other};
  game.session.step();
  EXPECT_EQ(dry.getWeaponStorage("Homing"), dry.getWeaponStorageMax("Homing"));
  EXPECT_TRUE(game->respite_time);
  game->respite_time.reset();
  game.session.step();
  EXPECT_FALSE(game->respite_time) << "restocked ships are no longer dry";
}

TEST(CadetLevels, PlatformBuildersSetSixPlatformsEach) {
  CadetGame game;
  CadetPatrol& s = game.scenario();
  // The builders are carried to each point, as the test does not fly them there.
  for (int guard = 0; guard < 40000 && !s.build_defense_platforms.empty(); ++guard) {
    for (cadet::PlatformBuild& build : s.build_defense_platforms) {
      const auto* task = build.freighter.get<cadet::BuilderFields>();
      const Vec2 station = *build.station.getPosition();
      if (task && task->task == cadet::BuilderTask::build) {
        const auto* ai = build.freighter.get<AiController>();
        build.freighter.setPosition(ai->order_target_location.x, ai->order_target_location.y);
      } else {
        build.freighter.setPosition(station.x + 800, station.y);
      }
    }
    game.session.step();
  }
  EXPECT_TRUE(s.build_defense_platforms.empty());
  for (const std::string_view prefix : {"TDP", "KDP"}) {
    for (int n = 1; n <= 6; ++n) {
      EXPECT_TRUE(game.session.findByCallSign(std::string(prefix) + std::to_string(n)).isValid()) << prefix << n;
    }
  }
}

}  // namespace
}  // namespace tarnholm
