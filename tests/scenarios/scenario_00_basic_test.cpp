#include "scenarios/scenario_00_basic/basic_battle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/builtin_modules.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/entity_lists.h"
#include "scenarios/scenario_00_basic_game.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

using testing_basic::angleOff;
using testing_basic::Game;

std::vector<std::string> messageTexts(Host& host) {
  std::vector<std::string> texts;
  for (const auto& message : host.game().globalMessages()) texts.push_back(message.text);
  return texts;
}

TEST(BasicBattle, HeaderOffersThreeSettings) {
  const ScenarioInfo& info = builtinScenarios().get(BasicBattle::kModule).info;
  EXPECT_EQ(info.name, "Basic Battle");
  EXPECT_EQ(info.types, (std::vector<std::string>{"Basic"}));
  const struct {
    std::string_view key;
    std::vector<std::string> values;
    std::string_view default_value;
  } cases[] = {{"Enemies", {"Empty", "Easy", "Normal", "Hard", "Extreme"}, "Normal"},
               {"Time", {"Unlimited", "20min", "30min", "60min"}, "Unlimited"},
               {"PlayerShip", {"Atlantis", "Phobos M3P"}, "Atlantis"}};
  ASSERT_EQ(info.settings.size(), std::size(cases));
  for (const auto& c : cases) {
    const ScenarioSetting* setting = info.findSetting(c.key);
    ASSERT_NE(setting, nullptr) << c.key;
    std::vector<std::string> values;
    for (const ScenarioSettingValue& value : setting->values) values.push_back(value.name);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(setting->default_value, c.default_value);
  }
}

TEST(BasicBattle, ShipNamesAreSixtySixDistinctCallSigns) {
  const std::set<std::string_view> names(BasicBattle::ship_names.begin(), BasicBattle::ship_names.end());
  EXPECT_EQ(names.size(), 66U);
  EXPECT_EQ(names.count(""), 0U);
}

TEST(BasicBattle, BuildsPlayerShipStationsAndEnemies) {
  Game game;
  BasicBattle& b = game.scenario();
  const Entity player = b.player;
  ASSERT_TRUE(player.isValid());
  EXPECT_EQ(player.getTypeName(), "Atlantis");
  EXPECT_EQ(player.getFaction(), "Diver Uvud");
  EXPECT_EQ(player.getPosition(), (Vec2{0, 0}));
  EXPECT_NE(std::find(b.ship_names.begin(), b.ship_names.end(), player.getCallSign()), b.ship_names.end());
  EXPECT_EQ(b.playerList, std::vector<Entity>{player});

  const struct {
    Entity station;
    std::string_view template_name;
    std::string defender;
  } stations[] = {{b.station_1, "Small Station", "MT52 Hornet"},
                  {b.station_2, "Medium Station", "Adder MK5"},
                  {b.station_3, "Large Station", "Phobos T3"}};
  EXPECT_EQ(b.stationList, (std::vector<Entity>{b.station_1, b.station_2, b.station_3}));
  EXPECT_EQ(b.friendlyList, b.stationList);
  for (std::size_t n = 0; n < std::size(stations); ++n) {
    const Entity station = stations[n].station;
    EXPECT_EQ(station.getTypeName(), stations[n].template_name);
    EXPECT_EQ(station.getFaction(), "Diver Uvud");
    EXPECT_LE(angleOff(station, static_cast<double>(n) * 120), 30.0);
    EXPECT_GE(distance(station, 0, 0), 10000.0);
    EXPECT_LE(distance(station, 0, 0), 22000.0);
    const CommsData& data = *station.get<CommsData>();
    const std::string& d = stations[n].defender;
    EXPECT_EQ(data.idle_defense_fleet.value(), (CommsData::Map<std::string>{{"DF1", d}, {"DF2", d}, {"DF3", d}}));
    EXPECT_TRUE(data.services.empty());
    EXPECT_FALSE(data.friendlyness.has_value());
  }
  EXPECT_EQ(b.station_1.getReputationPoints(), 300.0);

  ASSERT_FALSE(b.enemyList.empty());
  for (const Entity& enemy : b.enemyList) {
    EXPECT_EQ(enemy.getFaction(), "Radadir");
    EXPECT_LE(distance(enemy, 0, 0), 40000 + 5 * 3000 + 100);
  }
  EXPECT_EQ(GameSession::shipLog(player), std::vector<std::string>{player.getCallSign() +
                                                       ", your objective is to fend off the incoming Radadir attack."
                                                       "\n\nGood luck."});
}

TEST(BasicBattle, PlayerShipSettingChoosesTheTemplateAndAWarpDriveWhenItHasNoDrive) {
  const struct {
    std::string_view value;
    bool warp;
    bool jump;
  } cases[] = {{"Atlantis", false, true}, {"Phobos M3P", true, false}};
  for (const auto& c : cases) {
    Game game({{"PlayerShip", std::string(c.value)}});
    EXPECT_EQ(game->player.getTypeName(), c.value);
    EXPECT_EQ(game->player.hasWarpDrive(), c.warp) << c.value;
    EXPECT_EQ(game->player.hasJumpDrive(), c.jump) << c.value;
  }
}

