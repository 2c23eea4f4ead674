// What the home station tells of the maneuver upgrade and of the scout, the scout's stations and
// the GM's view of what has been promised.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/plot_stations.h"

namespace tarnholm::ravidavu_test {
namespace {

using R = RavidavuRedodi;

// A home station far off the map, with the maneuver line open on two other stations.
struct ManeuverLine {
  Entity home;
  Entity base;
  Entity source;
  Entity ship;
};

ManeuverLine openManeuverLine(RavidavuGame& game) {
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  ManeuverLine line{stationWithGoods(game, "Diver Uvud", {}), stationWithGoods(game, "Independent", {}),
                    stationWithGoods(game, "Independent", {"gold"}), Entity()};
  s.homeStation = line.home;
  s.infoPromised = true;
  s.spinUpgradeAvailable = true;
  s.spinBase = line.base;
  s.spinGood = "gold";
  s.spinGoodBase = line.source;
  line.ship = dockedAt(game, line.home);
  return line;
}

constexpr std::string_view kOpening = "What about that maneuver upgrade information you promised?";

struct MurphyCase {
  std::string_view murphy;
  bool source_sector;
};

TEST(RavidavuPlot2Offers, TheManeuverLineTellsOneQuestionAtATimeAndTheLastNotOnHard) {
  for (const MurphyCase& c : {MurphyCase{"Easy", true}, MurphyCase{"Normal", true}, MurphyCase{"Hard", false}}) {
    RavidavuGame game({{"Murphy", std::string(c.murphy)}});
    const ManeuverLine line = openManeuverLine(game);
    RavidavuRedodi& s = game.scenario();
    const std::string base = line.base.getCallSign();
    const std::string source = line.source.getCallSign();
    EXPECT_EQ(game.talk(line.ship, line.home, {"Request promised information"}), "Remind me what information I promised");
    EXPECT_EQ(game.session.replies(line.ship), (std::vector<std::string>{std::string(kOpening), "Back"}));
    EXPECT_EQ(game.talk(line.ship, line.home, {"Request promised information", kOpening}),
              "I hear " + base + " can upgrade your maneuverability, but they need gold to do the job");
    EXPECT_EQ(s.spinReveal, 1);
    const std::string where_base = "Where is " + base + "?";
    EXPECT_EQ(game.session.replies(line.ship),
              (std::vector<std::string>{where_base, "Where might I find some gold?", "Back"}));
    EXPECT_EQ(game.talk(line.ship, line.home, {"Request promised information", kOpening, "Where might I find some gold?"}),
              "I think " + source + " might have some");
    EXPECT_EQ(s.spinReveal, 3);
    const std::string where_source = "And where the heck is " + source + "?";
    EXPECT_EQ(game.offers(line.ship, where_source), c.source_sector) << c.murphy;
    // Asking again, or an earlier question, keeps the level.
    game.talk(line.ship, line.home, {"Request promised information", kOpening, "Where might I find some gold?"});
    EXPECT_EQ(game.talk(line.ship, line.home, {"Request promised information", kOpening, where_base}),
              base + " is in sector " + line.base.getSectorName());
    EXPECT_EQ(s.spinReveal, 3);
    if (!c.source_sector) continue;
    EXPECT_EQ(game.talk(line.ship, line.home,
                        {"Request promised information", kOpening, "Where might I find some gold?", where_source}),
              "My, my, you're quite inquisitive.\n" + source + " is in sector " + line.source.getSectorName());
    EXPECT_EQ(s.spinReveal, 4);
    game.talk(line.ship, line.home, {"Request promised information", kOpening});
    EXPECT_EQ(s.spinReveal, 4);
  }
}

TEST(RavidavuPlot2Offers, PromisedInformationNeedsAnOpenLine) {
  RavidavuGame game;
  const ManeuverLine line = openManeuverLine(game);
  RavidavuRedodi& s = game.scenario();
  s.spinUpgradeAvailable = false;
  game.talk(line.ship, line.home);
  EXPECT_FALSE(game.offers(line.ship, "Request promised information"));
  s.baseIntelligenceAvailable = true;
  game.talk(line.ship, line.home, {"Request promised information"});
  EXPECT_EQ(game.session.replies(line.ship),
            (std::vector<std::string>{"What about that intelligence information you promised?", "Back"}));
  s.infoPromised = false;
  game.talk(line.ship, line.home);
  EXPECT_FALSE(game.offers(line.ship, "Request promised information"));
}

// The scout's line, with its stations in a station list of the mission's shape.
struct ScoutLine {
  Entity home;
  Entity first;
  Entity second;
  std::vector<Entity> enemies;
};

ScoutLine openScoutLine(RavidavuGame& game, bool moved) {
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  ScoutLine line{stationWithGoods(game, "Diver Uvud", {}), stationWithGoods(game, "Diver Uvud", {}),
                 moved ? stationWithGoods(game, "Independent", {}) : Entity(), {}};
  s.homeStation = line.home;
  s.infoPromised = true;
  s.baseIntelligenceAvailable = true;
  s.baseInt1 = line.first;
  s.baseInt2 = line.second;
  for (int i = 0; i < 4; ++i) line.enemies.push_back(stationWithGoods(game, "Radadir", {}));
  s.enemyStationList = line.enemies;
  return line;
}

TEST(RavidavuPlot2Offers, TheHomeStationNamesTheScoutsStation) {
  RavidavuGame game;
  const ScoutLine line = openScoutLine(game, false);
  const Entity ship = dockedAt(game, line.home);
  const std::string page =
      game.talk(ship, line.home, {"Request promised information", "What about that intelligence information you promised?"});
  EXPECT_NE(page.find("Marcy Sorenson"), std::string::npos) << page;
  EXPECT_NE(page.find(line.first.getCallSign()), std::string::npos) << page;
  EXPECT_EQ(game->plot2reminder, "Talk with Marcy Sorenson on " + line.first.getCallSign());
  EXPECT_EQ(game.session.replies(ship), std::vector<std::string>{"Back"});
}

TEST(RavidavuPlot2Offers, TheScoutNamesTwoEnemyStationsAndKeepsThem) {
  RavidavuGame game;
  const ScoutLine line = openScoutLine(game, false);
  line.enemies[0].destroy();
  const Entity ship = dockedAt(game, line.first);
  EXPECT_EQ(game.talk(ship, line.first, {"May I speak with Marcy Sorenson?"}), "This is Marcy. Whatcha want?");
  EXPECT_TRUE(game->baseInt1Visit);
  const std::string sectors = line.enemies[1].getSectorName() + " and " + line.enemies[2].getSectorName();
  EXPECT_EQ(game.talk(ship, line.first, {"May I speak with Marcy Sorenson?", "Please tell me about the enemy bases found"}),
            "Sure. We found a couple of enemy stations in " + sectors);
  EXPECT_EQ(game->plot2reminder, "Investigate enemy bases in " + sectors);
  line.enemies[1].setPosition(-700000, -700000);
  game.talk(ship, line.first, {"May I speak with Marcy Sorenson?", "Please tell me about the enemy bases found"});
  EXPECT_EQ(game->enemyInt1, line.enemies[1]);
  EXPECT_EQ(game->enemyInt2, line.enemies[2]);
}

TEST(RavidavuPlot2Offers, TheScoutMovedOnAndAnswersThereOnceAskedFor) {
  RavidavuGame game;
  const ScoutLine line = openScoutLine(game, true);
  const Entity ship = dockedAt(game, line.second);
  game.talk(ship, line.second);
  EXPECT_FALSE(game.offers(ship, "May I speak with Marcy Sorenson, please?")) << "not before she is asked for";
  const Entity visitor = dockedAt(game, line.first);
  const std::string second = line.second.getCallSign();
  EXPECT_EQ(game.talk(visitor, line.first, {"May I speak with Marcy Sorenson?"}), "She transferred to " + second);
  EXPECT_EQ(game->plot2reminder, "Talk with Marcy Sorenson on " + second);
  EXPECT_EQ(game.talk(visitor, line.first, {"May I speak with Marcy Sorenson?", "Where exactly is " + second + "?"}),
            second + " is in " + line.second.getSectorName());
  EXPECT_EQ(game->plot2reminder, "Talk with Marcy Sorenson on " + second + " in " + line.second.getSectorName());
  EXPECT_EQ(game.talk(ship, line.second, {"May I speak with Marcy Sorenson, please?"}), "This is Marcy. Whatcha want?");
  const std::string sectors = line.enemies[0].getSectorName() + ", " + line.enemies[1].getSectorName() + " and " +
                              line.enemies[2].getSectorName();
  EXPECT_EQ(game.talk(ship, line.second,
                      {"May I speak with Marcy Sorenson, please?", "Please tell me about the enemy bases found"}),
            "Sure. We found some enemy stations in " + sectors);
  EXPECT_EQ(game->plot2reminder, "Investigate enemy bases in " + sectors);
}

struct ContactCase {
  int independents;
  bool second_station;
};

TEST(RavidavuPlot2Offers, TheScoutMovesOnOnlyWhenTwoIndependentPlacesStand) {
  for (const ContactCase& c : {ContactCase{1, false}, ContactCase{2, true}}) {
    RavidavuGame game;
    standStill(game);
    RavidavuRedodi& s = game.scenario();
    const Entity ship = shipAt(game, "Atlantis", kPlot4X, kPlot4Y);
    ship.setReputationPoints(0);
    s.stationList.assign(30, Entity());
    s.stationList[0] = s.homeStation;
    const Entity contact = stationWithGoods(game, "Diver Uvud", {});
    s.stationList[7] = contact;
    for (int i = 0; i < c.independents; ++i) s.stationList[static_cast<std::size_t>(13 + 7 * i)] = stationWithGoods(game, "Independent", {});
    s.plot2reminder = "Bring optic home";
    s.plot2 = &R::enemyBaseInfoStart;
    game.session.step();
    EXPECT_TRUE(s.baseIntelligenceAvailable && s.infoPromised);
    EXPECT_FALSE(s.baseInt1Visit);
    EXPECT_EQ(s.baseInt1, contact);
    EXPECT_EQ(s.baseInt2.isValid(), c.second_station) << c.independents;
    EXPECT_FALSE(s.plot2reminder);
    EXPECT_EQ(s.warpJamLineTimer, 300);
    EXPECT_EQ(s.plot2, &R::warpJamLineStart);
    EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 0) << "the intelligence pays nothing";
  }
}

TEST(RavidavuPlot2Offers, TheDiagnosticPageNamesPlotsTwoAndThreeAndThePromises) {
  RavidavuGame game;
  standStill(game);
  RavidavuRedodi& s = game.scenario();
  const Entity station = stationWithGoods(game, "Diver Uvud", {});
  const Entity ship = shipAt(game, "Atlantis", kPlot4X, kPlot4Y + 10000);
  s.diagnostic = true;
  s.plot2 = &R::cleanupSpinners;
  s.plot2name = "cleanupSpinners";
  s.plot3 = &R::destroyef3;
  s.plot3name = "destroyef3";
  s.infoPromised = true;
  s.spinUpgradeAvailable = true;
  s.baseIntelligenceAvailable = true;
  s.rotateUpgradeAvailable = true;
  const std::string page = game.talk(ship, station, {"Diagnostic data"});
  EXPECT_NE(page.find("\nplot2: cleanupSpinners\nplot3: destroyef3"), std::string::npos) << page;
  EXPECT_NE(page.find("\nInfo promised, spin upgrade available, base intelligence available, rotate upgrade available\n"),
            std::string::npos)
      << page;
  s.plot2 = nullptr;
  s.spinUpgradeAvailable = false;
  const std::string later = game.talk(ship, station, {"Diagnostic data"});
  EXPECT_EQ(later.find("plot2"), std::string::npos) << later;
  EXPECT_NE(later.find("\nInfo promised, base intelligence available, rotate upgrade available"), std::string::npos)
      << later;
  s.hullUpgradeAvailable = true;
  s.beamTimeUpgradeAvailable = true;
  EXPECT_NE(game.talk(ship, station, {"Diagnostic data"})
                .find("base intelligence available, hull upgrade available, rotate upgrade available, beam time "
                      "upgrade available\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
