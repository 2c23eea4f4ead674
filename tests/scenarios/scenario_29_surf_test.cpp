#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/components/all.h"
#include "libs/comms_data.h"
#include "libs/comms_library/player_ship_fields.h"
#include "libs/comms_library/station_fields.h"
#include "libs/mission_kit/bearings.h"
#include "libs/utils.h"
#include "scenarios/scenario_29_surf/wave_defence.h"
#include "scenarios/scenario_game.h"
#include "scenarios/scenario_settings.h"

namespace tarnholm {
namespace {

/// A started game of the wave defence.
struct Game : ScenarioGame<WaveDefence> {
  explicit Game(const ScenarioSettings& settings = {}, std::uint64_t seed = 3) : ScenarioGame(settings, seed) {}
  long shown(std::string_view text) const { return std::ranges::count(session.messages(), std::string(text)); }
  /// Ticks until the first wave has begun.
  void untilFirstWave() {
    session.runWhile([&] { return scenario().wave_number == 0; }, 30);
  }
};

// The services as each station shows them.
struct ServiceProbe {
  std::string_view name;
  bool (*has)(Entity station);
};
bool flag(Entity station, std::string_view key, bool weapon) {
  const CommsData& data = *station.get<CommsData>();
  const auto& map = weapon ? data.weapon_available : data.service_available;
  const auto found = map.find(key);
  return found != map.end() && found->second;
}
const ServiceProbe kServices[] = {
    {"energy", [](Entity s) { return s.getSharesEnergyWithDocked(); }},
    {"hull", [](Entity s) { return s.getRepairDocked(); }},
    {"restock_probes", [](Entity s) { return s.getRestocksScanProbes(); }},
    {"homing", [](Entity s) { return flag(s, "Homing", true); }},
    {"nuke", [](Entity s) { return flag(s, "Nuke", true); }},
    {"emp", [](Entity s) { return flag(s, "EMP", true); }},
    {"mine", [](Entity s) { return flag(s, "Mine", true); }},
    {"hvli", [](Entity s) { return flag(s, "HVLI", true); }},
    {"supply_drop", [](Entity s) { return flag(s, "supplydrop", false); }},
    {"reinforcements", [](Entity s) { return flag(s, "reinforcements", false); }},
    {"hornet_reinforcements", [](Entity s) { return flag(s, "hornet_reinforcements", false); }},
    {"phobos_reinforcements", [](Entity s) { return flag(s, "phobos_reinforcements", false); }},
    {"amk3_reinforcements", [](Entity s) { return flag(s, "amk3_reinforcements", false); }},
    {"amk8_reinforcements", [](Entity s) { return flag(s, "amk8_reinforcements", false); }},
};

TEST(WaveDefenceWorld, EachServiceAtOneFriendlyAndTwoNeutralStations) {
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U}) {
    Game game({}, seed);
    ASSERT_EQ(game->friendly_stations.size(), 2U);
    ASSERT_EQ(game->neutral_stations.size(), 6U);
    for (const ServiceProbe& service : kServices) {
      const auto at = [&](const std::vector<Entity>& stations) {
        return std::ranges::count_if(stations, [&](Entity st) { return service.has(st); });
      };
      EXPECT_EQ(at(game->friendly_stations), 1) << service.name << " seed " << seed;
      EXPECT_EQ(at(game->neutral_stations), 2) << service.name << " seed " << seed;
    }
    // A friendly station carries a reason for each docking service that it lacks.
    for (const Entity station : game->friendly_stations) {
      const StationFields& fields = *station.get<StationFields>();
      EXPECT_EQ(fields.energy_fail_reason.has_value(), !station.getSharesEnergyWithDocked());
      EXPECT_EQ(fields.repair_fail_reason.has_value(), !station.getRepairDocked());
      EXPECT_EQ(fields.probe_fail_reason.has_value(), !station.getRestocksScanProbes());
      EXPECT_TRUE(station.get<CommsData>()->goods.empty() ||
                  station.get<StationFields>()->selected_mission_good.has_value());
    }
  }
}

TEST(WaveDefenceWorld, StationListRunsFriendlyFirstThenNeutral) {
  Game game;
  std::vector<Entity> expected = game->friendly_stations;
  expected.insert(expected.end(), game->neutral_stations.begin(), game->neutral_stations.end());
  EXPECT_EQ(game->station_list, expected);
  std::set<std::string> names;
  for (const Entity station : expected) names.insert(station.getCallSign());
  EXPECT_EQ(names.size(), 8U);
  for (const Entity station : game->neutral_stations) {
    const double d = distance(station, 0, 0);
    EXPECT_GE(d, 15000);
    EXPECT_LE(d, 30000);
  }
}

