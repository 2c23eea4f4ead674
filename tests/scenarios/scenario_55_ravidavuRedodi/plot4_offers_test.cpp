// Plot 4 at the docked menu: the home station's promised information by Murphy, the upgrades at
// the stations chosen, and the optional orders that follow what has been told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/plot4_game.h"

namespace tarnholm::ravidavu_test {
namespace {

// A game whose three upgrade lines are open: each at its own base, wanting its own good from a
// source of its own.
struct OpenLines {
  explicit OpenLines(std::string_view murphy = "Normal") : game({{"Murphy", std::string(murphy)}}), s(game.scenario()) {
    home = stationWithGoods(game, "Diver Uvud", {"food"});
    useStations(game, home, {}, {});
    s.infoPromised = true;
    open(s.rotateBase, s.rotateGood, s.rotateGoodBase, "optic", s.rotateUpgradeAvailable);
    open(s.beamTimeBase, s.beamTimeGood, s.beamTimeGoodBase, "cobalt", s.beamTimeUpgradeAvailable);
    open(s.hullBase, s.hullGood, s.hullGoodBase, "tritanium", s.hullUpgradeAvailable);
  }
  void open(Entity& base, std::string& good, Entity& source, std::string_view name, bool& available) {
    base = stationWithGoods(game, "Independent", {"gold"});
    source = stationWithGoods(game, "Independent", {name});
    good = name;
    available = true;
  }
  RavidavuGame game;
  RavidavuRedodi& s;
  Entity home;
};

TEST(RavidavuPlot4Offers, TheHomeStationRemindsOfWhatItPromised) {
  OpenLines lines;
  const Entity ship = dockedAt(lines.game, lines.home);
  lines.game.talk(ship, lines.home, {"Request promised information"});
  EXPECT_EQ(lines.game.page(ship), "Remind me what information I promised");
  EXPECT_EQ(lines.game.session.replies(ship),
            (std::vector<std::string>{"You mentioned a beam weapon cycle time upgrade...",
                                      "Where's that station rotation upgrade information?",
                                      "Remember, you promised some ship hull upgrade information?", "Back"}));
  lines.s.infoPromised = false;
  lines.game.talk(ship, lines.home);
  EXPECT_FALSE(lines.game.offers(ship, "Request promised information"));
}

TEST(RavidavuPlot4Offers, TheQuestionsOfferedFollowMurphy) {
  struct Case {
    std::string_view murphy;
    std::string_view opening;
    std::vector<std::string> first;   // the page's questions
    std::string_view source_question;  // "" when not offered
    bool further;                      // the source's page asks where the source is
  };
  const std::vector<Case> cases = {
      {"Hard", "Where's that station rotation upgrade information?", {"Where is station %B?", "Back"}, "", false},
      {"Normal", "Where's that station rotation upgrade information?",
       {"Where is station %B?", "Where could I get optic?", "Back"}, "Where could I get optic?", false},
      {"Easy", "Where's that station rotation upgrade information?",
       {"Where is station %B?", "Where could I get optic?", "Back"}, "Where could I get optic?", true},
      {"Hard", "You mentioned a beam weapon cycle time upgrade...",
       {"I've never heard of %B. Where is %B?", "Can you direct me to a station with cobalt?", "Back"},
       "Can you direct me to a station with cobalt?", false},
      {"Normal", "You mentioned a beam weapon cycle time upgrade...",
       {"I've never heard of %B. Where is %B?", "Can you direct me to a station with cobalt?", "Back"},
       "Can you direct me to a station with cobalt?", true},
      {"Hard", "Remember, you promised some ship hull upgrade information?",
       {"So, where is %B?", "Where could I find some tritanium?", "Back"}, "Where could I find some tritanium?", false},
      {"Normal", "Remember, you promised some ship hull upgrade information?",
       {"So, where is %B?", "Where could I find some tritanium?", "Back"}, "Where could I find some tritanium?", true},
  };
  for (const Case& c : cases) {
    OpenLines lines(c.murphy);
    RavidavuRedodi& s = lines.s;
    const bool rotation = c.opening.starts_with("Where's");
    const bool beam = c.opening.starts_with("You mentioned");
    const Entity base = rotation ? s.rotateBase : beam ? s.beamTimeBase : s.hullBase;
    const int& reveal = rotation ? s.rotateReveal : beam ? s.beamTimeReveal : s.hullReveal;
    std::vector<std::string> expected;
    for (std::string question : c.first) {
      for (std::size_t at; (at = question.find("%B")) != std::string::npos;) question.replace(at, 2, base.getCallSign());
      expected.push_back(question);
    }
    const Entity ship = dockedAt(lines.game, lines.home);
    lines.game.talk(ship, lines.home, {"Request promised information", c.opening});
    EXPECT_EQ(lines.game.session.replies(ship), expected) << c.murphy << " " << c.opening;
    EXPECT_EQ(reveal, 1);
    if (c.source_question.empty()) continue;
    ASSERT_TRUE(lines.game.choose(ship, {c.source_question}));
    EXPECT_EQ(reveal, 3);
    EXPECT_EQ(lines.game.session.replies(ship).size(), c.further ? 2U : 1U) << c.murphy << " " << c.opening;
  }
}

TEST(RavidavuPlot4Offers, AskingAgainOrBackwardsKeepsTheLevel) {
  OpenLines lines("Easy");
  RavidavuRedodi& s = lines.s;
  const Entity ship = dockedAt(lines.game, lines.home);
  const std::string opening = "Remember, you promised some ship hull upgrade information?";
  const std::string base = s.hullBase.getCallSign();
  const std::string source = s.hullGoodBase.getCallSign();
  lines.game.talk(ship, lines.home, {"Request promised information", opening});
  EXPECT_EQ(lines.game.page(ship), "Oh yes, " + base + " can upgrade your hull, but they want tritanium to do the job");
  lines.game.choose(ship, {"So, where is " + base + "?"});
  EXPECT_EQ(lines.game.page(ship), base + " is in sector " + s.hullBase.getSectorName());
  EXPECT_EQ(s.hullReveal, 2);
  lines.game.talk(ship, lines.home, {"Request promised information", opening, "So, where is " + base + "?"});
  EXPECT_EQ(s.hullReveal, 2);
  lines.game.talk(ship, lines.home, {"Request promised information", opening, "Where could I find some tritanium?",
                                     "And just where is " + source + "?"});
  EXPECT_EQ(lines.game.page(ship), "If you must know, " + source + " is in sector " + s.hullGoodBase.getSectorName());
  EXPECT_EQ(s.hullReveal, 4);
  lines.game.talk(ship, lines.home, {"Request promised information", opening, "So, where is " + base + "?"});
  EXPECT_EQ(s.hullReveal, 4);
}

// A player ship with five beam mounts of the ranges given, cycle times 6 each.
void setBeams(Entity ship, std::initializer_list<double> ranges) {
  int i = 0;
  for (const double range : ranges) ship.setBeamWeapon(i++, 30, 0, range, 6, 4);
}

TEST(RavidavuPlot4Offers, TheBeamUpgradeShortensTheMountsBeforeTheFirstOfNoRange) {
  OpenLines lines;
  RavidavuRedodi& s = lines.s;
  const Entity ship = dockedAt(lines.game, s.beamTimeBase);
  setBeams(ship, {1000, 1200, 1, 0, 1000});
  lines.game.talk(ship, s.beamTimeBase, {"Upgrade beam cycle time"});
  EXPECT_EQ(lines.game.page(ship), "We require cobalt before we can upgrade your beam weapons");
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponCycleTime(0), 6);
  load(ship, "cobalt");
  lines.game.talk(ship, s.beamTimeBase, {"Upgrade beam cycle time"});
  EXPECT_EQ(lines.game.page(ship), "Beam cycle time reduced by 20%");
  EXPECT_TRUE(lines.game.session.replies(ship).empty());
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(ship.getBeamWeaponCycleTime(i), 4.8) << i;
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponCycleTime(3), 6);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponCycleTime(4), 6);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponArc(0), 30);
  EXPECT_DOUBLE_EQ(ship.getBeamWeaponDamage(0), 4);
  EXPECT_EQ(aboard(ship, "cobalt"), 0);
  EXPECT_TRUE(RavidavuRedodi::fieldsOf(ship).beamTimeUpgrade);
  lines.game.talk(ship, s.beamTimeBase);
  EXPECT_FALSE(lines.game.offers(ship, "Upgrade beam cycle time")) << "once a ship";
}

