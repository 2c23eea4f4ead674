// The informant: where he hides, the freighter that took him on and its calls for help, and the
// enemy base he names, won and lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

TEST(ShorelineUndercut, TheHidingStationIsTheFirstStandingOneOfTheDrawnOrder) {
  const struct {
    std::vector<Entity Shoreline::*> destroyed;
    std::set<std::string> hideouts;
  } cases[] = {
      {{}, {"Outpost-21", "Outpost-33", "Lando", "Outpost-8"}},
      {{&Shoreline::stationOutpost33}, {"Outpost-21", "Lando", "Outpost-8"}},
      {{&Shoreline::stationOutpost21, &Shoreline::stationLando}, {"Outpost-33", "Outpost-8"}},
      // With all four gone each order's last is taken without a test.
      {{&Shoreline::stationOutpost21, &Shoreline::stationOutpost33, &Shoreline::stationLando,
        &Shoreline::stationOutpost8},
       {"Outpost-8", "Outpost-21", "Outpost-33"}},
  };
  for (const auto& c : cases) {
    Game game;
    for (Entity Shoreline::*station : c.destroyed) (game.scenario().*station).destroy();
    std::set<std::string> chosen;
    for (int i = 0; i < 60; ++i) {
      game->chooseUndercutBase();
      chosen.insert(game->hideStationName);
    }
    EXPECT_EQ(chosen, c.hideouts) << c.destroyed.size() << " destroyed";
  }
}

TEST(ShorelineUndercut, TheBriefingNamesTheSectorOnEasierLevelsOnly) {
  for (const char* murphy : {"Normal", "Hard"}) {
    Game game({{"Murphy", murphy}});
    game.startRequired(1);
    const std::string station = game->hideStationName;
    const std::string sector = game->hideStationSector;
    const bool easier = std::string(murphy) == "Normal";
    const std::string told = Game::lastLogEntry(game.ships.front());
    EXPECT_TRUE(told.starts_with("[Vaiken] ")) << told;
    EXPECT_NE(told.find(easier ? "station " + station + " in sector " + sector + ". Go find him"
                               : "station " + station + ". Go find him"),
              std::string::npos)
        << murphy << ": " << told;
    EXPECT_EQ(game->secondaryOrders,
              easier ? "\nFind Charles Undercut last reported at station " + station + " in sector " + sector +
                           " who has information on enemy activity"
                     : "\nFind Charles Undercut last reported at station " + station +
                           " who has information on enemy activity")
        << murphy;
    EXPECT_EQ(game->plotR, &Shoreline::undercutStation);
  }
}

TEST(ShorelineUndercut, TheGMsButtonStartsItAndGoes) {
  Game game;
  ASSERT_TRUE(game.session.pressGM("+Required Missions"));
  ASSERT_TRUE(game.session.pressGM("Req Undercut"));
  EXPECT_EQ(game->plotR, &Shoreline::undercutOrderMessage);
  EXPECT_FALSE(game.session.pressGM("Req Undercut"));
}

TEST(ShorelineUndercut, DockingAtTheHideoutTellsOfTheFarthestFreighterOnce) {
  Game game({}, {"Atlantis", "Atlantis"});
  game.missionFreighter();
  game.startRequired(1);
  const Entity ship = game.ships.front();
  game.dock(ship, game->hideBase);
  game.session.step();
  ASSERT_EQ(game->plotR, &Shoreline::undercutTransport);
  const Entity freighter = game->hideTransport;
  ASSERT_TRUE(freighter.isValid());
  Entity farthest = freighter;
  for (const Entity other : game->mission_transport_list) {
    if (other.isValid() && distance(other, game->hideBase) > distance(farthest, game->hideBase)) farthest = other;
  }
  EXPECT_EQ(freighter, farthest);
  EXPECT_EQ(Shoreline::fieldsOf(ship).undercut, freighter);
  EXPECT_EQ(game->undercutLocation, "transport");
  EXPECT_EQ(Game::logEntriesStartingWith(ship, "[" + game->hideStationName + "] Charles Undercut"), 1);
  EXPECT_NE(Game::lastLogEntry(ship).find(freighter.getCallSign() + ".\n"), std::string::npos);
  EXPECT_EQ(Shoreline::fieldsOf(game.ships[1]).undercut, Entity()) << "the other ship was not docked";
}

