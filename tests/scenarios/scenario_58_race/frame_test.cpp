// The race's header and settings, the registration of player ships while paused, the course, and
// the world that the first unpaused tick builds.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <set>
#include <string>

#include "libs/control_codes/control_code_field.h"
#include "libs/utils.h"
#include "scenarios/scenario_58_race/race_game.h"

namespace tarnholm::testing_race {
namespace {

TEST(RaceFrame, IsListedAsARaceWithFiveSettingsAndTheirDefaults) {
  EXPECT_NE(runnerOutput({"list"}).find("scenario_58_race: Corvath 500 (Race; no player ship of its own)\n"),
            std::string::npos);
  const ScenarioInfo& info = builtinScenarios().get(CorvathRace::kModule).info;
  ASSERT_EQ(info.settings.size(), 5u);
  const std::pair<const char*, const char*> defaults[] = {
      {"Shoot Back", "No"}, {"Chase", "No"}, {"Hazards", "No"}, {"Ship Name", "Predefined"}, {"Sound", "Colossus"}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(info.settings[i].key, defaults[i].first);
    EXPECT_EQ(info.settings[i].default_value, defaults[i].second);
  }
}

TEST(RaceFrame, ASettingValueOutsideTheHeaderIsRefused) {
  std::ostringstream out;
  std::ostringstream err;
  const std::vector<std::string_view> args{"run", "scenario_58_race", "--set", "Hazards=Maybe", "--time", "1", "--storage", ":memory:"};
  EXPECT_NE(runCli(args, out, err), 0);
}

struct SettingCase {
  const char* key;
  const char* value;
  bool CorvathRace::*flag;
};

TEST(RaceSettings, EachOptionSetsItsOwnFlagOnly) {
  const SettingCase cases[] = {{"Shoot Back", "Yes", &CorvathRace::shootBack},
                               {"Chase", "Yes", &CorvathRace::chasers},
                               {"Hazards", "Yes", &CorvathRace::hazards}};
  for (const SettingCase& one : cases) {
    RaceGame game({{one.key, one.value}});
    for (const SettingCase& other : cases) EXPECT_EQ(game.scenario().*other.flag, &other == &one) << one.key << " " << other.key;
  }
}

TEST(RaceSettings, TheSoundSettingChoosesTheStartSound) {
  EXPECT_EQ(RaceGame()->start_sound_file, "audio/scenario/58/sa_58_start.ogg");
  EXPECT_EQ(RaceGame({{"Sound", "Corvath"}})->start_sound_file, "audio/scenario/58/sa_58_goBeep.ogg");
}

TEST(RaceCourse, ThreeLapsMeasureAtLeast500UnitsAndTheLegsStayInTheirBands) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    RaceGame game({}, seed);
    const CorvathRace& race = game.scenario();
    EXPECT_GE(race.raceLength, 500) << seed;
    // The leg grows by 10 a step, which adds at most 0.06 U to three laps: it stops at the first
    // length that reaches 500 U.
    EXPECT_TRUE(race.leg2length == 1010 || race.raceLength < 500.06) << seed;
    const double to2 = distance(race.racePoint1x, race.racePoint1y, race.racePoint2x, race.racePoint2y);
    const double to4 = distance(race.racePoint1x, race.racePoint1y, race.racePoint4x, race.racePoint4y);
    EXPECT_TRUE(to2 >= 40000 && to2 <= 60000) << to2;
    EXPECT_TRUE(to4 >= 20000 && to4 <= 40000) << to4;
    EXPECT_TRUE(race.raceAxis >= 360 && race.raceAxis <= 720);
    EXPECT_EQ(race.start_zone.getLabel(), "WP1");
    EXPECT_EQ(race.point_4_zone.getLabel(), "WP4");
  }
}

TEST(RaceRegistration, PausedShipsTakeThePredefinedNamesInOrderAndASeventhARandomOne) {
  RaceGame game;
  std::vector<Entity> ships;
  for (int i = 0; i < 7; ++i) ships.push_back(registeredShip(game, "Atlantis"));
  const char* names[] = {"Damocles", "Endeavor", "Hyperion", "Liberty", "Prismatic", "Visionary"};
  const char* codes[] = {"GLOW314", "REEF471", "LANTERN639", "PELICAN218", "WINDJAMMERS746", "SAND803"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(ships[i].getCallSign(), names[i]);
    EXPECT_EQ(ships[i].get<ControlCodeField>()->control_code, codes[i]);
  }
  const std::string seventh = ships[6].getCallSign();
  EXPECT_EQ(std::set<std::string>(std::begin(names), std::end(names)).count(seventh), 0u) << seventh;
  const std::string code = ships[6].get<ControlCodeField>()->control_code;
  ASSERT_GE(code.size(), 4u);
  for (std::size_t i = code.size() - 3; i < code.size(); ++i) EXPECT_TRUE(std::isdigit(code[i])) << code;
  EXPECT_FALSE(game->predefined_player_ships.has_value());
  EXPECT_EQ(game->control_code_stem.size(), 59u);
}

