#include <gtest/gtest.h>

#include <cmath>

#include "host/console_widgets.h"
#include "libs/utils.h"
#include "scenarios/scenario_34_cadet/cadet_game.h"

namespace tarnholm {
namespace {

constexpr std::string_view kWelcomeClip = "audio/scenario/34/sa_34_WelcomeToTiberius.ogg";

TEST(CadetFrame, ListedAsBasicWithoutSettings) {
  const std::string listing = runnerOutput({"list"});
  const std::size_t at = listing.find("scenario_34_cadet: Cadet Patrol (Basic)");
  ASSERT_NE(at, std::string::npos) << listing;
  const std::size_t next = listing.find("\nscenario_", at + 1);
  EXPECT_EQ(listing.substr(at, next - at).find("Setting"), std::string::npos);
}

TEST(CadetFrame, PausedTickChangesNothing) {
  CadetGame game;
  for (int i = 0; i < 40; ++i) game.session.stepPaused();
  EXPECT_TRUE(GameSession::shipLog(game.player()).empty());
  EXPECT_TRUE(game.host().game().soundsPlayed().empty());
  EXPECT_FALSE(game.fields().opening_message_sent);
}

TEST(CadetFrame, OpeningCallWaitsForIdleCommsAndPlaysOnce) {
  CadetGame game;
  const Entity p = game.player();
  ASSERT_TRUE(game.session.hail(p, game->home_station));
  game.session.run(2);
  EXPECT_FALSE(game.fields().opening_message_sent) << "the call went out while the crew talked";
  game.session.closeComms(p);
  game.session.step();
  EXPECT_TRUE(game.fields().opening_message_sent);
  EXPECT_EQ(game.logEntriesStartingWith(p, "You have been assigned patrol duty to the region in and around Tiberius."),
            1);
  game.session.run(30);
  EXPECT_EQ(std::ranges::count(game.host().game().soundsPlayed(), kWelcomeClip), 1);
}

TEST(CadetFrame, NextClipWaitsForTheLengthAndOneSecond) {
  CadetGame game;
  game.session.step();  // the opening call queues and starts the welcome clip
  const double started = game.session.time();
  game->playVoice("SupplyRun");
  game->playVoice("SupplyRun");
  const auto supply_played = [&] {
    return std::ranges::count(game.host().game().soundsPlayed(), "audio/scenario/34/sa_34_SupplyRun.ogg");
  };
  game.session.runWhile([&] { return game.session.time() - started < 23.011 + 1 - 0.05; }, 60);
  EXPECT_EQ(supply_played(), 0) << "before the welcome clip's length + 1 s";
  game.session.run(0.2);
  EXPECT_EQ(supply_played(), 1);
  game.session.run(10);
  EXPECT_EQ(supply_played(), 1) << "a clip queued twice plays once";
}

TEST(CadetFrame, HomeAtTheCentreAndNemesisFarOutOnItsBearing) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    CadetGame game({}, seed);
    const CadetPatrol& s = game.scenario();
    EXPECT_EQ(s.home_station.getCallSign(), "Tiberius");
    EXPECT_EQ(s.home_station.getFaction(), "Diver Uvud");
    EXPECT_EQ(s.home_station.getTypeName(), "Large Station");
    EXPECT_NEAR(s.center_x, 130000, 15000);
    EXPECT_NEAR(s.center_y, 130000, 15000);
    EXPECT_LT(distance(s.home_station, s.center_x, s.center_y), 1e-6);
    const double reach = distance(s.nemesis_station, s.center_x, s.center_y);
    EXPECT_GE(reach, 50000);
    EXPECT_LE(reach, 80000);
    const Vec2 n = *s.nemesis_station.getPosition();
    const double bearing = angleRotation(s.center_x, s.center_y, n.x, n.y);
    const double off = std::fabs(std::remainder(bearing - s.nemesis_angle, 360));
    EXPECT_LE(off, 8 + 1e-9);
    ASSERT_EQ(s.sensor_jammer_list.size() >= 1, true);
    const Vec2 jam_at = vectorFromAngle(s.nemesis_angle, reach - 10000) + Vec2{s.center_x, s.center_y};
    bool jammer_on_bearing = false;
    for (const auto& [name, jammer] : s.sensor_jammer_list) {
      jammer_on_bearing = jammer_on_bearing || distance(jammer, jam_at.x, jam_at.y) < 1e-6;
    }
    EXPECT_TRUE(jammer_on_bearing);
  }
}

TEST(CadetFrame, StationsStandApartAndFailuresAreCounted) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    CadetGame game({}, seed);
    const std::vector<Entity> stations = game.all("SpaceStation");
    for (std::size_t i = 0; i < stations.size(); ++i) {
      for (std::size_t j = i + 1; j < stations.size(); ++j) {
        EXPECT_GE(distance(stations[i], stations[j]), 24000) << stations[i].getCallSign() << stations[j].getCallSign();
      }
    }
    const long failures = std::ranges::count_if(game.session.log(), [](const std::string& line) {
      return line.find("ould not find a place for a") != std::string::npos;
    });
    EXPECT_EQ(static_cast<long>(stations.size()), 26 - failures);
  }
}