TEST(ShorelineUndercut, TwoShipsDockedAtOnceOnAHarderLevelQuadrupleTheFreightersImpulse) {
  Game game({{"Murphy", "Hard"}}, {"Atlantis", "Atlantis"});
  const Entity freighter = game.missionFreighter();
  game->hideTransport = freighter;
  ASSERT_TRUE(game->startRequiredMission(1));
  game->plotR = nullptr;
  for (const Entity ship : game.ships) game.dock(ship, game->hideBase);
  const double speed = freighter.getImpulseMaxSpeed().forward;
  game->plotR = &Shoreline::undercutStation;
  game.session.step();
  for (const Entity ship : game.ships) EXPECT_EQ(Shoreline::fieldsOf(ship).undercut, freighter);
  EXPECT_DOUBLE_EQ(freighter.getImpulseMaxSpeed().forward, 4 * speed);
}

TEST(ShorelineUndercut, TheFreightersStockHoldsNoneOfThePayments) {
  const struct {
    const char* type;
    CommsData::Map<GoodStock> goods;
    std::size_t at_least;
    std::size_t at_most;
  } cases[] = {
      {"Goods Freighter 1", {{"food", {3, 5}}, {"nickel", {2, 8}}}, 2, 2},
      {"Goods Freighter 1", {{"luxury", {3, 5}}, {"gold", {1, 9}}, {"platinum", {2, 7}}}, 4, 6},
      {"Goods Freighter 1", {}, 3, 3},
      {"Personnel Freighter 1", {}, 1, 1},
  };
  for (const auto& c : cases) {
    Game game;
    const Entity freighter = game->CpuShip().setTemplate(c.type).setPosition(0, -200000);
    Shoreline::record(freighter).goods = c.goods;
    game->mission_transport_list = {freighter};
    game.startRequired(1);
    game.dock(game.ships.front(), game->hideBase);
    game.session.step();
    ASSERT_EQ(game->hideTransport, freighter);
    const CommsData::Map<GoodStock>& stock = Shoreline::record(freighter).goods;
    EXPECT_GE(stock.size(), c.at_least) << c.type;
    EXPECT_LE(stock.size(), c.at_most) << c.type;
    for (const char* payment : {"luxury", "gold", "platinum"}) {
      const auto entry = stock.find(payment);
      EXPECT_TRUE(entry == stock.end() || entry->second.quantity == 0) << payment;
    }
    for (const auto& [good, held] : c.goods) {
      if (good != "luxury" && good != "gold" && good != "platinum") {
        EXPECT_EQ(stock.at(good), held) << good << " is kept";
      }
    }
  }
}

/// The informant's mission waiting on his freighter, which flies far from the fighting.
struct OnTheFreighter : Game {
  OnTheFreighter() {
    freighter = scenario().CpuShip().setTemplate("Goods Freighter 1").setFaction("Independent").setPosition(0, -250000);
    scenario().mission_transport_list = {freighter};
    startRequired(1);
    dock(ships.front(), scenario().hideBase);
    session.step();
    EXPECT_EQ(scenario().plotR, &Shoreline::undercutTransport);
  }
  int calls() { return logEntriesStartingWith(ships.front(), "[" + freighter.getCallSign() + "] we need help."); }
  Entity freighter;
};

TEST(ShorelineUndercut, ADamagedFreighterCallsTheClosestShipAboutEveryThirtySeconds) {
  const struct {
    const char* what;
    double hull_fraction;
    double shield_fraction;
    bool calls;
  } cases[] = {
      {"undamaged", 1, 1, false},
      {"shields at half", 1, 0.5, false},
      {"a shield below half", 1, 0.49, true},
      {"the hull worn", 0.9, 1, true},
  };
  for (const auto& c : cases) {
    OnTheFreighter game;
    const Entity f = game.freighter;
    // The damage is laid on again before each tick, so that the shields cannot recharge past it.
    std::vector<double> called_at;
    while (game.session.time() < 100) {
      f.setHull(f.getHullMax() * c.hull_fraction);
      std::vector<double> levels;
      for (int i = 0; i < f.getShieldCount(); ++i) levels.push_back(f.getShieldMax(i) * c.shield_fraction);
      f.setShields(levels);
      const int before = game.calls();
      game.session.step();
      if (game.calls() > before) called_at.push_back(game.session.time());
    }
    if (!c.calls) {
      EXPECT_TRUE(called_at.empty()) << c.what;
      continue;
    }
    ASSERT_GE(called_at.size(), 2u) << c.what;
    for (std::size_t i = 1; i < called_at.size(); ++i) {
      EXPECT_GT(called_at[i] - called_at[i - 1], 30) << c.what;
      EXPECT_LT(called_at[i] - called_at[i - 1], 30.2) << c.what;
    }
  }
}

