// The spy: the station she was seen at, the freighter she boarded, her questioning at Vaiken and
// the base she names, won and lost.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

TEST(ShorelineSporisky, TheOrdersNameTheSectorOnEasierLevelsAndTheMessageGoesOnce) {
  for (const char* murphy : {"Easy", "Hard"}) {
    Game game({{"Murphy", murphy}});
    game.startRequired(4);
    const bool easier = std::string(murphy) == "Easy";
    const std::string where =
        easier ? game->traitorBaseName + " in sector " + game->traitorBaseSector : game->traitorBaseName;
    const Entity ship = game.ships.front();
    EXPECT_EQ(Game::lastLogEntry(ship), "[Vaiken] Intelligence observed a spy for the enemy at station " + where +
                                            ". Go find out what you can about this spy.")
        << murphy;
    EXPECT_EQ(game->secondaryOrders, "\nInvestigate spy reported at station " + where) << murphy;
    game.startRequired(4);
    EXPECT_EQ(Game::logEntriesStartingWith(ship, "[Vaiken] Intelligence observed"), 1) << murphy;
  }
}

TEST(ShorelineSporisky, ATraitorBaseGoneBeforeTheStartIsStillNamedAndLosesAtOnce) {
  Game game;
  for (const Entity station : {game->stationBrasseth, game->stationMudd, game->stationAlcaleica}) station.destroy();
  game.startRequired(4);
  EXPECT_NE(game->traitorBaseName, "?");
  EXPECT_NE(Game::lastLogEntry(game.ships.front()).find("at station " + game->traitorBaseName), std::string::npos);
  game.session.step();
  EXPECT_EQ(game->sporiskyMission, "done");
  EXPECT_EQ(game->plotR, nullptr);
}

/// The spy mission once a ship docked at the station where she was seen; on a harder level when
/// asked, with two ships docked there.
struct OnHerTrail : Game {
  explicit OnHerTrail(const char* murphy = "Normal") : Game({{"Murphy", murphy}}, {"Atlantis", "Atlantis"}) {
    freighter = scenario().CpuShip().setTemplate("Goods Freighter 2").setFaction("Independent").setPosition(0, -250000);
    scenario().mission_transport_list = {freighter};
    speed = freighter.getImpulseMaxSpeed().forward;
    EXPECT_TRUE(scenario().startRequiredMission(4));
    scenario().plotR = nullptr;
    for (const Entity ship : ships) dock(ship, scenario().traitorBase);
    scenario().plotR = &Shoreline::traitorOrderMessage;
    session.step();
    session.step();
  }
  Entity freighter;
  double speed = 0;
};

TEST(ShorelineSporisky, EveryShipDockedAtTheStationLearnsOfTheFreighter) {
  for (const char* murphy : {"Normal", "Hard"}) {
    OnHerTrail game(murphy);
    ASSERT_EQ(game->plotR, &Shoreline::sporiskyTransport) << murphy;
    EXPECT_EQ(game->runTransport, game.freighter);
    for (const Entity ship : game.ships) {
      EXPECT_EQ(Shoreline::fieldsOf(ship).traitor, game.freighter);
      EXPECT_EQ(Game::logEntriesStartingWith(ship, "[" + game->traitorBaseName + "] The woman"), 1);
    }
    EXPECT_EQ(game->secondaryOrders, "\nGet the spy Annette Sporisky from transport " + game.freighter.getCallSign() +
                                         " and bring her to Vaiken station for questioning");
    const bool harder = std::string(murphy) == "Hard";
    EXPECT_DOUBLE_EQ(game.freighter.getImpulseMaxSpeed().forward, harder ? 4 * game.speed : game.speed) << murphy;
  }
}

TEST(ShorelineSporisky, BoughtQuestionedAndHerBaseDestroyedWinsSeventyFive) {
  OnHerTrail game;
  const Entity ship = game.ships[1];
  game.session.step();
  EXPECT_EQ(game->plotR, &Shoreline::sporiskyTransport);
  // What the freighter's crew does when she is bought with the second of its goods.
  Shoreline::fieldsOf(ship).traitorBought = true;
  game->sporiskyTarget = game->stationEmpok;
  game.session.step();
  ASSERT_EQ(game->plotR, &Shoreline::sporiskyQuestioned);
  game.session.run(1);
  EXPECT_EQ(game->plotR, &Shoreline::sporiskyQuestioned) << "not before she reaches Vaiken";
  game.dock(ship, game->stationVaiken);
  game.session.step();
  ASSERT_EQ(game->plotR, &Shoreline::sporiskyEnemyBase);
  EXPECT_EQ(Game::logEntriesReading(ship, "Annette Sporisky transferred to Vaiken station"), 1);
  const std::string sector = game->stationEmpok.getSectorName();
  EXPECT_EQ(Game::logEntriesReading(ship, "Spy identified enemy base in sector " + sector), 1);
  EXPECT_EQ(game->secondaryOrders, "\nDestroy enemy base in sector " + sector);
  const Entity first = game.ships.front();
  const double before = Game::reputation(first);
  game->stationEmpok.destroy();
  game.session.step();
  EXPECT_EQ(game->sporiskyMission, "done");
  EXPECT_EQ(game->requiredMissionCount, 1);
  EXPECT_EQ(game->secondaryOrders, "");
  EXPECT_DOUBLE_EQ(Game::reputation(first) - before, 75) << "paid through the first ship";
}

TEST(ShorelineSporisky, AtQuestioningAGoneBaseGivesWayToTheFirstStandingOne) {
  const struct {
    int destroyed;
    const char* named;
  } cases[] = {{1, "Ganalda"}, {2, "Empok Nor"}, {3, nullptr}};
  for (const auto& c : cases) {
    OnHerTrail game;
    const Entity ship = game.ships.front();
    const Entity bases[] = {game->stationTic, game->stationGanalda, game->stationEmpok};
    for (int i = 0; i < c.destroyed; ++i) bases[i].destroy();
    Shoreline::fieldsOf(ship).traitorBought = true;
    game->sporiskyTarget = game->stationTic;
    game.session.step();
    game.dock(ship, game->stationVaiken);
    game.session.step();
    if (c.named) {
      EXPECT_EQ(game->sporiskyTarget.getCallSign(), c.named);
      EXPECT_EQ(Game::logEntriesStartingWith(ship, "Spy identified enemy base in sector "), 1);
      continue;
    }
    EXPECT_EQ(Game::logEntriesReading(ship, "The enemy base identified has already been destroyed"), 1);
    game.session.step();
    EXPECT_EQ(game->sporiskyMission, "done");
    EXPECT_EQ(game->requiredMissionCount, 1);
  }
}

TEST(ShorelineSporisky, LosingTheFreighterOrVaikenLosesTheMission) {
  {
    OnHerTrail game;
    game.freighter.destroy();
    game.session.step();
    EXPECT_EQ(game->sporiskyMission, "done");
    EXPECT_EQ(game->requiredMissionCount, 0);
  }
  {
    OnHerTrail game;
    Shoreline::fieldsOf(game.ships.front()).traitorBought = true;
    game.session.step();
    ASSERT_EQ(game->plotR, &Shoreline::sporiskyQuestioned);
    game->stationVaiken.destroy();
    game.session.step();
    EXPECT_EQ(game->sporiskyMission, "done");
    EXPECT_EQ(game->requiredMissionCount, 0);
  }
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