TEST(RavidavuPlot4Offers, AShipWhoseFirstBeamHasNoRangeKeepsItsGood) {
  for (const double range : {0.5, 1.0}) {
    OpenLines lines;
    RavidavuRedodi& s = lines.s;
    const Entity ship = dockedAt(lines.game, s.beamTimeBase);
    setBeams(ship, {range, 1000});
    load(ship, "cobalt");
    lines.game.talk(ship, s.beamTimeBase, {"Upgrade beam cycle time"});
    EXPECT_EQ(lines.game.page(ship) == "Your ship type does not support a beam weapon upgrade.", range < 1) << range;
    EXPECT_EQ(aboard(ship, "cobalt"), range < 1 ? 1 : 0) << range;
  }
}

TEST(RavidavuPlot4Offers, TheHullUpgradeRaisesTheMaximumOnly) {
  OpenLines lines;
  RavidavuRedodi& s = lines.s;
  const Entity ship = dockedAt(lines.game, s.hullBase);
  ship.setHullMax(250).setHull(100);
  lines.game.talk(ship, s.hullBase, {"Upgrade hull damage capacity"});
  EXPECT_EQ(lines.game.page(ship), "We won't upgrade your hull until we have tritanium");
  load(ship, "tritanium", 2);
  const int free_slots = *RavidavuRedodi::fieldsOf(ship).cargo;
  lines.game.talk(ship, s.hullBase, {"Upgrade hull damage capacity"});
  EXPECT_EQ(lines.game.page(ship), "Upgraded hull capacity for damage by 20%");
  EXPECT_DOUBLE_EQ(ship.getHullMax(), 300);
  EXPECT_DOUBLE_EQ(ship.getHull(), 100);
  EXPECT_EQ(aboard(ship, "tritanium"), 1);
  EXPECT_EQ(*RavidavuRedodi::fieldsOf(ship).cargo, free_slots + 1);
  const Entity second = dockedAt(lines.game, s.hullBase);
  lines.game.talk(second, s.hullBase);
  EXPECT_TRUE(lines.game.offers(second, "Upgrade hull damage capacity")) << "another ship may still take it";
}

