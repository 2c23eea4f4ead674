// The enemy pressure: the briefing, the defence and pursuit fleets, the waves and their schedule,
// and the GM's delay switch, plot menu and enemy fleet.
#include <gtest/gtest.h>

#include <string>

#include "libs/mission_kit/scored_fleet.h"
#include "libs/utils.h"
#include "scenarios/scenario_56_carrierTurret/carrier_game.h"

namespace tarnholm::testing_carrier {
namespace {

TEST(CarrierPressure, TheBriefingGoesOutOnTheFirstTickPastThreeSeconds) {
  CarrierGame game;
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < 3; }, 5));
  EXPECT_EQ(CarrierGame::logEntriesStartingWith(game->playerCarrier, "The Vedodoza keep sending"), 0);
  EXPECT_EQ(game->primaryOrders, "");
  game.session.step();
  const std::string target = game->targetEnemyStation.getCallSign();
  for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
    // Once as the briefing, once more as the command log's hail, which its ship's log records.
    EXPECT_EQ(CarrierGame::logEntriesStartingWith(ship, "The Vedodoza keep sending"), 2);
    EXPECT_NE(CarrierGame::lastLogEntry(ship).find("Find and destroy Vedodoza station " + target + "."),
              std::string::npos);
  }
  EXPECT_EQ(game->primaryOrders, "Destroy " + target);
  EXPECT_EQ(game->plot1, &CarrierFighters::setEnemyDefenseFleet);
}

TEST(CarrierPressure, DefenceThenPursuitFleetsThenWaves) {
  CarrierGame game;
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 == &CarrierFighters::initialOrders; }, 5));
  const std::size_t before = game.all("CpuShip").size();
  game.session.step();
  EXPECT_TRUE(game->enemyDefenseFleets);
  int defenders = 0;
  for (const Entity ship : game.all("CpuShip")) {
    if (CarrierGame::orderOf(ship) == AiOrder::DefendTarget) ++defenders;
  }
  EXPECT_GE(defenders, 7);
  EXPECT_GT(game.all("CpuShip").size(), before);
  game.session.step();
  ASSERT_TRUE(game->ef2 && game->ef3 && game->ef4);
  EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
  EXPECT_EQ(game->plot3, &CarrierFighters::destroyef3);
  EXPECT_EQ(game->plot4, &CarrierFighters::destroyef4);
  EXPECT_EQ(game->plot2name, "destroyef2") << "the slots filled in this tick ran in it";
  EXPECT_EQ(game->plot4name, "destroyef4");
  EXPECT_EQ(game->plot1, &CarrierFighters::pressureWaves);
  EXPECT_DOUBLE_EQ(*game->dangerValue, 0.5);
  EXPECT_DOUBLE_EQ(game->waveTimer, game.session.time() + 280);
  for (const Entity ship : *game->ef4) EXPECT_TRUE(ship.getOrderTarget().has_value());
}

TEST(CarrierPressure, WavesComeOnTheirSchedule) {
  CarrierGame game;
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 != &CarrierFighters::pressureWaves; }, 10));
  const double first = game->waveTimer;
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() <= first; }, 300));
  EXPECT_DOUBLE_EQ(*game->dangerValue, 0.7);
  const double after_first = game->waveTimer - game.session.time();
  EXPECT_GE(after_first, 280 + 5 + 1 - 0.01);
  EXPECT_LE(after_first, 280 + 5 + 60 + 0.01);
  // A GM change counts from the next wave that is scheduled: the one due keeps its time.
  const double due = game->waveTimer;
  game->interWave = 20;
  game.session.step();
  EXPECT_DOUBLE_EQ(game->waveTimer, due);
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() <= due; }, 400));
  EXPECT_DOUBLE_EQ(*game->dangerValue, 0.9);
  EXPECT_LE(game->waveTimer - game.session.time(), 20 + 7 + 60 + 0.01);
}

TEST(CarrierPressure, ThePursuitFleetsEndTheirLinesWithAMilestone) {
  CarrierGame game;
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot1 != &CarrierFighters::pressureWaves; }, 10));
  const double rep = game->playerCarrier.getReputationPoints().value_or(0);
  for (const Entity ship : *game->ef2) ship.destroy();
  const std::size_t ships = game->ef2->size();
  for (std::size_t n = 1; n < ships; ++n) {
    game.session.step();
    EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2) << "one ship leaves the list a tick";
  }
  game.session.step();
  EXPECT_EQ(game->plot2, &CarrierFighters::chooseNextPlot2line);
  EXPECT_EQ(game->mission_milestones, 1);
  EXPECT_DOUBLE_EQ(game->playerCarrier.getReputationPoints().value_or(0), rep + 20);
  for (const Entity ship : *game->ef4) ship.destroy();
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot4 != nullptr; }, 60));
  EXPECT_EQ(game->mission_milestones, 2);
  EXPECT_DOUBLE_EQ(game->playerCarrier.getReputationPoints().value_or(0), rep + 20) << "no bump for the fourth line";
}