TEST(BasicBattle, TerrainKeepsClearOfCentreStationsAndBlackHole) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Game game({}, seed);
    const std::vector<Entity> black_holes = game.all("BlackHole");
    ASSERT_LE(black_holes.size(), 1U);
    const auto clearOfBlackHole = [&](Entity e) {
      return black_holes.empty() || distance(e, black_holes[0]) >= 5000 - 1e-6;
    };
    for (const Entity& hole : black_holes) {
      EXPECT_GE(distance(hole, 0, 0), 5000.0);
      for (const Entity& station : game->stationList) EXPECT_GE(distance(hole, station), 5000.0);
    }
    const std::vector<Entity> asteroids = game.all("Asteroid");
    EXPECT_LE(asteroids.size(), 5U * 50U);
    for (const Entity& asteroid : asteroids) {
      const Vec2 p = *asteroid.getPosition();
      EXPECT_FALSE(std::abs(p.x) < 1000 && std::abs(p.y) < 1000);
      for (const Entity& station : game->stationList) EXPECT_GE(distance(asteroid, station), 2000.0);
      EXPECT_TRUE(clearOfBlackHole(asteroid));
    }
    EXPECT_LE(game.all("Nebula").size(), 6U);
    EXPECT_LE(game.all("Mine").size(), 3U * 33U);
    for (std::string_view kind : {"VisualAsteroid", "Nebula", "Mine"}) {
      for (const Entity& e : game.all(kind)) EXPECT_TRUE(clearOfBlackHole(e)) << kind;
    }
    for (const Entity& enemy : game->enemyList) EXPECT_TRUE(clearOfBlackHole(enemy));
  }
}

TEST(BasicBattle, EmptyBringsNoEnemies) {
  Game game({{"Enemies", "Empty"}});
  EXPECT_TRUE(game->enemyList.empty());
  EXPECT_TRUE(game.all("CpuShip").empty());
}

TEST(BasicBattle, UnknownEnemiesSettingStopsInit) {
  TestHost host({.seed = 1, .storage_path = ":memory:"});
  // A value the header does not offer never gets past startScenario, so set it here.
  host.game().setSetting("Enemies", "Bogus");
  host.game().setSetting("Time", "Unlimited");
  host.game().setSetting("PlayerShip", "Atlantis");
  BasicBattle& battle = host.adopt(std::make_unique<BasicBattle>(host));
  EXPECT_FALSE(host.call(&battle, "init", [&] { battle.init(); }));
  EXPECT_TRUE(host.log().contains("ERROR: init: unknown enemies setting: Bogus could not set enemy_group_count"))
      << testing::PrintToString(host.log().lines());
  EXPECT_TRUE(battle.enemyList.empty());
}