TEST(RaceRegistration, ATemplateWithoutAStatsRowGetsScore24AndFiveFreeSlots) {
  RaceGame game;
  const Entity listed = registeredShip(game, "Atlantis");
  const Entity unlisted = registeredShip(game, "Saipan");
  EXPECT_EQ(game->fieldsOf(listed).shipScore, 52);
  EXPECT_EQ(game->fieldsOf(listed).cargo, 4);
  EXPECT_EQ(game->fieldsOf(unlisted).shipScore, 24);
  EXPECT_EQ(game->fieldsOf(unlisted).cargo, 5);
  EXPECT_EQ(listed.getReputationPoints(), 5 + 5);
}

TEST(RaceWorld, TheFirstUnpausedTickBuildsTheTimerFirstAndFortyTwoStations) {
  RaceGame game;
  registeredShip(game);
  firstTick(game);
  ASSERT_EQ(game->stationList.size(), 43u);
  EXPECT_EQ(game->stationList.front().getCallSign().rfind("Race Start Countdown", 0), 0u);
  EXPECT_EQ(game->stationList[12].getCallSign(), "Lumbry");
  for (const Entity enemy : game->enemy_stations) {
    EXPECT_EQ(std::count(game->stationList.begin(), game->stationList.end(), enemy), 0);
  }
  std::set<std::string> upgraders;
  for (const auto& offer : game->station_upgrade_list) upgraders.insert(offer.station.getCallSign());
  for (const char* fixed : {"Zefram", "Corsavine", "Brasseth", "Nefatha"}) EXPECT_EQ(upgraders.count(fixed), 1u) << fixed;
  EXPECT_EQ(upgraders.size(), 7u);
  EXPECT_EQ(game->upgrade_goods.size(), 9u);
  EXPECT_EQ(*game->game_state, "countdown");
}

TEST(RaceWorld, HazardRingsStandOnlyWithTheOption) {
  RaceGame plain;
  registeredShip(plain);
  firstTick(plain);
  EXPECT_FALSE(plain->hazardDelay.has_value());
  EXPECT_TRUE(plain->asteroidRings.empty());
  RaceGame rough({{"Hazards", "Yes"}});
  registeredShip(rough);
  firstTick(rough);
  EXPECT_EQ(rough->hazardDelay, 20);
  std::size_t at2 = 0, at3 = 0;
  for (const auto& [radius, ring] : rough->asteroidRings) at2 += ring.size();
  for (const auto& [radius, ring] : rough->mineRings) at3 += ring.size();
  EXPECT_EQ(at2, 24u);
  EXPECT_EQ(at3, 24u);
  EXPECT_EQ(rough->pacMine1000.size() + rough->pacMine850.size(), 19u);
}

TEST(RacePlacement, ThreeShipsStand120DegreesApartOnTheRingAroundTheOrigin) {
  RaceGame game;
  std::vector<Entity> ships;
  for (int i = 0; i < 3; ++i) ships.push_back(registeredShip(game));
  firstTick(game);
  std::vector<double> angles;
  for (const Entity ship : ships) {
    EXPECT_NEAR(distance(ship, 0, 0), 10000, 1);
    angles.push_back(angleRotation(0, 0, ship.getPosition()->x, ship.getPosition()->y));
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const double apart = std::fmod(angles[(i + 1) % 3] - angles[i] + 720, 360);
    EXPECT_NEAR(apart, 120, 0.5);
  }
  EXPECT_TRUE(game->players_placed);
}

TEST(RacePlacement, AGapInTheSlotsKeepsThePlacementFromEverSucceeding) {
  RaceGame game;
  registeredShip(game);
  const Entity second = registeredShip(game);
  registeredShip(game);
  second.destroy();
  for (int tick = 1; tick <= 3; ++tick) {
    game.session.step();
    int problems = 0;
    for (const std::string& line : game.session.log()) problems += line.find("Player ship problem. Restart") != std::string::npos;
    EXPECT_EQ(problems, tick);
    EXPECT_EQ(*game->game_state, "placing");
  }
}

}  // namespace
}  // namespace tarnholm::testing_race
