// The patrol's start: the list entry, the stations, the river and bridges, the arc, the ship,
// the GM buttons and the difficulty by setting.
#include <gtest/gtest.h>

#include "scenarios/scenario_62_whatThePellory/pellory_game.h"

namespace tarnholm::testing_pellory {
namespace {

TEST(PelloryWorld, TheListShowsTheMissionAndItsOneSetting) {
  const std::string listed = runnerOutput({"list", "scenario_62_whatThePellory"});
  for (const std::string_view line :
       {"scenario_62_whatThePellory: What the Pellory", "  Type: Mission",
        "    Patrol around the London area during Christmas. Bah! Humbug! Only one player ship.", "    Version 2",
        "    Enemies: Configures the amount of enemies spawned in the scenario.",
        "      Normal (default): Normal goals and/or enemies. Good for a normal crew."}) {
    EXPECT_NE(listed.find(line), std::string::npos) << line;
  }
}

TEST(PelloryWorld, TheSettingGivesTheDifficulty) {
  const struct {
    std::string_view value;
    double difficulty;
  } cases[] = {{"Easy", 0.5}, {"Normal", 1}, {"Hard", 2}};
  for (const auto& c : cases) {
    PelloryGame game({{"Enemies", std::string(c.value)}});
    EXPECT_EQ(game->difficulty, c.difficulty) << c.value;
  }
}

TEST(PelloryWorld, ThirtyOneStationsStandAsListed) {
  PelloryGame game;
  const std::vector<Entity> stations = game.all("SpaceStation");
  ASSERT_EQ(stations.size(), 31u);
  EXPECT_EQ(game->station_list, stations);
  const struct {
    std::string_view call_sign;
    std::string_view template_name;
    Vec2 at;
  } samples[] = {{"Bedlam", "Small Station", {27333, 54000}},
                 {"City", "Huge Station", {82889, -10444}},
                 {"Somerset", "Large Station", {500, -10000}},
                 {"Camden", "Large Station", {-65556, -82667}},
                 {"Millbank", "Medium Station", {-35000, 48000}},
                 {"Aldgate", "Small Station", {115000, -19000}}};
  for (const auto& s : samples) {
    const Entity station = game.session.findByCallSign(s.call_sign);
    ASSERT_TRUE(station.isValid()) << s.call_sign;
    EXPECT_EQ(station.getTypeName(), s.template_name);
    EXPECT_EQ(station.getPosition(), s.at) << s.call_sign;
    EXPECT_EQ(station.getFaction(), "Diver Uvud");
  }
  EXPECT_EQ(game->stationSomerset.getCallSign(), "Somerset");
  EXPECT_EQ(game->stationCamden.getCallSign(), "Camden");
  EXPECT_EQ(game->stationMillbank.getCallSign(), "Millbank");
  EXPECT_EQ(game->stationBedlam.getCallSign(), "Bedlam");
  EXPECT_EQ(game->stationCity.getCallSign(), "City");
  int sizes[4] = {};
  for (const Entity station : stations) {
    const std::string type = station.getTypeName().value_or("");
    sizes[type == "Huge Station" ? 0 : type == "Large Station" ? 1 : type == "Medium Station" ? 2 : 3] += 1;
    EXPECT_FALSE(game->riverZone.isInside(station)) << station.getCallSign();
  }
  EXPECT_EQ(sizes[0], 1);
  EXPECT_EQ(sizes[1], 2);
  EXPECT_EQ(sizes[2], 9);
  EXPECT_EQ(sizes[3], 19);
}

TEST(PelloryWorld, TheShipStartsOnWaterlooBridgeAndNoMoreShipsCome) {
  PelloryGame game;
  ASSERT_EQ(game.all("PlayerSpaceship").size(), 1u);
  EXPECT_EQ(game.player.getCallSign(), "ZUR Ereduvi");
  EXPECT_EQ(game.player.getTypeName(), "Repulse");
  EXPECT_EQ(game.player.getFaction(), "Diver Uvud");
  EXPECT_EQ(game.player.getReputationPoints(), 77);
  EXPECT_EQ(game.player.getPosition(), (Vec2{0, 0}));
  EXPECT_TRUE(game->riverZone.isInside(game.player));
  EXPECT_TRUE(game->waterLooZone.isInside(game.player));
  EXPECT_FALSE(game.session.spawnPlayerShip("Atlantis").isValid());
}

TEST(PelloryWorld, EachBridgeSpansTheRiverAndLiesInIt) {
  PelloryGame game;
  const Entity bridges[] = {game->waterLooZone,  game->blackFriarZone,  game->southwarkZone,
                            game->londonZone,    game->westMinsterZone, game->vauxHallZone};
  for (std::size_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(bridges[i].isValid()) << i;
    EXPECT_NE(bridges[i], game->riverZone);
    if (i > 0) {
      EXPECT_NE(bridges[i], bridges[i - 1]);
    }
    // A zone stands at the mean of its corners, which lies within the river.
    EXPECT_TRUE(game->riverZone.isInside(bridges[i])) << i;
  }
  EXPECT_EQ(game->blackFriarZone.getPosition(), (Vec2{37166.75, -3555.75}));
}

TEST(PelloryWorld, NebulaeAndTheAsteroidArcStandWhereTheyShould) {
  PelloryGame game;
  EXPECT_EQ(game.all("Nebula").size(), 37u);
  const std::vector<Entity> asteroids = game.all("Asteroid");
  ASSERT_EQ(asteroids.size(), 50u);
  EXPECT_EQ(game.all("VisualAsteroid").size(), 100u);
  for (const Entity asteroid : asteroids) {
    const Vec2 at = *asteroid.getPosition();
    EXPECT_LE(at.x, 0.0);
    EXPECT_LE(at.y, 0.0);
    const double reach = std::hypot(at.x, at.y);
    EXPECT_GE(reach, 45000 - 1e-6);
    EXPECT_LE(reach, 95000 + 1e-6);
    EXPECT_GE(asteroid.getSize(), 10);
    EXPECT_LE(asteroid.getSize(), 800);
  }
}

TEST(PelloryWorld, AnArcOfOtherKindsGetsNoDressing) {
  PelloryGame game;
  const std::size_t visual = game.all("VisualAsteroid").size();
  const std::size_t nebulae = game.all("Nebula").size();
  game->createRandomAlongArc([&] { return game->Nebula(); }, 100, 0, 0, 10000, 180, 270);
  EXPECT_EQ(game.all("Nebula").size(), nebulae + 100);
  EXPECT_EQ(game.all("VisualAsteroid").size(), visual);
}

TEST(PelloryWorld, TheStartSetsTheStoryAndTheGMButtons) {
  PelloryGame game;
  EXPECT_EQ(game->plot1.step, &WhatThePellory::missionMessage);
  EXPECT_EQ(game->plot1.name, "missionMessage");
  EXPECT_EQ(game->plotZ, &WhatThePellory::zoneChecks);
  EXPECT_EQ(game->plot2.step, nullptr);
  EXPECT_EQ(game->primaryOrders, "Protect Somerset in " + game->stationSomerset.getSectorName());
  EXPECT_EQ(game->secondaryOrders, "");
  EXPECT_EQ(game->wfv, "end of init");
  EXPECT_EQ(game.session.gmButtons(), (std::vector<std::string>{"Christmas Past", "Christmas Present", "Christmas Future"}));
  EXPECT_TRUE(game.session.logged(
      "    ----    Scenario: What the Pellory    ----    Version 2.0.1    ----    Tested with TH version 2024.12.08    ----"));
}

}  // namespace
}  // namespace tarnholm::testing_pellory