TEST(WaveDefenceWorld, MissionGoodsHaveAtMostOneSupplierEach) {
  Game game;
  std::set<Entity> suppliers;
  int supplied = 0;
  for (const auto& [name, record] : game->mission_good) {
    if (!record.station) continue;
    ++supplied;
    suppliers.insert(*record.station);
    EXPECT_TRUE(record.station->get<CommsData>()->goods.contains(record.good)) << name;
  }
  EXPECT_EQ(game->mission_good.size(), 8U);
  EXPECT_EQ(static_cast<int>(suppliers.size()), supplied);
  EXPECT_LE(supplied, 6);
}

TEST(WaveDefenceWaves, OpeningCountdownAndFirstWaveBudget) {
  Game game;
  const Entity atlantis = game.session.spawnPlayerShip("Atlantis");
  game.session.stepPaused();
  EXPECT_EQ(game.shown("Zere'v av! Let the waves begin."), 0) << "nothing runs while paused";
  game.session.step();
  EXPECT_EQ(game.shown("Zere'v av! Let the waves begin."), 1);
  EXPECT_DOUBLE_EQ(game->waveStrength(1), 62);
  EXPECT_NEAR(game->waveStrength(2), 25.491 + 52, 0.001);
  game.untilFirstWave();
  std::vector<std::string> countdown;
  for (const std::string& text : game.session.messages()) {
    if (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0])) && (countdown.empty() || countdown.back() != text)) {
      countdown.push_back(text);
    }
  }
  EXPECT_EQ(countdown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(game->wave_number, 1);
  EXPECT_GT(game->enemy_list.size(), 0U);
  EXPECT_TRUE(game.session.shipLog(atlantis).back().starts_with("Wave 1."));
}

TEST(WaveDefenceWaves, SubWavesOfABaseComeEverTenSecondsSooner) {
  Game game;
  game.session.spawnPlayerShip("Atlantis").setPosition(0, 0);
  // A wave whose only enemy left is its base, far from everyone.
  const Entity base = game->SpaceStation().setTemplate("Small Station").setFaction("Ghosts").setPosition(60000, 0);
  game->wave_number = 1;
  game->enemy_list = {base};
  game->enemy_station = base;
  std::vector<double> spawned_at;
  game.session.runWhile(
      [&] {
        if (game->enemy_list.size() > 1) {
          spawned_at.push_back(game.session.time());
          for (std::size_t i = 1; i < game->enemy_list.size(); ++i) game->enemy_list[i].destroy();
          game->enemy_list = {base};
        }
        return spawned_at.size() < 8;
      },
      400);
  ASSERT_EQ(spawned_at.size(), 8U);
  const double expected[] = {50, 40, 30, 20, 10, 0, 0};
  EXPECT_NEAR(spawned_at[0], 60, 0.2);
  for (std::size_t i = 1; i < spawned_at.size(); ++i) {
    EXPECT_NEAR(spawned_at[i] - spawned_at[i - 1], expected[i - 1], 0.2) << "sub-wave " << i + 1;
  }
}

TEST(WaveDefenceWaves, PlatformCleanUpHurtsOnlyShipsNearSeenPlatforms) {
  Game game;
  const Entity near_ship = game.session.spawnPlayerShip("Atlantis").setPosition(0, 0);
  const Entity far_ship = game.session.spawnPlayerShip("Atlantis").setPosition(-30000, 0);
  for (const Entity p : {near_ship, far_ship}) p.setShields({0, 0});
  const auto platform = [&](double x) {
    return game->CpuShip().setTemplate("Defense platform").setFaction("Ghosts").setPosition(x, 0).orderStandGround();
  };
  const Entity seen = platform(4000);
  const Entity unseen = platform(200000);
  game.session.step();  // the opening countdown starts
  game->spawn_wave_delay.reset();
  game->wave_number = 1;
  game->enemy_list = {seen, unseen};
  game->enemy_station.reset();
  game->sub_wave_time = game.session.time();
  const double near_hull = near_ship.getHull();
  const double far_hull = far_ship.getHull();
  game.session.step();
  EXPECT_FALSE(seen.isValid());
  EXPECT_FALSE(unseen.isValid());
  EXPECT_TRUE(game->enemy_list.empty());
  EXPECT_DOUBLE_EQ(near_ship.getHull(), near_hull - 50);
  EXPECT_DOUBLE_EQ(far_ship.getHull(), far_hull);
  EXPECT_FALSE(game->sub_wave_interval.has_value());
}

