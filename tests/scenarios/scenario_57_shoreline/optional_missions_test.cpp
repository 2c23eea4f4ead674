// The optional missions: the goods asked for at the research stations and the wins that put an
// upgrade on offer at Vaiken, Nikhil Morrison's passage to Cyrus, the quantum artifact scanned,
// picked up and brought to Organa, and the next pick after a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "host/components/all.h"
#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

/// One of the goods missions as a crew meets it: how it is picked, where the goods go, and what a
/// win sets.
struct GoodsCase {
  const char* name;
  int pick;
  Entity Shoreline::*station;
  std::optional<std::string> shoreline::PlayerFields::*mark;
  Shoreline::Step waiting;
  bool Shoreline::*available;
  std::optional<std::string> Shoreline::*state;
  const char* request;
  const char* hint;
};
const GoodsCase kGoodsCases[] = {
    {"beam range", 1, &Shoreline::stationBrasseth, &shoreline::PlayerFields::beamComponents,
     &Shoreline::beamRangeUpgrade, &Shoreline::beamRangeUpgradeAvailable, &Shoreline::beamRangePlot,
     "[Station Brasseth] Please bring us some components and materials for a project we are working on: ",
     ". The project relates to improving the range of beam weapons"},
    {"spin", 3, &Shoreline::spinBase, &shoreline::PlayerFields::spinComponents, &Shoreline::spinUpgrade,
     &Shoreline::spinUpgradeAvailable, &Shoreline::spinPlot, "[Station ",
     ". The project relates to improved ship maneuverability"},
    {"beam damage", 5, &Shoreline::stationNefatha, &shoreline::PlayerFields::beamDamageComponents,
     &Shoreline::beamDamageUpgrade, &Shoreline::beamDamageUpgradeAvailable, &Shoreline::beamDamagePlot,
     "[Station Nefatha] Please bring us some components and materials for a weapons project we are working on: ",
     ". The project relates to increasing the amount of damage that a beam weapon inflicts on the target"},
};

TEST(ShorelineGoodsMissions, TheRequestCarriesItsHintOnEasierLevelsOnly) {
  for (const GoodsCase& c : kGoodsCases) {
    for (const char* murphy : {"Normal", "Hard"}) {
      Game game({{"Murphy", murphy}});
      game.startOptional(c.pick);
      const std::string told = Game::lastLogEntry(game.ships.front());
      EXPECT_TRUE(told.starts_with(c.request)) << c.name << ": " << told;
      EXPECT_EQ(told.ends_with(c.hint), std::string(murphy) == "Normal") << c.name << " " << murphy;
      EXPECT_TRUE(game->optionalOrders.starts_with("\nOptional: ")) << game->optionalOrders;
      EXPECT_EQ(game->plotO, c.waiting) << c.name;
    }
  }
}

TEST(ShorelineGoodsMissions, ADockedShipThatHandedTheGoodsOverWinsFortyFiveAndTheUpgrade) {
  for (const GoodsCase& c : kGoodsCases) {
    Game game({}, {"Atlantis", "Atlantis"});
    game.startOptional(c.pick);
    const Entity station = game.scenario().*c.station;
    const Entity deliverer = game.ships[1];
    game.dock(deliverer, station);
    game.session.step();
    EXPECT_EQ(game->plotO, c.waiting) << c.name << ": nothing handed over yet";
    Shoreline::fieldsOf(deliverer).*c.mark = "provided";
    const double before = Game::reputation(game.ships.front());
    game.session.step();
    EXPECT_TRUE(game.scenario().*c.available) << c.name;
    EXPECT_EQ(game.scenario().*c.state, "done") << c.name;
    EXPECT_EQ(game->plotO, nullptr) << c.name;
    EXPECT_EQ(game->optionalOrders, "") << c.name;
    EXPECT_DOUBLE_EQ(Game::reputation(game.ships.front()) - before, 45) << c.name << ": through the first ship";
    EXPECT_GT(game->optionalMissionDelay, 30) << c.name;
    EXPECT_LE(game->optionalMissionDelay, 90.05) << c.name;
    EXPECT_FALSE(game->startOptionalMission(c.pick)) << c.name << " is not started again";
  }
}