TEST(RavidavuPlot4Offers, TheRotationIsDoneOncePerGameAndClearsTheReminder) {
  OpenLines lines;
  RavidavuRedodi& s = lines.s;
  const Entity ship = dockedAt(lines.game, s.rotateBase);
  const std::string caption = "Upgrade " + lines.home.getCallSign() + " to auto-rotate";
  s.plot4reminder = "Get hull upgrade";
  load(ship, "optic");
  lines.game.talk(ship, s.rotateBase, {caption});
  EXPECT_EQ(lines.game.page(ship), "optic was just what we needed. The technical details have been transmitted to " +
                                       lines.home.getCallSign() + ". The auto-rotation has begun");
  EXPECT_TRUE(s.homeStationRotationEnabled);
  EXPECT_FALSE(s.plot4reminder);
  lines.game.talk(ship, s.rotateBase);
  EXPECT_FALSE(lines.game.offers(ship, caption));
}

TEST(RavidavuPlot4Offers, AnUpgradeChosenAfterItsStationIsGoneDoesNothing) {
  OpenLines lines;
  RavidavuRedodi& s = lines.s;
  const Entity ship = dockedAt(lines.game, s.hullBase);
  load(ship, "tritanium");
  const double hull = ship.getHullMax();
  lines.game.talk(ship, s.hullBase);
  s.hullBase.destroy();
  lines.game.choose(ship, {"Upgrade hull damage capacity"});
  EXPECT_EQ(aboard(ship, "tritanium"), 1);
  EXPECT_DOUBLE_EQ(ship.getHullMax(), hull);
  EXPECT_FALSE(RavidavuRedodi::fieldsOf(ship).hullUpgrade);
}

