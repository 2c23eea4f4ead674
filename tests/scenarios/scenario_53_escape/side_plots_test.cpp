// The lines beside the main plot: the junk yard's dog and Boris's pursuers, the Dizede harassment
// and the junk yard's sign.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/log_colour.h"
#include "host/ship_log_book.h"

#include "scenarios/scenario_53_escape/escape_game.h"

namespace tarnholm::escape_test {
namespace {

TEST(EscapeSidePlots, TheDogComesOnlyWhileTheShipStaysInTheYard) {
  for (const bool in_yard : {true, false}) {
    EscapeGame game;
    Escape& s = game.scenario();
    transferToPlunder(game);
    const Entity plunder = s.playerRepulse;
    if (!in_yard) placeBeside(plunder, s.brigStation, 30000);
    s.plot1 = nullptr;
    s.plot2 = &Escape::chaseTrigger;
    game.session.run(19.9);
    ASSERT_EQ(s.plot2, &Escape::junkYardDog);
    EXPECT_FALSE(s.junk_yard_dog.isValid()) << "the timer has not run out";
    game.session.run(0.4);
    EXPECT_EQ(s.plot2, in_yard ? &Escape::junkYardDog : &Escape::borisChase) << in_yard;
    EXPECT_EQ(s.junk_yard_dog.isValid(), in_yard);
    if (!in_yard) {
      EXPECT_NEAR(s.borisChaseTimer, 300, 0.3);
      continue;
    }
    EXPECT_EQ(s.junk_yard_dog.getFaction(), "Dizede");
    EXPECT_EQ(s.junk_yard_dog.getTypeName(), "Vedodoza Fighter") << "Murphy Normal";
    EXPECT_EQ(game.logEntriesStartingWith(plunder, "[Sensor tech] Looks like DS23 figured out where we went"), 1);
    EXPECT_EQ(game.lastLogEntry(plunder), "[Engineering tech] With our hull at 14, we better hope our shields hold");
  }
}

TEST(EscapeSidePlots, TheDogsTimerAndTemplateFollowMurphy) {
  const struct {
    const char* murphy;
    double timer;
    const char* dog;
  } cases[] = {{"Easy", 110, "Vedodoza Drone"}, {"Normal", 100, "Vedodoza Fighter"}, {"Hard", 80, "Fighter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.murphy);
    EscapeGame game({{"Murphy", c.murphy}});
    Escape& s = game.scenario();
    transferToPlunder(game);
    s.plot1 = nullptr;
    s.plot2 = &Escape::junkYardDog;
    s.junkYardDogTimer = 0.01;
    game.session.step();
    ASSERT_TRUE(s.junk_yard_dog.isValid());
    EXPECT_EQ(s.junk_yard_dog.getTypeName(), c.dog);
    EXPECT_LT(s.junkYardDogTimer, 0) << "the dog is made on a run-out timer, which stays run out";
    game.session.step();
    EXPECT_DOUBLE_EQ(s.junkYardDogTimer, c.timer) << "the next tick finds the dog and sets the timer";
  }
}

TEST(EscapeSidePlots, BorisSendsOnePursuerAtATimeAndEachTauntOnce) {
  EscapeGame game;
  Escape& s = game.scenario();
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  placeBeside(plunder, s.brigStation, 30000);
  s.plot2 = &Escape::borisChase;
  s.borisChaseTimer = 0.01;
  game.session.step();
  ASSERT_TRUE(s.junkChaser.isValid());
  const Entity first = s.junkChaser;
  std::set<std::string> taunts;
  for (int n = 0; n < 5; ++n) {
    s.borisChaseTimer = 0.01;
    game.session.step();
    EXPECT_EQ(s.junkChaser, first) << "one pursuer at a time";
    taunts.insert(game.lastLogEntry(plunder));
  }
  EXPECT_EQ(taunts.size(), 5U) << "the five taunts come once each";
  const std::string call_sign = first.getCallSign();
  first.takeDamage(100000);
  game.session.step();
  EXPECT_FALSE(first.isValid());
  EXPECT_GE(s.borisChaseTimer, 300 - 0.1) << "the next pursuer waits at least 300 s";
  EXPECT_TRUE(game.lastLogEntry(plunder).starts_with("[" + call_sign + "] ")) << game.lastLogEntry(plunder);
}

TEST(EscapeSidePlots, HarassmentPausesWithEnoughReputation) {
  for (const double reputation : {150.0, 149.0}) {
    EscapeGame game;
    Escape& s = game.scenario();
    transferToPlunder(game);
    const Entity plunder = s.playerRepulse;
    plunder.setReputationPoints(reputation);
    s.plot1 = &Escape::cumulativeHarassment;
    s.harassment_timer = 0.01;
    const std::size_t before = game.all("CpuShip").size();
    game.session.step();
    std::size_t dizede = 0;
    for (const Entity& ship : game.all("CpuShip")) {
      if (ship.getFaction() == "Dizede" && EscapeGame::orderOf(ship) == AiOrder::Attack) ++dizede;
    }
    EXPECT_EQ(dizede > 0, reputation < 150) << reputation << " " << game.all("CpuShip").size() - before;
    EXPECT_NEAR(s.harassment_timer, 220, 0.1) << "the next firing on Normal";
  }
}

TEST(EscapeSidePlots, TheNextHarassmentFollowsMurphy) {
  const struct {
    const char* murphy;
    double next;
  } cases[] = {{"Easy", 230}, {"Normal", 220}, {"Hard", 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.murphy);
    EscapeGame game({{"Murphy", c.murphy}});
    Escape& s = game.scenario();
    transferToPlunder(game);
    s.playerRepulse.setReputationPoints(150);
    s.plot1 = &Escape::cumulativeHarassment;
    s.harassment_timer = 0.01;
    game.session.step();
    EXPECT_DOUBLE_EQ(s.harassment_timer, c.next);
  }
}

// The crew's own reports come in the log's usual colour, Boris's threats in red.
TEST(EscapeSidePlots, TheDogsWarningIsMagentaAndBorissLinesAreRed) {
  EscapeGame game;
  Escape& s = game.scenario();
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  s.plot1 = nullptr;
  s.plot2 = &Escape::junkYardDog;
  s.junkYardDogTimer = 0.01;
  game.session.step();
  ASSERT_TRUE(s.junk_yard_dog.isValid());
  placeBeside(plunder, s.brigStation, 30000);
  s.plot2 = &Escape::borisChase;
  s.borisChaseTimer = 0.01;
  game.session.step();
  ASSERT_TRUE(s.junkChaser.isValid());
  const std::string pursuer = "[" + s.junkChaser.getCallSign() + "] ";
  s.borisChaseTimer = 0.01;
  game.session.step();
  const std::size_t taunted = plunder.getChecked<ShipLogBook>().entries.size();
  s.junkChaser.takeDamage(100000);
  game.session.step();
  const auto& book = plunder.getChecked<ShipLogBook>().entries;
  ASSERT_EQ(book.size(), taunted + 1) << "the pursuer's last words";
  const struct {
    std::string start;
    int count;
    const char* colour;
  } cases[] = {
      {"[Sensor tech] Looks like ", 1, "Magenta"},
      {"[Engineering tech] With our hull at ", 1, "Magenta"},
      {pursuer, 2, "Red"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    int seen = 0;
    for (const ShipLogBook::Entry& entry : book) {
      if (!entry.text.starts_with(c.start)) continue;
      ++seen;
      EXPECT_EQ(entry.rgba, parseLogColour(c.colour).value()) << entry.text << " written as " << entry.colour;
    }
    EXPECT_EQ(seen, c.count);
  }
}

TEST(EscapeSidePlots, TheSignFlashesOnceAllThreeAreRead) {
  EscapeGame game;
  Escape& s = game.scenario();
  for (const Entity& sign : s.signs) sign.setScanStateByFaction("Diver Uvud", "simplescan");
  game.session.step();
  ASSERT_EQ(s.plotSign, &Escape::billboardFlash);
  EXPECT_EQ(s.junkZoneColor, "purple");
  game.session.run(4.9);
  EXPECT_EQ(s.junkZoneColor, "purple");
  game.session.run(0.2);
  EXPECT_EQ(s.junkZoneColor, "orange");
}

}  // namespace
}  // namespace tarnholm::escape_test