TEST(ShorelineGoodsMissions, TheStationLostLosesTheMissionSilently) {
  for (const GoodsCase& c : kGoodsCases) {
    Game game;
    game.startOptional(c.pick);
    const std::string orders = game->optionalOrders;
    const double before = Game::reputation(game.ships.front());
    (game.scenario().*c.station).destroy();
    game.session.step();
    EXPECT_EQ(game.scenario().*c.state, "done") << c.name;
    EXPECT_EQ(game->plotO, nullptr) << c.name;
    EXPECT_FALSE(game.scenario().*c.available) << c.name;
    EXPECT_EQ(game->optionalOrders, orders) << c.name << ": kept until the next mission's";
    EXPECT_DOUBLE_EQ(Game::reputation(game.ships.front()), before) << c.name;
    EXPECT_DOUBLE_EQ(game->optionalMissionDelay, 1e9) << c.name;
  }
}

TEST(ShorelineGoodsMissions, TheSpinStationIsTheFirstStandingOneOfTheDrawnOrder) {
  const struct {
    std::vector<Entity Shoreline::*> destroyed;
    std::set<std::string> chosen;
  } cases[] = {
      {{}, {"California", "Science-2", "Outpost-33"}},
      {{&Shoreline::stationCalifornia}, {"Science-2", "Outpost-33"}},
      {{&Shoreline::stationCalifornia, &Shoreline::stationScience2}, {"Outpost-33"}},
  };
  for (const auto& c : cases) {
    Game game;
    for (Entity Shoreline::*station : c.destroyed) (game.scenario().*station).destroy();
    std::set<std::string> chosen;
    for (int i = 0; i < 40; ++i) {
      game->spinBase = Entity();
      game->chooseSpinBaseParts();
      chosen.insert(game->spinBase.getCallSign());
    }
    EXPECT_EQ(chosen, c.chosen) << c.destroyed.size() << " destroyed";
  }
}

TEST(ShorelineGoodsMissions, TheWantedGoodsAreDrawnOncePerGameFromTheirLists) {
  Game game;
  game->chooseBeamRangeParts();
  const std::optional<std::string> first = game->br1part;
  ASSERT_TRUE(first);
  EXPECT_TRUE((std::set<std::string>{"gold", "nickel", "cobalt"}.contains(*first)));
  EXPECT_TRUE((std::set<std::string>{"lifter", "filament", "optic"}.contains(*game->br2part)));
  EXPECT_TRUE((std::set<std::string>{"robotic", "nanites", "battery"}.contains(*game->br3part)));
  for (int i = 0; i < 10; ++i) game->chooseBeamRangeParts();
  EXPECT_EQ(game->br1part, first);
}

/// The impulse research with Nikhil Morrison waiting at his station.
struct MorrisonWaits : Game {
  MorrisonWaits() : Game({}, {"Atlantis", "Atlantis"}) {
    startOptional(2);
    EXPECT_EQ(scenario().plotO, &Shoreline::impulseSpeedPartMessage);
  }
};

TEST(ShorelineImpulseMission, TwoShipsDockedAtOnceBothTakeMorrisonAboard) {
  MorrisonWaits game;
  game->plotO = nullptr;
  for (const Entity ship : game.ships) game.dock(ship, game->morrisonBase);
  game->plotO = &Shoreline::impulseSpeedPartMessage;
  game.session.step();
  const std::string request = "He requests that you get " + *game->is1part + " and " + *game->is2part +
                              " type goods and take him to station Cyrus";
  for (const Entity ship : game.ships) {
    EXPECT_EQ(Shoreline::fieldsOf(ship).morrison, "aboard");
    EXPECT_EQ(Game::logEntriesReading(ship, "Nikhil Morrison is aboard"), 1);
    EXPECT_EQ(Game::logEntriesReading(ship, request), 1);
    EXPECT_EQ(Game::logEntriesReading(ship, "He says his project relates to increasing ship impulse speeds"), 1);
  }
  EXPECT_EQ(game->optionalOrders, "\nOptional: Get " + *game->is1part + " and " + *game->is2part +
                                      " and transport Nikhil Morrison to station Cyrus");
  EXPECT_EQ(game->plotO, &Shoreline::impulseSpeedUpgrade);
}

