// The second stage: the draw of its missions, the fleet after each, the spin upgrade and the
// enemy base's informant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenarios/scenario_56_carrierTurret/stages_game.h"

namespace tarnholm::testing_carrier {
namespace {

constexpr Step kSpin = &CarrierFighters::upgradeShipSpin;
constexpr Step kClue = &CarrierFighters::locateTargetEnemyBase;
constexpr Step kRescue = &CarrierFighters::rescueDyingScientist;

TEST(CarrierStageTwo, AQueuedMissionIsTakenOutOfTheDrawAndWaitsItsDelay) {
  CarrierGame game;
  drawQueued(game, kClue, 2);
  EXPECT_EQ(game->plot2, kClue);
  EXPECT_EQ(game->nextPlot2, nullptr);
  EXPECT_EQ(game->plot2choices.size(), 2U);
  EXPECT_EQ(std::ranges::count(game->plot2choices, kClue), 0);
  const double delay = game->plot2DelayTimer - game.session.time();
  EXPECT_GE(delay, 40 - 0.05);
  EXPECT_LE(delay, 120);
  const std::string announcement = "Herbert Long believes he has a lead";
  ASSERT_TRUE(game.session.runWhile([&] { return game.session.time() + 0.025 < game->plot2DelayTimer; }, 130));
  EXPECT_EQ(game->plot2, kClue) << "not before the delay has passed";
  EXPECT_EQ(CarrierGame::logEntriesStartingWith(game->playerCarrier, announcement), 0);
  ASSERT_TRUE(game.session.runWhile([&] { return game->plot2 == kClue; }, 1));
  EXPECT_EQ(game->plot2, &CarrierFighters::friendlyClue);
  for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
    EXPECT_EQ(CarrierGame::logEntriesStartingWith(ship, announcement), 1);
  }
}

TEST(CarrierStageTwo, TheFleetAfterAMissionComesAtTheShipNearestTheTarget) {
  CarrierGame game;
  untilTheWaves(game);
  const double rep = reputation(game);
  const int milestones = game->mission_milestones;
  game->plot2reminder = "reminder";
  const std::size_t before = game.all("CpuShip").size();
  game->betweenPlot2fleet();
  const Entity nearest = *closestPlayerTo(game.scenario(), game->targetEnemyStation, {.within = std::nullopt});
  const std::vector<Entity> fleet = cpuShipsSince(game, before);
  ASSERT_FALSE(fleet.empty());
  EXPECT_EQ(*game->ef2, fleet);
  for (const Entity ship : fleet) {
    EXPECT_EQ(ship.getOrderTarget(), nearest);
    EXPECT_EQ(ship.getFaction(), "Radadir");
  }
  const double d = distance(fleet.front(), nearest);
  EXPECT_GT(d, 30000 - 3000);
  EXPECT_LT(d, 35000 + 3000);
  EXPECT_DOUBLE_EQ(reputation(game), rep + 20);
  EXPECT_EQ(game->mission_milestones, milestones + 1);
  EXPECT_FALSE(game->plot2reminder);
  EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
}

TEST(CarrierStageTwo, WithoutATargetNoFleetComesAndTheNextDrawFollows) {
  CarrierGame game;
  untilTheWaves(game);
  game->plot1 = nullptr;  // the win is not under test here
  game->targetEnemyStation.destroy();
  const double rep = reputation(game);
  const std::size_t before = game.all("CpuShip").size();
  game->betweenPlot2fleet();
  EXPECT_EQ(game.all("CpuShip").size(), before);
  EXPECT_TRUE(game->ef2->empty());
  EXPECT_DOUBLE_EQ(reputation(game), rep);
  game.session.step();
  EXPECT_EQ(game->plot2, &CarrierFighters::chooseNextPlot2line);
}

TEST(CarrierStageTwo, TheSpinMissionAnnouncesItselfAndPaysABump) {
  CarrierGame game;
  drawQueued(game, kSpin, 2);
  const double rep_before = reputation(game);
  game->plot2DelayTimer = game.session.time();
  game.session.step();
  ASSERT_EQ(game->plot2, &CarrierFighters::spinScientist);
  const Entity station = game->spinScientistStation;
  const std::string where = station.getCallSign() + " in " + station.getSectorName() + ".";
  for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
    EXPECT_EQ(CarrierGame::logEntriesStartingWith(ship, "Paulina Lindquist, a research engineer"), 1);
    EXPECT_TRUE(CarrierGame::lastLogEntry(ship).ends_with(where)) << CarrierGame::lastLogEntry(ship);
  }
  EXPECT_EQ(game->plot2reminder, "Visit Paulina Lindquist on " + station.getCallSign() + " in " +
                                     station.getSectorName() + " regarding ship spin upgrade.");
  EXPECT_EQ(game->plot2name, "spinScientist");
  EXPECT_FALSE(game->spinUpgradeAvailable);
  EXPECT_DOUBLE_EQ(reputation(game), rep_before + 20);
}