TEST(CadetFrame, TerrainRollPicksTheFirstRowItReaches) {
  std::vector<cadet::TerrainKind> kinds;
  for (const cadet::TerrainDef& def : cadet::terrainDefs())
    kinds.push_back({.chance = def.chance, .obj = def.obj, .desc = def.desc});
  struct Case {
    double roll;
    std::optional<std::size_t> row;
  };
  for (const Case c : {Case{0, 0}, Case{4, 0}, Case{4.001, 1}, Case{85.99, 15}, Case{86, 15},
                       Case{86.001, std::nullopt}, Case{100, std::nullopt}}) {
    EXPECT_EQ(cadet::terrainRowFor(kinds, c.roll), c.row) << c.roll;
  }
}

TEST(CadetFrame, ObjectKindsByComponents) {
  CadetGame game;
  const CadetPatrol& s = game.scenario();
  EXPECT_TRUE(s.isObjectType(s.home_station, "SpaceStation"));
  EXPECT_TRUE(s.isObjectType(game.player(), "PlayerSpaceship"));
  EXPECT_FALSE(s.isObjectType(game.player(), "CpuShip"));
  EXPECT_FALSE(s.isObjectType(Entity(), "SpaceStation"));
  EXPECT_FALSE(s.isObjectType(s.home_station, "Planet"));
  Entity visual = game->VisualAsteroid();
  EXPECT_TRUE(s.isObjectType(visual, "Asteroid"));
  EXPECT_TRUE(s.isObjectType(game->Asteroid(), "Asteroid"));
  EXPECT_FALSE(s.isObjectType(game->Mine(), "Asteroid"));
  visual.destroy();
  EXPECT_FALSE(s.isObjectType(visual, "Asteroid"));
}

TEST(CadetFrame, SameSeedSameTranscript) {
  const auto play = [] {
    CadetGame game({}, 7);
    game.session.run(120);
    return game.session.transcript();
  };
  EXPECT_EQ(play(), play());
}

TEST(CadetFrame, EndsByTheStationsDestroyed) {
  {
    CadetGame game;
    game->nemesis_station.destroy();
    game.session.step();
    EXPECT_EQ(game.session.winner(), "Diver Uvud");
  }
  {
    CadetGame game;
    game->home_station.destroy();
    game->nemesis_station.destroy();
    game.session.step();
    const std::vector<std::string> messages = game.session.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "Your home station has been destroyed");
    EXPECT_EQ(messages[1], "You have destroyed the Radadir primary military station");
    EXPECT_EQ(game.session.winner(), "Radadir");
  }
}

TEST(CadetFrame, UnscannedJammerFriesTheScannersAndJammersCutTheRange) {
  CadetGame game;
  CadetPatrol& s = game.scenario();
  const Entity p = game.player();
  const Vec2 at = *p.getPosition();
  s.sensor_jammer_list.clear();  // the terrain's jammers stay out of the figures
  s.sensor_jammer = {.scan_complexity = 1, .scan_depth = 1, .range = 10000, .impact = 20000};
  // A jammer under the ship would be picked up at once: this one stands a tenth of its range off.
  const Entity jammer = s.sensorJammer(at.x + 1000, at.y);
  game.session.step();
  EXPECT_NEAR(p.getLongRangeRadarRange(), 20000 * (1 - 0.2 * 0.9), 1);
  jammer.setPosition(at.x + 10000, at.y);
  game.session.step();
  EXPECT_NEAR(p.getLongRangeRadarRange(), 20000, 1e-6) << "nothing at the jammer's range";
  s.sensor_jammer.impact = 100000;
  const Entity strong = s.sensorJammer(at.x + 1000, at.y);
  game.session.step();
  EXPECT_EQ(p.getLongRangeRadarRange(), p.getShortRangeRadarRange());
  strong.destroy();
  s.sensorJammerPickupProcess(jammer, p);
  EXPECT_FALSE(p.getCanScan());
  const ConsoleWidgets* widgets = p.get<ConsoleWidgets>();
  ASSERT_NE(widgets, nullptr);
  for (const auto& [key, position] :
       {std::pair{"scanner_dead", "Science"}, std::pair{"scanner_dead_ops", "Operations"}}) {
    const ConsoleWidget* message = widgets->find(key);
    ASSERT_NE(message, nullptr) << key;
    EXPECT_EQ(message->position, position);
    EXPECT_EQ(message->caption, "The unscanned artifact we just picked up has fried our scanners");
  }
  EXPECT_EQ(game.fields().scanner_dead, "scanner_dead");
  EXPECT_EQ(game.fields().scanner_dead_ops, "scanner_dead_ops");
}

}  // namespace
}  // namespace tarnholm