TEST(WaveDefenceWaves, SinisterPoolRunsOutAndBaseWavesGoOn) {
  Game game;
  game.session.step();
  game->wave_number = 1;
  int bases = 0;
  for (int i = 0; i < 50; ++i) {
    game->enemy_strength = 0;
    game->spawnBase();
    if (game->enemy_station) ++bases;
  }
  EXPECT_EQ(bases, 49);
  EXPECT_TRUE(game.session.logged("No enemy base left to place: wave 1 comes without one"));
  game->enemy_strength = 20;
  game->spawnBase();
  EXPECT_FALSE(game->enemy_station.has_value());
  EXPECT_GT(game->enemy_list.size(), 0U) << "the wave still comes, as plain ships";
  game.session.run(5);
  for (const std::string& line : game.session.log()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
}

TEST(WaveDefenceEnd, OdinComesHalfAMinuteAfterTheButtonBetweenTheStations) {
  Game game(ScenarioSettings{{"Pace", "50"}});
  game.session.spawnPlayerShip("Atlantis");
  game.session.runWhile([&] { return game.session.gmButtons().empty(); }, 1000);
  ASSERT_GT(game.session.time(), 900);
  // Keep the friendly stations standing and the early end reachable: no wave in play.
  game->spawn_wave_delay.reset();
  game->enemy_list.clear();
  for (const Entity station : game->friendly_stations) station.setCanBeDestroyed(false);
  ASSERT_TRUE(game.session.pressGM("End with Odin"));
  EXPECT_TRUE(game.session.gmButtons().empty());
  EXPECT_EQ(game.session.host().gm().messages().back(), "30 second countdown to Odin spawn has begun.");
  const double pressed = game.session.time();
  game.session.runWhile([&] { return !game->endOdin; }, 60);
  ASSERT_TRUE(game->endOdin.has_value());
  EXPECT_NEAR(game.session.time() - pressed, 30, 16) << "a wave countdown may hold it back";
  const Entity odin = *game->endOdin;
  EXPECT_EQ(odin.getFaction(), "Ghosts");
  EXPECT_DOUBLE_EQ(odin.getImpulseMaxSpeed().forward, 45);
  EXPECT_DOUBLE_EQ(odin.getRotationMaxSpeed(), 7.5);
  EXPECT_DOUBLE_EQ(odin.getAcceleration(), 7.5);
  const Vec2 a = *game->friendly_stations[0].getPosition();
  const Vec2 b = *game->friendly_stations[1].getPosition();
  const Vec2 at = *odin.getPosition();
  EXPECT_NEAR(at.x, (a.x + b.x) / 2, 200);
  EXPECT_NEAR(at.y, (a.y + b.y) / 2, 200);
}

TEST(WaveDefenceTick, ImprovedStationRepairsHullEveryTickWhileDocked) {
  Game game;
  const Entity station = game->friendly_stations[0];
  const Entity ship = game.session.spawnPlayerShip("Atlantis");
  ASSERT_TRUE(game.session.dockAt(ship, station));
  ship.getOrCreate<PlayerShipFields>()->instant_hull = std::vector<Entity>{station};
  for (int tick = 0; tick < 5; ++tick) {
    ship.setHull(ship.getHullMax() / 3);
    game.session.step();
    EXPECT_DOUBLE_EQ(ship.getHull(), ship.getHullMax()) << "tick " << tick;
  }
  // With the station gone the list empties and nothing more is given.
  station.destroy();
  game.session.step();
  game.session.step();
  ship.setHull(10);
  game.session.step();
  EXPECT_DOUBLE_EQ(ship.getHull(), 10);
}

TEST(WaveDefenceEnd, LosingBothStationsShowsTheSummaryAndGhostsWin) {
  Game game(ScenarioSettings{{"Enemies", "Hard"}, {"Advance", "3"}, {"Pace", "20"}});
  game.session.spawnPlayerShip("Atlantis");
  game.session.spawnPlayerShip("Atlantis");
  game.untilFirstWave();
  game->wave_number = 5;
  for (const Entity station : game->friendly_stations) station.destroy();
  ASSERT_TRUE(game.session.runUntilVictory(5));
  EXPECT_EQ(game.session.winner(), "Ghosts");
  const std::string expected = "All friendly bases destroyed.\n2 player ships deployed.\n"
                               "4 waves completed at the Hard setting.\nDuration: " +
                               game->getDuration() + ".\nWave advance setting: 3\nPace setting: 20";
  EXPECT_EQ(game.session.messages().back(), expected);
}

TEST(WaveDefenceEnd, SummaryCountsNoWaveAndOneShip) {
  Game game;
  game.session.spawnPlayerShip("Atlantis");
  game.untilFirstWave();
  for (const Entity station : game->friendly_stations) station.destroy();
  ASSERT_TRUE(game.session.runUntilVictory(5));
  EXPECT_EQ(game.session.messages().back(),
            "All friendly bases destroyed.\nOne player ship deployed.\nNo waves completed at the Normal "
            "setting.\nDuration: " + game->getDuration() + ".");
}

TEST(WaveDefencePlayers, NamesComeFromTheTemplateListThenLeftovers) {
  Game game;
  std::set<std::string> names;
  for (int i = 0; i < 8; ++i) names.insert(game.session.spawnPlayerShip("Atlantis").getCallSign());
  EXPECT_EQ(names.size(), 8U);
  EXPECT_TRUE(game->player_ship_names["Atlantis"].empty());
  const Entity ninth = game.session.spawnPlayerShip("Atlantis");
  EXPECT_EQ(game->player_ship_names["Leftovers"].size(), 2U);
  EXPECT_FALSE(names.contains(ninth.getCallSign()));
  EXPECT_EQ(game->player_spawn_count, 9);
  EXPECT_EQ(ninth.get<PlayerShipFields>()->cargo, 5);
  EXPECT_EQ(ninth.get<PlayerShipFields>()->maxCargo, 5);
}

TEST(WaveDefenceUtilities, BearingsAreCompassDegrees) {
  struct Case {
    Vec2 target;
    double bearing;
  };
  const Case cases[] = {{{0, 0}, 0}, {{0, -10}, 0}, {{10, 0}, 90}, {{0, 10}, 180}, {{-10, 0}, 270}};
  for (const Case& c : cases) {
    EXPECT_NEAR(angleFromVectorNorth(c.target.x, c.target.y, 0, 0), c.bearing, 1e-9);
    if (c.target == Vec2{}) continue;
    const Vec2 back = vectorFromAngleNorth(c.bearing, 10);
    EXPECT_NEAR(back.x, c.target.x, 1e-9);
    EXPECT_NEAR(back.y, c.target.y, 1e-9);
  }
}

TEST(WaveDefenceHazards, JammerCarrierDropsAZoneThatWearsBeams) {
  Game game;
  const Entity p = game.session.spawnPlayerShip("Atlantis").setPosition(0, 0);
  game.untilFirstWave();
  for (const Entity enemy : game->enemy_list) enemy.destroy();
  const Entity carrier = game->CpuShip().setTemplate("Adder MK5").setFaction("Ghosts").setPosition(3000, 0);
  carrier.orderStandGround();
  WaveDefence::EnemyFields& fields = *carrier.getOrCreate<WaveDefence::EnemyFields>();
  fields.warp_jammer_count = 1;
  fields.warp_jammer_type = "beam";
  game->enemy_list = {carrier};
  game.session.runWhile([&] { return game->check_zones.empty(); }, 12);
  ASSERT_EQ(game->check_zones.size(), 1U);
  EXPECT_GE(game.session.time(), 5);
  EXPECT_EQ(carrier.get<WaveDefence::EnemyFields>()->warp_jammer_count, 0);
  const double health = p.getSystemHealth("beamweapons");
  game.session.step();
  EXPECT_NEAR(p.getSystemHealth("beamweapons"), health * 0.999, 1e-9);
}

TEST(WaveDefenceHazards, StormAsteroidsCrossFromOneSide) {
  Game game;
  game.session.step();
  game->asteroid_storm = true;
  game.session.run(5);
  ASSERT_FALSE(game->storm_asteroids.empty());
  const Entity first = game->storm_asteroids.front();
  const double before = std::hypot(first.getPosition()->x, first.getPosition()->y);
  game.session.step();
  EXPECT_LT(std::hypot(first.getPosition()->x, first.getPosition()->y), before) << "it heads for the origin";
  EXPECT_LE(game->storm_asteroids.size(), 5U);
}

TEST(WaveDefenceReplay, SameSeedSameTranscript) {
  const auto play = [] {
    Game game({}, 7);
    game.session.spawnPlayerShip("Atlantis");
    game.session.run(120);
    return game.session.transcript();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace tarnholm