TEST(ShorelineUndercut, NoCallsOnceHeHasTalked) {
  OnTheFreighter game;
  game.freighter.setHull(1);
  game->undercutTarget = game->stationGanalda;
  game->undercutLocation = "free";
  game.session.run(40);
  EXPECT_EQ(game.calls(), 0);
}

TEST(ShorelineUndercut, TheNamedBaseDestroyedWinsOncePaidThroughTheFirstShip) {
  OnTheFreighter game;
  const Entity ship = game.ships.front();
  game->undercutTarget = game->stationGanalda;
  game->undercutLocation = "free";
  game.session.step();
  ASSERT_EQ(game->plotR, &Shoreline::undercutEnemyBase);
  EXPECT_EQ(game->secondaryOrders, "\nDestroy enemy base in sector " + game->stationGanalda.getSectorName());
  const std::size_t ships_before = game.all("CpuShip").size();
  game.session.step();
  int defenders = 0;
  for (const Entity e : game.all("CpuShip")) {
    defenders += Game::orderOf(e) == AiOrder::DefendTarget && e.getOrderTarget() == game->stationGanalda ? 1 : 0;
  }
  EXPECT_GT(game.all("CpuShip").size(), ships_before);
  EXPECT_GT(defenders, 0);
  const double before = Game::reputation(ship);
  game->stationGanalda.destroy();
  game.session.step();
  EXPECT_EQ(game->requiredMissionCount, 1);
  EXPECT_EQ(game->undercutMission, "done");
  EXPECT_EQ(game->plotR, nullptr);
  EXPECT_EQ(game->secondaryOrders, "");
  EXPECT_DOUBLE_EQ(Game::reputation(ship) - before, 95);
  game->undercutEnemyBase(0.05);
  EXPECT_DOUBLE_EQ(Game::reputation(ship) - before, 95) << "paid once";
}

TEST(ShorelineUndercut, ABaseGoneBeforeTheStepWinsAtOnceWithNoFleet) {
  OnTheFreighter game;
  game->undercutTarget = game->stationEmpok;
  game->undercutLocation = "free";
  game->stationEmpok.destroy();
  game.session.step();
  const std::size_t ships_before = game.all("CpuShip").size();
  game.session.step();
  EXPECT_EQ(game->undercutMission, "done");
  EXPECT_EQ(game->requiredMissionCount, 1);
  EXPECT_LE(game.all("CpuShip").size(), ships_before);
}

TEST(ShorelineUndercut, LosingTheHideoutOrTheFreighterLosesTheMissionSilently) {
  {
    Game game;
    game.startRequired(1);
    ASSERT_TRUE(game.session.pressGM("+Required Missions"));
    game->hideBase.destroy();
    game.session.step();
    EXPECT_EQ(game->undercutMission, "done");
    EXPECT_EQ(game->plotR, nullptr);
    EXPECT_EQ(game->requiredMissionCount, 0);
    const std::vector<std::string> buttons = game.session.gmButtons();
    EXPECT_EQ(std::ranges::count(buttons, "Req Undercut"), 0);
  }
  {
    Game game;
    for (const Entity station :
         {game->stationOutpost21, game->stationOutpost33, game->stationLando, game->stationOutpost8}) {
      station.destroy();
    }
    game.startRequired(1);
    EXPECT_NE(Game::lastLogEntry(game.ships.front()).find("station " + game->hideStationName + " in sector"),
              std::string::npos);
    EXPECT_NE(game->hideStationName, "?");
    game.session.step();
    EXPECT_EQ(game->undercutMission, "done");
  }
  {
    OnTheFreighter game;
    const double before = Game::reputation(game.ships.front());
    game.freighter.destroy();
    game.session.step();
    EXPECT_EQ(game->undercutMission, "done");
    EXPECT_EQ(game->plotR, nullptr);
    EXPECT_EQ(game->requiredMissionCount, 0);
    EXPECT_DOUBLE_EQ(Game::reputation(game.ships.front()), before);
  }
}

TEST(ShorelineUndercut, ADockingBeforeAnyFreighterFliesWaitsForOne) {
  Game game;
  game.startRequired(1);
  game->mission_transport_list.clear();
  game.dock(game.ships.front(), game->hideBase);
  game->mission_transport_list.clear();
  game.session.step();
  EXPECT_EQ(game->plotR, &Shoreline::undercutStation);
  EXPECT_EQ(game->hideTransport, Entity());
  game.missionFreighter();
  game.session.step();
  EXPECT_EQ(game->plotR, &Shoreline::undercutTransport);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
