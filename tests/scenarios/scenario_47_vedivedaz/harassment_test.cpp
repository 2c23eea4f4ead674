// The Dizede harassment: the distress call, the wave, the defenders and the base's fleet on the
// first tick, the base's turning, the last defence, the end with its reward, and the losses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_47_vedivedaz/scavenger_game.h"

namespace tarnholm::testing_scavenger {
namespace {

TEST(ScavengerHarassment, TheFirstTickBringsTheWaveTheDefendersAndTheBasesFleet) {
  ScavengerGame game;
  game.session.step();
  ZavareDuzaverod& s = game.scenario();
  ASSERT_TRUE(s.plot1_message);
  EXPECT_EQ(s.plot1_type, "optional");
  EXPECT_EQ(s.plot1_danger, 0.5);
  EXPECT_EQ(s.plot1_fleets_destroyed, 0);
  EXPECT_EQ(*s.plot1_defeat_message, "Station " + s.first_station.getCallSign() + " destroyed");
  ASSERT_TRUE(s.plot1_fleet_spawned);
  ASSERT_FALSE(s.plot1_fleet.empty());
  const Vec2 station = *s.first_station.getPosition();
  for (const Entity ship : s.plot1_fleet) {
    EXPECT_EQ(ship.getFaction(), "Dizede");
    EXPECT_EQ(game.orderOf(ship), AiOrder::FlyTowards);
    EXPECT_EQ(ship.getOrderTargetLocation(), station);
  }
  ASSERT_TRUE(s.plot1_independent_fleet_spawned);
  for (const Entity ship : s.plot1_independent_fleet) {
    EXPECT_EQ(ship.getFaction(), "Independent");
    EXPECT_EQ(game.orderOf(ship), AiOrder::DefendTarget);
    EXPECT_EQ(ship.getOrderTarget(), s.first_station);
    EXPECT_TRUE(ship.isScannedByFaction("Independent"));
  }
  ASSERT_TRUE(s.plot1_defensive_fleet_spawned);
  for (const Entity ship : *s.plot1_defensive_fleet) {
    EXPECT_EQ(game.orderOf(ship), AiOrder::DefendTarget);
    EXPECT_EQ(ship.getOrderTarget(), s.dizede_harassing_station);
  }
  EXPECT_NE(game.incomingHail(s.player).find("Hostile Dizede approach"), std::string::npos);
}

TEST(ScavengerHarassment, OnlyEasyNamesTheNebulaOfTheBase) {
  for (const char* murphy : {"Easy", "Normal", "Hard"}) {
    ScavengerGame game({{"Murphy", murphy}});
    game.session.step();
    const std::string call = game.incomingHail(game->player);
    const std::string sentence =
        "\n\nWe think there is an Dizede base hiding in a nebula in sector " + game->concealing_nebula.getSectorName();
    EXPECT_EQ(call.find(sentence) != std::string::npos, std::string(murphy) == "Easy") << murphy << call;
  }
}

TEST(ScavengerHarassment, TheBaseTurnsEachTickWhileAWaveIsOutByMurphy) {
  const struct {
    const char* murphy;
    double turn;
  } cases[] = {{"Easy", 0}, {"Normal", 0.1}, {"Hard", 0.15}};
  for (const auto& c : cases) {
    ScavengerGame game({{"Murphy", c.murphy}});
    game.session.step();
    const Entity base = game->dizede_harassing_station;
    base.setRotation(359.95);
    game.session.step();
    const double expected = c.turn == 0 ? 359.95 : 359.95 + c.turn - 360;
    EXPECT_NEAR(*base.getRotation(), expected, 1e-9) << c.murphy;
    game.session.step();
    EXPECT_NEAR(*base.getRotation(), c.turn == 0 ? 359.95 : expected + c.turn, 1e-9) << c.murphy;
  }
}

TEST(ScavengerHarassment, TheLastDefenceComesOnceOnTheFirstHullDamage) {
  const struct {
    const char* murphy;
    const char* alert;
    bool shields;
  } cases[] = {{"Easy", "YELLOW ALERT", true}, {"Normal", "YELLOW ALERT", false}, {"Hard", "Normal", false}};
  for (const auto& c : cases) {
    ScavengerGame game({{"Murphy", c.murphy}});
    game.session.step();
    const Entity base = game->dizede_harassing_station;
    game.session.step();
    EXPECT_FALSE(game->plot1_last_defense);
    base.setHull(base.getHullMax() - 1);
    game.session.step();
    ASSERT_TRUE(game->plot1_last_defense) << c.murphy;
    const std::vector<Entity> fleet = *game->plot1_last_defense_fleet;
    ASSERT_FALSE(fleet.empty());
    for (const Entity ship : fleet) EXPECT_EQ(ship.getOrderTarget(), base);
    EXPECT_EQ(game.lastLogEntry(game->player).find(base.getCallSign() + " just launched "), 0U)
        << game.lastLogEntry(game->player);
    EXPECT_EQ(game->player.getAlertLevel(), c.alert) << c.murphy;
    EXPECT_EQ(game->player.getShieldsActive(), c.shields) << c.murphy;
    game.session.step();
    EXPECT_EQ(*game->plot1_last_defense_fleet, fleet);
  }
}

TEST(ScavengerHarassment, ADestroyedWaveCountsAndTheNextComesAfterItsDelay) {
  ScavengerGame game;
  game.session.step();
  ScavengerGame::destroyAll(game->plot1_fleet);
  game.session.step();
  EXPECT_EQ(game->plot1_fleets_destroyed, 1);
  ASSERT_TRUE(game->plot1_time);
  const double wait = *game->plot1_time - game.session.time();
  EXPECT_GE(wait, 401 - 0.1);
  EXPECT_LE(wait, 430);
  game.passTime(wait - 0.5);
  game.session.step();
  EXPECT_FALSE(game->plot1_fleet_spawned && game->plot1_danger == 1.25);
  game.passTime(1);
  game.session.step();
  game.session.step();
  EXPECT_EQ(game->plot1_danger, 1.25);
  EXPECT_TRUE(game->plot1_fleet_spawned);
  EXPECT_TRUE(std::ranges::any_of(game->plot1_fleet, [](Entity ship) { return ship.isValid(); }));
}

// The base down while a wave is out: nothing until the wave is gone, then the reward at once.
TEST(ScavengerHarassment, BaseDownAndWaveGoneRewardsAndStartsTheContracts) {
  ScavengerGame game;
  game.session.step();
  game.session.answerHail(game->player);
  game.session.closeComms(game->player);
  const double reputation = game->player.getReputationPoints().value_or(0);
  game->dizede_harassing_station.destroy();
  game.session.step();
  EXPECT_EQ(game->plot1, &ZavareDuzaverod::dizedeHarassment);
  ScavengerGame::destroyAll(game->plot1_fleet);
  game.session.step();
  EXPECT_EQ(game->plot1, nullptr);
  EXPECT_EQ(game->plot2, &ZavareDuzaverod::contractTarget);
  EXPECT_TRUE(game->dizede_harassment_upgrade);
  EXPECT_EQ(game->player.getReputationPoints(), reputation + 100);
  EXPECT_EQ(game->plot1_fleets_destroyed, 0);
  EXPECT_NE(game.lastLogEntry(game->player).find("Thanks for taking care of that Dizede base"), std::string::npos);
}

TEST(ScavengerHarassment, TheFirstStationLostGivesTheDizedeTheGame) {
  ScavengerGame game;
  game.session.step();
  game->first_station.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
  const std::vector<std::string> messages = game.session.messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), *game->plot1_defeat_message);
}

TEST(ScavengerHarassment, TheShipLostWhileTheMainPlotRunsLosesButNotBetweenItsStages) {
  for (const bool running : {true, false}) {
    ScavengerGame game;
    game.session.step();
    if (!running) game->plot1 = nullptr;
    game->player.destroy();
    game.session.step();
    EXPECT_EQ(game.session.winner().has_value(), running);
    const std::vector<std::string> messages = game.session.messages();
    EXPECT_EQ(!messages.empty() && messages.back() == "Dash your hopes and dreams again?", running);
  }
}

}  // namespace
}  // namespace tarnholm::testing_scavenger