TEST(RavidavuPlot4Offers, TheOrdersTellAnUpgradeAsFarAsItHasBeenTold) {
  struct Case {
    std::string_view reminder;  // "rotate" for the home station's own
    int reveal;
    std::string expected;  // %H home, %B base, %b its sector, %S source, %s its sector
  };
  const std::vector<Case> cases = {
      {"rotate", 0, "Upgrade %H to rotate"},
      {"rotate", 1, "Upgrade %H to auto-rotate by taking optic to %B"},
      {"rotate", 2, "Upgrade %H to auto-rotate by taking optic to %B in %b"},
      {"rotate", 3, "Upgrade %H to auto-rotate by taking optic to %B in %b.\n    %S may have optic"},
      {"rotate", 4, "Upgrade %H to auto-rotate by taking optic to %B in %b.\n    %S in %s may have optic"},
      {"Get beam cycle time upgrade", 0, "Get beam cycle time upgrade"},
      {"Get beam cycle time upgrade", 1, "Get beam cycle time upgrade from %B for cobalt"},
      {"Get beam cycle time upgrade", 2, "Get beam cycle time upgrade from %B in %b for cobalt"},
      {"Get beam cycle time upgrade", 3, "Get beam cycle time upgrade from %B in %b for cobalt\n    You might find cobalt at %S"},
      {"Get beam cycle time upgrade", 4,
       "Get beam cycle time upgrade from %B in %b for cobalt\n    You might find cobalt at %S in %s"},
      {"Get hull upgrade", 0, "Get hull upgrade"},
      {"Get hull upgrade", 1, "Get %B to upgrade hull for tritanium"},
      {"Get hull upgrade", 2, "Get %B in %b to upgrade hull for tritanium"},
      {"Get hull upgrade", 3, "Get %B in %b to upgrade hull for tritanium\n    %S might have tritanium"},
      {"Get hull upgrade", 4, "Get %B in %b to upgrade hull for tritanium\n    %S in %s might have tritanium"},
      {"Bring optic to somewhere", 3, "Bring optic to somewhere"},
  };
  for (const Case& c : cases) {
    OpenLines lines;
    RavidavuRedodi& s = lines.s;
    const bool rotation = c.reminder == "rotate";
    const bool beam = c.reminder.starts_with("Get beam");
    const Entity base = rotation ? s.rotateBase : beam ? s.beamTimeBase : s.hullBase;
    const Entity source = rotation ? s.rotateGoodBase : beam ? s.beamTimeGoodBase : s.hullGoodBase;
    s.plot4reminder = rotation ? "Upgrade " + lines.home.getCallSign() + " to rotate" : std::string(c.reminder);
    (rotation ? s.rotateReveal : beam ? s.beamTimeReveal : s.hullReveal) = c.reveal;
    std::string expected = c.expected;
    for (const auto& [mark, text] : {std::pair{"%H", lines.home.getCallSign()}, std::pair{"%B", base.getCallSign()},
                                     std::pair{"%b", base.getSectorName()}, std::pair{"%S", source.getCallSign()},
                                     std::pair{"%s", source.getSectorName()}}) {
      for (std::size_t at; (at = expected.find(mark)) != std::string::npos;) expected.replace(at, 2, text);
    }
    s.setOptionalOrders();
    EXPECT_EQ(s.optionalOrders, "\nOptional:\n" + expected) << c.reminder << " " << c.reveal;
  }
}

TEST(RavidavuPlot4Offers, PlotFoursReminderFollowsPlotTwosOnItsOwnLine) {
  OpenLines lines;
  RavidavuRedodi& s = lines.s;
  s.setOptionalOrders();
  EXPECT_EQ(s.optionalOrders, "");
  s.plot2reminder = "Talk with Marcy Sorenson on Somewhere";
  s.plot4reminder = "Get hull upgrade";
  s.setOptionalOrders();
  EXPECT_EQ(s.optionalOrders, "\nOptional:\nTalk with Marcy Sorenson on Somewhere\nGet hull upgrade");
  const Entity ship = dockedAt(lines.game, lines.home);
  ship.setFaction("Diver Uvud");
  s.plot4reminder.reset();
  EXPECT_EQ(lines.game.talk(ship, lines.home, {"What are my current orders?"}),
            s.primaryOrders + "\n" + s.secondaryOrders + "\nOptional:\nTalk with Marcy Sorenson on Somewhere");
}

TEST(RavidavuPlot4Offers, TheDiagnosticPageNamesPlotFoursStep) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  s.diagnostic = true;
  const Entity home = s.homeStation;
  const Entity ship = shipAt(game, "Atlantis", home.getPosition()->x + 8000, home.getPosition()->y);
  ship.setFaction("Diver Uvud");
  s.plot4 = &RavidavuRedodi::randomDelivery;
  s.plot4name = "randomDelivery";
  EXPECT_NE(game.talk(ship, home, {"Diagnostic data"}).find("\nplot4: randomDelivery"), std::string::npos);
  s.plot4 = nullptr;
  EXPECT_EQ(game.talk(ship, home, {"Diagnostic data"}).find("plot4"), std::string::npos);
}

TEST(RavidavuPlot4Offers, TheDiagnosticPageNamesEachUpgradeOnOffer) {
  struct Case {
    bool RavidavuRedodi::*flag;
    std::string_view line;
  };
  for (const Case& c : {Case{&RavidavuRedodi::hullUpgradeAvailable, "\nInfo promised, hull upgrade available\n"},
                        Case{&RavidavuRedodi::rotateUpgradeAvailable, "\nInfo promised, rotate upgrade available\n"},
                        Case{&RavidavuRedodi::beamTimeUpgradeAvailable,
                             "\nInfo promised, beam time upgrade available\n"}}) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    s.diagnostic = true;
    s.infoPromised = true;
    s.*c.flag = true;
    const Entity ship = shipAt(game, "Atlantis", s.homeStation.getPosition()->x + 8000, s.homeStation.getPosition()->y);
    ship.setFaction("Diver Uvud");
    EXPECT_NE(game.talk(ship, s.homeStation, {"Diagnostic data"}).find(c.line), std::string::npos) << c.line;
  }
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