TEST(CarrierStageTwo, AShipThatJoinsLaterMustAlsoHaveTheSpinUpgrade) {
  CarrierGame game;
  startMission(game, kSpin, 2);
  game->spinUpgradeAvailable = true;
  for (const Entity ship : {game->playerCarrier, game->playerBlade, game->playerPoint}) {
    CarrierFighters::fieldsOf(ship).spinUpgrade = true;
  }
  const Entity late = game.session.spawnPlayerShip("Striker");
  ASSERT_TRUE(late.isValid());
  game.session.step();
  EXPECT_EQ(game->plot2, &CarrierFighters::spinScientist);
  CarrierFighters::fieldsOf(late).spinUpgrade = true;
  game.session.step();
  EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
}

TEST(CarrierStageTwo, OncePaidTheSpinScientistsStationLossEndsTheMission) {
  CarrierGame game;
  startMission(game, kSpin, 2);
  game->spinUpgradeAvailable = true;
  const Entity station = game->spinScientistStation;
  station.destroy();
  game.session.step();
  EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
  EXPECT_EQ(game->spinScientistStation, station) << "no new station drawn";
}

TEST(CarrierStageTwo, AStationLostBeforeTheMissionBeginsIsDrawnAnewAndItsAnnouncementRewritten) {
  const struct {
    Step mission;
    Entity CarrierFighters::*station;
    std::string_view entry;
    std::string_view short_before;
    std::string_view short_after;
  } cases[] = {
      {kSpin, &CarrierFighters::spinScientistStation, "spin scientist", "Visit Paulina Lindquist on station ",
       " regarding ship spin upgrade."},
      {kClue, &CarrierFighters::friendlyClueStation, "friendly clue", "Talk to Herbert Long on ",
       " regarding enemy base."},
  };
  for (const auto& c : cases) {
    CarrierGame game;
    drawQueued(game, c.mission, 2);
    const Entity first = game.scenario().*c.station;
    first.destroy();
    game->plot2DelayTimer = game.session.time();
    game.session.step();
    const Entity second = game.scenario().*c.station;
    ASSERT_TRUE(second.isValid());
    EXPECT_NE(second, first);
    const CarrierFighters::CommandLogEntry* entry = game->commandLogEntry(c.entry);
    ASSERT_NE(entry, nullptr);
    const std::string sector = c.mission == kSpin ? " in sector " : " in ";
    EXPECT_EQ(entry->short_text,
              std::string(c.short_before) + second.getCallSign() + sector + second.getSectorName() + std::string(c.short_after));
    EXPECT_NE(entry->long_text.find(second.getCallSign()), std::string::npos);
  }
}

TEST(CarrierStageTwo, AMissionWhoseStationDrawFindsNoneGivesUpAndSendsItsFleet) {
  const struct {
    Step mission;
    Entity CarrierFighters::*station;
  } cases[] = {{kSpin, &CarrierFighters::spinScientistStation},
               {kClue, &CarrierFighters::friendlyClueStation},
               {kRescue, &CarrierFighters::scientistStation},
               {kRescue, &CarrierFighters::doctorStation}};
  for (const auto& c : cases) {
    CarrierGame game;
    drawQueued(game, c.mission, 2);
    (game.scenario().*c.station).destroy();
    game->stationList.clear();
    const std::size_t before = game.all("CpuShip").size();
    game->plot2DelayTimer = game.session.time();
    game.session.step();
    EXPECT_EQ(game->plot2, &CarrierFighters::destroyef2);
    EXPECT_GT(game.all("CpuShip").size(), before) << "the fleet comes";
  }
}

}  // namespace
}  // namespace tarnholm::testing_carrier