TEST(ShorelineImpulseMission, TheGoodsAtCyrusWinWhoeverCarriedMorrison) {
  MorrisonWaits game;
  game.dock(game.ships.front(), game->morrisonBase);
  game.session.step();
  ASSERT_EQ(game->plotO, &Shoreline::impulseSpeedUpgrade);
  const Entity other = game.ships[1];
  EXPECT_NE(Shoreline::fieldsOf(other).morrison, "aboard");
  game.dock(other, game->stationCyrus);
  Shoreline::fieldsOf(other).impulseSpeedComponents = "provided";
  const double before = Game::reputation(game.ships.front());
  game.session.step();
  EXPECT_TRUE(game->impulseSpeedUpgradeAvailable);
  EXPECT_EQ(game->impulseSpeedPlot, "done");
  EXPECT_DOUBLE_EQ(Game::reputation(game.ships.front()) - before, 45);
}

TEST(ShorelineImpulseMission, MorrisonsStationLostBeforeThePickUpLosesTheMission) {
  MorrisonWaits game;
  game->morrisonBase.destroy();
  game.session.step();
  EXPECT_EQ(game->impulseSpeedPlot, "done");
  EXPECT_EQ(game->plotO, nullptr);
}

/// The shield research, its artifact waiting where the map put it, the crew's ship beside it.
struct ArtifactHunt : Game {
  ArtifactHunt(std::initializer_list<ScenarioSettings::value_type> settings = {}) : Game(settings) {
    startOptional(4);
    artifact = scenario().artQ;
    const Vec2 at = *artifact.getPosition();
    ships.front().setPosition(at.x + 1500, at.y);
  }
  Entity artifact;
};

TEST(ShorelineShieldMission, TheBriefingSetsTheOrdersAndPicksTheQuantumArtifact) {
  ArtifactHunt game;
  EXPECT_EQ(game->plotO, &Shoreline::quantumRetrieveArt);
  ASSERT_NE(game.artifact.get<shoreline::ArtifactFields>(), nullptr);
  EXPECT_TRUE(game.artifact.get<shoreline::ArtifactFields>()->quantum);
  EXPECT_EQ(game->optionalOrders,
            "\nOptional: Retrieve artifact with quantum biometric characteristics and bring to station Organa in "
            "sector " +
                game->stationOrgana.getSectorName());
  const std::string told = Game::lastLogEntry(game.ships.front());
  EXPECT_TRUE(told.starts_with("[Station Organa, sector " + game->stationOrgana.getSectorName() + "]")) << told;
  EXPECT_TRUE(told.ends_with(". Possible items to examine have been located in " + game->art1.getSectorName() + ", " +
                             game->art2.getSectorName() + " and " + game->art3.getSectorName()))
      << told;
}

TEST(ShorelineShieldMission, OnlyAScannedArtifactCanBeCollectedAndASimpleScanIsEnough) {
  ArtifactHunt game;
  const Entity ship = game.ships.front();
  game.session.run(1);
  EXPECT_EQ(game.artifact.get<Pickup>(), nullptr) << "unscanned";
  game.artifact.setScanStateByFaction("Diver Uvud", "simplescan");
  game.session.step();
  EXPECT_NE(game.artifact.get<Pickup>(), nullptr);
  game.session.flyTo(ship, game.artifact);
  game.session.runWhile([&] { return game.artifact.isValid(); }, 60);
  ASSERT_FALSE(game.artifact.isValid()) << "collected";
  game.session.step();
  EXPECT_EQ(game->plotO, &Shoreline::quantumDeliverArt);
  game.session.step();
  EXPECT_EQ(Game::logEntriesReading(ship, "Artifact is aboard"), 1);
  const double before = Game::reputation(ship);
  game.dock(ship, game->stationOrgana);
  game.session.step();
  EXPECT_TRUE(game->shieldUpgradeAvailable);
  EXPECT_EQ(game->quantumArtPlot, "done");
  EXPECT_EQ(game->plotO, nullptr);
  EXPECT_EQ(game->optionalOrders, "");
  EXPECT_DOUBLE_EQ(Game::reputation(ship) - before, 45);
  EXPECT_EQ(Game::logEntriesReading(ship, "Artifact is aboard"), 1);
}

