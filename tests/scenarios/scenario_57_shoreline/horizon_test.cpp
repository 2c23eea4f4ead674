// The black hole research: the goods for Emory, the scan range by level, and the scan itself:
// instructions, buttons in range, the count to thirty seconds and its restart on leaving range.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/log_colour.h"
#include "host/ship_log_book.h"
#include "libs/utils.h"
#include "scenarios/scenario_57_shoreline/missions_game.h"

namespace tarnholm::testing_shoreline {
namespace {

using Game = MissionGame;

TEST(ShorelineHorizon, TheScanRangeShrinksWithMurphy) {
  const struct {
    const char* murphy;
    double range;
  } cases[] = {{"Very Easy", 4950}, {"Easy", 4900}, {"Normal", 4800}, {"Hard", 4600}, {"Extreme", 4400}};
  for (const auto& c : cases) {
    Game game({{"Murphy", c.murphy}});
    game.startRequired(3);
    EXPECT_DOUBLE_EQ(game->horizonScanRange, c.range) << c.murphy;
  }
}

TEST(ShorelineHorizon, TheRequestGoesOnceAndTheOrdersAtEveryStart) {
  Game game;
  game.startRequired(3);
  const Entity ship = game.ships.front();
  const std::string first = *game->hr1part;
  EXPECT_TRUE(first == "communication" || first == "lifter" || first == "repulsor") << first;
  EXPECT_EQ(game->hr2part, "sensor");
  EXPECT_EQ(Game::logEntriesStartingWith(ship, "[Emory]"), 1);
  EXPECT_NE(Game::lastLogEntry(ship).find(first), std::string::npos);
  EXPECT_EQ(game->secondaryOrders, "\nBring " + first + " and sensor to station Emory");
  game.startRequired(3);
  EXPECT_EQ(Game::logEntriesStartingWith(ship, "[Emory]"), 1);
  EXPECT_EQ(game->hr1part, first);
}

TEST(ShorelineHorizon, EmoryLostBeforeTheDeliveryLosesTheMission) {
  Game game;
  game.startRequired(3);
  game->stationEmory.destroy();
  game.session.step();
  EXPECT_EQ(game->horizonMission, "done");
  EXPECT_EQ(game->plotR, nullptr);
}

/// The black hole mission once the goods are at Emory; its scanning ship has Science staffed, if asked, and
/// flies wherever a tick asks, with the black hole drifting on.
struct Scanning : Game {
  explicit Scanning(std::initializer_list<std::string_view> templates = {"Atlantis"}, bool staffed = true)
      : Game({}, templates) {
    startRequired(3);
    for (const Entity ship : ships) dock(ship, scenario().stationEmory);
    for (const Entity ship : ships) Shoreline::fieldsOf(ship).horizonComponents = "provided";
    session.step();
    scanner = ships.back();
    session.undock(scanner);
    if (staffed) {
      EXPECT_TRUE(host().players().seatCrew(scanner, "Science"));
    }
  }
  /// One tick with the scanner `off` units east of the black hole, its hull mended of the pull.
  void tickAt(double off) {
    const Vec2 hole = *scenario().grawp.getPosition();
    scanner.setPosition(hole.x + off, hole.y);
    scanner.setHull(scanner.getHullMax());
    session.step();
  }
  void ticksAt(double off, int ticks) {
    for (int i = 0; i < ticks; ++i) tickAt(off);
  }
  std::string status() {
    const ConsoleWidget* line = widget(scanner, "grawp_status_science");
    return line ? line->caption : std::string();
  }
  int entries(std::string_view text) { return logEntriesReading(scanner, text); }
  Entity scanner;
};

constexpr double kInside = 4500;
constexpr double kOutside = 6000;

TEST(ShorelineHorizon, TheLastShipDockedWithTheGoodsScansAndGetsTheInstructionsAfterTwentySeconds) {
  Scanning game({"Atlantis", "Atlantis"});
  EXPECT_EQ(game->plotR, &Shoreline::horizonScienceMessage);
  EXPECT_EQ(game->phScan, game.scanner);
  EXPECT_EQ(game->secondaryOrders, "\nGather sensor data from black hole by close approach");
  game.ticksAt(kOutside, 390);
  EXPECT_EQ(widget(game.scanner, "grawp scan instructions"), nullptr);
  game.ticksAt(kOutside, 20);
  EXPECT_NE(widget(game.scanner, "grawp scan instructions"), nullptr);
  EXPECT_EQ(game.status(), "Grawp out of range");
}

TEST(ShorelineHorizon, TheRangeEndsJustShortOfTheScanRange) {
  const struct {
    double off;
    const char* status;
  } cases[] = {{4790, "Grawp in range"}, {4810, "Grawp out of range"}};
  for (const auto& c : cases) {
    Scanning game;
    game.tickAt(c.off);
    EXPECT_EQ(game.status(), c.status) << c.off;
    EXPECT_EQ(widget(game.scanner, "scan button") != nullptr, c.off < 4800) << c.off;
  }
}

TEST(ShorelineHorizon, TheScanCompletesAfterMoreThanThirtySecondsInRange) {
  Scanning game;
  const Entity first = game.ships.front();
  game.tickAt(kInside);
  ASSERT_TRUE(game.session.pressButton(game.scanner, "scan button"));
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan started"), 1);
  game.tickAt(kInside);
  EXPECT_EQ(game.status(), "Grawp in range: 30");
  game.ticksAt(kInside, 299);
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan 50 percent complete"), 0);
  game.ticksAt(kInside, 2);
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan 50 percent complete"), 1);
  game.ticksAt(kInside, 298);
  EXPECT_EQ(game.status(), "Grawp in range: 1");
  EXPECT_EQ(game->plotR, &Shoreline::horizonScienceMessage);
  const double before = Game::reputation(first);
  game.ticksAt(kInside, 3);
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan complete"), 1);
  EXPECT_EQ(game->horizonMission, "done");
  EXPECT_EQ(game->requiredMissionCount, 1);
  EXPECT_EQ(game->plotR, nullptr);
  EXPECT_DOUBLE_EQ(Game::reputation(first) - before, 65);
  EXPECT_EQ(Game::logEntriesStartingWith(first, "[Emory] Thank you"), 1);
  EXPECT_EQ(widget(game.scanner, "scan button"), nullptr);
  EXPECT_EQ(widget(game.scanner, "grawp_status_science"), nullptr);
}

TEST(ShorelineHorizon, LeavingRangeAbortsTheScanWhichRestartsAtTheNextPress) {
  Scanning game;
  game.tickAt(kInside);
  ASSERT_TRUE(game.session.pressButton(game.scanner, "scan button"));
  game.ticksAt(kInside, 400);
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan 50 percent complete"), 1);
  game.tickAt(kOutside);
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan aborted before completion"), 1);
  EXPECT_EQ(widget(game.scanner, "scan button"), nullptr);
  game.tickAt(kInside);
  ASSERT_NE(widget(game.scanner, "scan button"), nullptr) << "back in range, back on the console";
  game.ticksAt(kInside, 100);
  EXPECT_EQ(game.status(), "Grawp in range") << "the scan waits for a press";
  ASSERT_TRUE(game.session.pressButton(game.scanner, "scan button"));
  game.tickAt(kInside);
  EXPECT_EQ(game.status(), "Grawp in range: 30");
  game.ticksAt(kInside, 302);
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan 50 percent complete"), 2);
  EXPECT_EQ(game->plotR, &Shoreline::horizonScienceMessage);
}

TEST(ShorelineHorizon, LeavingRangeBeforeAPressAlsoTakesTheButtonsAway) {
  Scanning game;
  game.tickAt(kInside);
  ASSERT_NE(widget(game.scanner, "scan button"), nullptr);
  game.tickAt(kOutside);
  EXPECT_EQ(widget(game.scanner, "scan button"), nullptr);
  EXPECT_EQ(game.entries("[Scan technician] Black hole scan aborted before completion"), 1);
}

TEST(ShorelineHorizon, WithNoScienceOrOperationsCrewThereAreNoButtons) {
  Scanning game({"Atlantis"}, false);
  game.ticksAt(kInside, 500);
  EXPECT_EQ(widget(game.scanner, "grawp scan instructions"), nullptr);
  EXPECT_EQ(widget(game.scanner, "scan button"), nullptr);
  EXPECT_FALSE(game->scanGrawpButton);
}

TEST(ShorelineHorizon, TheScannerLostHandsTheScanBackToTheDelivery) {
  Scanning game({"Atlantis", "Atlantis"});
  game.tickAt(kInside);
  game.scanner.destroy();
  game.session.step();
  EXPECT_EQ(game->plotR, &Shoreline::horizonStationDeliver);
  game.session.step();
  EXPECT_EQ(game->plotR, &Shoreline::horizonScienceMessage) << "the other ship that delivered, docked at Emory";
  EXPECT_EQ(game->phScan, game.ships.front());
}

// Every line of the scan technician is written in blue: the start, the half-way mark and the end,
// and the abort when the ship leaves the range.
TEST(ShorelineHorizon, TheScanTechniciansLinesAreBlue) {
  Scanning complete;
  complete.tickAt(kInside);
  ASSERT_TRUE(complete.session.pressButton(complete.scanner, "scan button"));
  complete.ticksAt(kInside, 604);
  ASSERT_EQ(complete->horizonMission, "done");
  Scanning aborted;
  aborted.tickAt(kInside);
  aborted.tickAt(kOutside);
  std::set<std::string> lines;
  for (const Entity scanner : {complete.scanner, aborted.scanner}) {
    for (const ShipLogBook::Entry& entry : scanner.getChecked<ShipLogBook>().entries) {
      if (!entry.text.starts_with("[Scan technician] ")) continue;
      lines.insert(entry.text);
      EXPECT_EQ(entry.rgba, parseLogColour("Blue").value()) << entry.text << " written as " << entry.colour;
    }
  }
  EXPECT_EQ(lines, (std::set<std::string>{"[Scan technician] Black hole scan started",
                                          "[Scan technician] Black hole scan 50 percent complete",
                                          "[Scan technician] Black hole scan complete",
                                          "[Scan technician] Black hole scan aborted before completion"}));
}

}  // namespace
}  // namespace tarnholm::testing_shoreline