TEST(CarrierPressure, TheDelaySwitchCyclesItsThreeValues) {
  CarrierGame game;
  const struct {
    const char* caption;
    double next;
  } presses[] = {{"Delay normal to slow", 600}, {"Delay slow to fast", 20}, {"Delay fast to normal", 280}};
  for (const auto& press : presses) {
    ASSERT_TRUE(game.session.pressGM(press.caption)) << press.caption;
    EXPECT_DOUBLE_EQ(game->interWave, press.next);
  }
  EXPECT_EQ(game.session.gmButtons()[1], "Delay normal to slow");
}

TEST(CarrierPressure, TheDiagnosticSwitchFlips) {
  CarrierGame game;
  ASSERT_TRUE(game.session.pressGM("Turn On Diagnostic"));
  EXPECT_TRUE(game->diagnostic);
  ASSERT_TRUE(game.session.pressGM("Turn Off Diagnostic"));
  EXPECT_FALSE(game->diagnostic);
}

TEST(CarrierPressure, ThePlotMenuQueuesAnUndrawnMissionOnce) {
  CarrierGame game;
  ASSERT_TRUE(game.session.pressGM("+Select Plot"));
  EXPECT_EQ(game.session.gmButtons().size(), 7U);
  ASSERT_TRUE(game.session.pressGM("P2 rescue scientist"));
  EXPECT_EQ(game->nextPlot2, &CarrierFighters::rescueDyingScientist);
  EXPECT_FALSE(game->GMStartPlot2rescueDyingScientist);
  // A mission already drawn: the message, no change, and the button gone.
  game->plot3choices = {&CarrierFighters::upgradeBeamDamage};
  ASSERT_TRUE(game.session.pressGM("+Select Plot"));
  EXPECT_EQ(game.session.gmButtons().size(), 6U);
  ASSERT_TRUE(game.session.pressGM("P3 add tube"));
  EXPECT_EQ(game->nextPlot3, nullptr);
  EXPECT_EQ(game.gmMessage(), "The add tube to ship plot is no longer available.");
  ASSERT_TRUE(game.session.pressGM("+Select Plot"));
  ASSERT_TRUE(game.session.pressGM("P2 upgrade spin"));
  EXPECT_EQ(game->nextPlot2, &CarrierFighters::upgradeShipSpin) << "a second choice replaces the first";
  ASSERT_TRUE(game.session.pressGM("+Select Plot"));
  ASSERT_TRUE(game.session.pressGM("-Main"));
  EXPECT_EQ(game.session.gmButtons().front(), "Turn On Diagnostic");
}

TEST(CarrierPressure, SpawnEnemiesSendsDangerOneAtTheFirstSelectedPlayerShip) {
  CarrierGame game;
  game.session.step();
  const Entity point = game->playerPoint;
  point.commandUndock();
  game.session.step();
  point.setPosition(game->startx + 5000, game->starty);
  ASSERT_EQ(game.session.selectAt(point.getPosition().value_or(Vec2{})), point);
  const std::size_t before = game.all("CpuShip").size();
  ASSERT_TRUE(game.session.pressGM("Spawn Enemies"));
  const std::vector<Entity> ships = game.all("CpuShip");
  ASSERT_GT(ships.size(), before);
  double score = 0;
  for (std::size_t n = before; n < ships.size(); ++n) {
    EXPECT_EQ(ships[n].getOrderTarget(), point);
    EXPECT_EQ(ships[n].getFaction(), "Vedodoza");
    const double d = distance(ships[n], point);
    EXPECT_GE(d, 20000 - 5000);
    for (const ScoredTemplate& row : scoredTemplates()) {
      if (ships[n].getTypeName() == row.name) score += row.score;
    }
  }
  // Danger 1 before the waves: the budget is the players' power.
  const double power = game->playerPower();
  EXPECT_GE(score, power);
}

}  // namespace
}  // namespace tarnholm::testing_carrier