TEST(ShorelineShieldMission, TheHintGoesOnceToTheClosestShipWhenItsDelayRunsOut) {
  const struct {
    const char* murphy;
    double delay;
  } cases[] = {{"Normal", 60}, {"Hard", 120}};
  for (const auto& c : cases) {
    ArtifactHunt game({{"Murphy", c.murphy}});
    const Entity ship = game.ships.front();
    const std::string hint = "[Station Organa] We just received a report that an artifact with quantum biometric "
                             "characteristics may have been observed in sector " +
                             game.artifact.getSectorName();
    game.session.run(c.delay - 0.5);
    EXPECT_EQ(Game::logEntriesStartingWith(ship, hint), 0) << c.murphy;
    game.session.run(1);
    EXPECT_EQ(Game::logEntriesStartingWith(ship, hint), 1) << c.murphy;
    EXPECT_EQ(Game::lastLogEntry(ship).ends_with("Solo's research may have application for ship shield systems"),
              std::string(c.murphy) == "Normal")
        << c.murphy;
    game.session.run(30);
    EXPECT_EQ(Game::logEntriesStartingWith(ship, hint), 1) << c.murphy;
    EXPECT_EQ(Shoreline::fieldsOf(ship).artQ, true);
  }
}

TEST(ShorelineShieldMission, OrganaLostWhileTheArtifactIsAboardLosesTheMission) {
  ArtifactHunt game;
  game.artifact.destroy();
  game.session.step();
  ASSERT_EQ(game->plotO, &Shoreline::quantumDeliverArt);
  game->stationOrgana.destroy();
  game.session.step();
  EXPECT_EQ(game->quantumArtPlot, "done");
  EXPECT_FALSE(game->shieldUpgradeAvailable);
}

TEST(ShorelineOptionalMissions, TheNextPickComesThirtyToNinetySecondsAfterAGoodsWin) {
  Game game;
  game.startOptional(1);
  game.dock(game.ships.front(), game->stationBrasseth);
  Shoreline::fieldsOf(game.ships.front()).beamComponents = "provided";
  game.session.step();
  ASSERT_EQ(game->beamRangePlot, "done");
  const double won_at = game.session.time();
  double delay = game->optionalMissionDelay;
  game.session.runWhile(
      [&] {
        const bool counting = game->optionalMissionDelay <= delay;
        delay = game->optionalMissionDelay;
        return counting;
      },
      100);
  const double picked_after = game.session.time() - won_at;
  EXPECT_GT(picked_after, 30);
  EXPECT_LT(picked_after, 90.2);
}

// The wait after a win is the tick plus a draw from 30 to 90 s: over seeds the draws come near
// both ends and never beyond them.
TEST(ShorelineOptionalMissions, TheWaitAfterAGoodsWinIsDrawnOverThirtyToNinetySeconds) {
  double shortest = 1e9;
  double longest = -1e9;
  for (std::uint64_t seed = 1; seed <= 80; ++seed) {
    Game game;
    game.startOptional(1);
    game.dock(game.ships.front(), game->stationBrasseth);
    Shoreline::fieldsOf(game.ships.front()).beamComponents = "provided";
    game.host().rng().seed(seed);
    game.session.step();
    ASSERT_EQ(game->beamRangePlot, "done") << seed;
    const double wait = game->optionalMissionDelay - GameSession::kStep;
    EXPECT_GE(wait, 30 - 1e-9) << seed;
    EXPECT_LE(wait, 90 + 1e-9) << seed;
    shortest = std::min(shortest, wait);
    longest = std::max(longest, wait);
  }
  EXPECT_LT(shortest, 36);
  EXPECT_GT(longest, 84);
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