TEST(BasicBattle, WonInTheTickThatFindsNoEnemy) {
  const struct {
    std::string_view time;
    std::vector<std::string> messages;
  } cases[] = {{"Unlimited", {}}, {"20min", {"Mission: SUCCESS (1189 seconds left)"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Game game({{"Enemies", "Easy"}, {"Time", std::string(c.time)}});
    const std::vector<Entity>& enemies = game->enemyList;
    const std::size_t listed = enemies.size();
    ASSERT_GE(listed, 2U);
    game.host().tick(10.0);
    for (std::size_t i = 0; i + 1 < enemies.size(); ++i) enemies[i].destroy();
    game.host().tick(1.0);
    EXPECT_FALSE(game.host().game().winner().has_value());

    // The last enemy and the last player ship fall in the same tick: the crews still win.
    enemies.back().destroy();
    game->player.destroy();
    game.host().tick(1.0);
    EXPECT_EQ(game.host().game().winner(), "Diver Uvud");
    EXPECT_EQ(messageTexts(game.host()), c.messages);
    EXPECT_EQ(game.host().game().banner(), c.messages.empty() ? "" : c.messages[0]);
    EXPECT_EQ(enemies.size(), listed);
  }
}

TEST(BasicBattle, TimeLimitWarnsThenEndsTheGame) {
  Game game({{"Enemies", "Empty"}, {"Time", "20min"}});
  const Entity first = game->player;
  const Entity second = game.spawnPlayerShip();
  EXPECT_EQ(game->playerList, (std::vector<Entity>{first, second}));

  std::vector<double> warning_times;
  for (int second_of_game = 1; second_of_game <= 1200; ++second_of_game) {
    const std::size_t before = GameSession::shipLog(second).size();
    game.host().tick(1.0);
    if (GameSession::shipLog(second).size() > before) warning_times.push_back(game.host().game().time());
    ASSERT_FALSE(game.host().game().winner().has_value()) << second_of_game;
  }
  EXPECT_EQ(warning_times, (std::vector<double>{301, 601, 901, 1021, 1141}));
  const auto warnings = [](const std::string& callsign) {
    std::vector<std::string> texts;
    for (std::string_view left : {"15 minutes", "10 minutes", "5 minutes", "3 minutes"}) {
      texts.push_back(callsign + ", you have " + std::string(left) + " remaining.");
    }
    texts.push_back(callsign + ", you have one minute remaining.");
    return texts;
  };
  EXPECT_EQ(GameSession::shipLog(second), warnings(second.getCallSign()));
  std::vector<std::string> first_log = GameSession::shipLog(first);
  ASSERT_EQ(first_log.size(), 6U);
  EXPECT_EQ(first_log[0], first.getCallSign() +
                              ", your objective is to fend off the incoming Radadir attack.\n\n"
                              "Please inform your Captain and crew that you have a total of 20 minutes for this "
                              "mission.\n\nThe mission started with the arrival of this message.\n\nGood luck.");
  first_log.erase(first_log.begin());
  EXPECT_EQ(first_log, warnings(first.getCallSign()));
  EXPECT_EQ(game.host().game().banner(), "Mission in progress - Time left: 0:00 - Enemies: 0");

  game.host().tick(1.0);
  EXPECT_EQ(game.host().game().winner(), "Radadir");
  EXPECT_EQ(messageTexts(game.host()), std::vector<std::string>{"Mission: FAILED (time has run out)"});
  EXPECT_EQ(game.host().game().banner(), "Mission: FAILED (time has run out)");
}

TEST(BasicBattle, LostWhenAllFriendliesOrAllPlayerShipsAreGone) {
  const struct {
    bool destroy_stations;
    std::string_view message;
  } cases[] = {{true, "Mission: FAILED (no friendlies left)"}, {false, "Mission: FAILED (all your ships destroyed)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Game game;
    game.host().tick(1.0);
    ASSERT_FALSE(game.host().game().winner().has_value());
    if (c.destroy_stations) {
      for (const Entity& station : game->stationList) station.destroy();
    } else {
      game->player.destroy();
    }
    game.host().tick(1.0);
    EXPECT_EQ(game.host().game().winner(), "Radadir");
    EXPECT_EQ(messageTexts(game.host()), std::vector<std::string>{std::string(c.message)});
    EXPECT_EQ(game.host().game().banner(), c.message);
  }
}

TEST(BasicBattle, LaterPlayerShipKeepsTheGameGoing) {
  Game game;
  const Entity later = game.spawnPlayerShip("Phobos M3P");
  EXPECT_EQ(game->playerList, (std::vector<Entity>{game->player, later}));
  EXPECT_TRUE(GameSession::shipLog(later).empty());
  game->player.destroy();
  game.host().tick(1.0);
  EXPECT_FALSE(game.host().game().winner().has_value());
  later.destroy();
  game.host().tick(1.0);
  EXPECT_EQ(game.host().game().winner(), "Radadir");
}

TEST(BasicBattle, FriendliesEarnReputationUnlessPaused) {
  Game game({{"Enemies", "Empty"}, {"Time", "20min"}});
  const Entity station = game->station_1;
  game.host().tick(10.0);
  EXPECT_NEAR(*station.getReputationPoints(), 300 + 0.1 * 3 * 3 * 10, 1e-9);
  EXPECT_EQ(game->gametimeleft, 1190.0);

  game.host().tick(0.0);
  EXPECT_NEAR(*station.getReputationPoints(), 309, 1e-9);
  EXPECT_EQ(game->gametimeleft, 1190.0);

  // A GM friendly counts as one more; a destroyed station counts no more.
  ASSERT_TRUE(game.host().pressGMFunction("Random friendly"));
  game->station_3.destroy();
  game.host().tick(10.0);
  EXPECT_NEAR(*station.getReputationPoints(), 309 + 0.1 * 3 * 3 * 10, 1e-9);

  // The GM friendly alone keeps the game going.
  game->station_1.destroy();
  game->station_2.destroy();
  game.host().tick(1.0);
  EXPECT_FALSE(game.host().game().winner().has_value());
}

TEST(BasicBattle, EmptyWithoutTimeLimitNeverEndsByItself) {
  Game game({{"Enemies", "Empty"}});
  for (int i = 0; i < 600; ++i) game.host().tick(1.0);
  EXPECT_FALSE(game.host().game().winner().has_value());
  EXPECT_EQ(game.host().game().banner(), "");
}

TEST(BasicBattle, SameSeedGivesTheSameTranscript) {
  const auto run = [] {
    return runnerOutput({"run", "scenario_00_basic", "--seed", "3", "--time", "300", "--storage", ":memory:"});
  };
  const std::string first = run();
  EXPECT_NE(first.find("GM buttons: +Named Verav | Random wave | Random friendly | Position: Random | Win"),
            std::string::npos)
      << first;
  EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace tarnholm
