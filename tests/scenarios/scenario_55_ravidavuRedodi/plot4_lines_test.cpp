// Plot 4's later lines: the ambush, the drawn order of the three lines, the agent's scan and
// boarding, HMS Bounty's technician and the shield expert's way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "scenarios/scenario_55_ravidavuRedodi/plot4_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using Step = RavidavuRedodi::Step;

const Step kLineStarts[] = {&RavidavuRedodi::stationShieldDelay, &RavidavuRedodi::repairBountyDelay,
                            &RavidavuRedodi::insertAgentDelay};

// The line's place among the three; 3 for another step.
std::size_t lineIndex(Step step) {
  return static_cast<std::size_t>(std::ranges::find(kLineStarts, step) - std::begin(kLineStarts));
}

bool isLineStart(Step step) { return lineIndex(step) < 3; }

TEST(RavidavuPlot4Lines, TheAmbushComesAfterItsPauseAndItsLossStartsALine) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  s.dangerValue = 1;
  s.plot4 = &RavidavuRedodi::delayef4v2;
  s.plot4delay = 100;
  s.delayef4v2(100);
  EXPECT_TRUE(s.ef4v2.empty());
  s.delayef4v2(0.1);
  ASSERT_FALSE(s.ef4v2.empty());
  for (const Entity raider : s.ef4v2) {
    EXPECT_EQ(orderTarget(raider), ship);
    EXPECT_EQ(raider.getFaction(), s.targetEnemyStation.getFaction());
  }
  EXPECT_EQ(s.plot4, &RavidavuRedodi::destroyef4v2);
  for (std::size_t i = 1; i < s.ef4v2.size(); ++i) s.ef4v2[i].destroy();
  s.plot4reminder = "old";
  s.destroyef4v2(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::destroyef4v2);
  s.ef4v2.front().destroy();
  s.destroyef4v2(0.1);
  EXPECT_TRUE(isLineStart(s.plot4));
  EXPECT_GE(s.plot4delayTimer, 40);
  EXPECT_LE(s.plot4delayTimer, 120);
  EXPECT_FALSE(s.plot4reminder);
  EXPECT_EQ(s.plot4choices.size(), 2U);
}

std::vector<std::size_t> lineOrder(std::uint64_t seed) {
  RavidavuGame game({}, seed);
  RavidavuRedodi& s = game.scenario();
  std::vector<std::size_t> order;
  for (int i = 0; i < 3; ++i) {
    s.choooseNextPlot4line();
    order.push_back(lineIndex(s.plot4));
  }
  s.choooseNextPlot4line();
  EXPECT_EQ(s.plot4, nullptr) << "after the third line plot 4 is over";
  return order;
}

TEST(RavidavuPlot4Lines, TheThreeLinesRunOnceEachInASeededOrder) {
  std::set<std::vector<std::size_t>> orders;
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
    const std::vector<std::size_t> order = lineOrder(seed);
    EXPECT_EQ(std::set<std::size_t>(order.begin(), order.end()), (std::set<std::size_t>{0, 1, 2})) << seed;
    EXPECT_EQ(lineOrder(seed), order) << "the same seed, the same order";
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1U) << "the order is drawn";
}

// The agent line up to the step given, the insertion station moved to a round spot.
struct AgentLine {
  AgentLine() : s(game.scenario()) {
    s.plot1 = nullptr;  // the opening's fleets stay out of the slot
    first = dockedAt(game, s.homeStation);
    second = dockedAt(game, s.homeStation);
    s.plot4 = &RavidavuRedodi::getAgentStraight;
    s.getAgentStraight(0.1);
    station = s.insertEnemyStation;
    station.setPosition(kPlot4X, kPlot4Y);
  }
  void at(double dist) { first.setPosition(kPlot4X + dist, kPlot4Y); }
  RavidavuGame game;
  RavidavuRedodi& s;
  Entity first;
  Entity second;
  Entity station;
};

TEST(RavidavuPlot4Lines, TheFirstDockedShipTakesTheAgentToTheFirstEnemyStation) {
  AgentLine line;
  EXPECT_TRUE(RavidavuRedodi::fieldsOf(line.first).straight);
  EXPECT_FALSE(RavidavuRedodi::fieldsOf(line.second).straight);
  const auto first_valid = std::ranges::find_if(line.s.enemyStationList, [](Entity e) { return e.isValid(); });
  EXPECT_EQ(line.station, *first_valid);
  EXPECT_EQ(line.s.plot4, &RavidavuRedodi::scanEnemyStation);
  EXPECT_TRUE(RavidavuGame::lastLogEntry(line.first).starts_with("[Paul Straight] I have studied enemy station " +
                                                                 line.station.getCallSign()));
}

TEST(RavidavuPlot4Lines, TheScanAndTheBoardingCompleteAtTheirReachExactly) {
  struct Case {
    Step step;
    double reach;
    Step next;
  };
  for (const Case& c : {Case{&RavidavuRedodi::scanEnemyStation, 20000, &RavidavuRedodi::insertRunDelay},
                        Case{&RavidavuRedodi::insertRun, 2500, &RavidavuRedodi::resultDelay}}) {
    AgentLine line;
    line.s.plot4 = c.step;
    line.second.setPosition(kPlot4X + 10, kPlot4Y);  // only the agent's ship counts
    line.at(c.reach + 0.5);
    (line.s.*c.step)(0.1);
    EXPECT_EQ(line.s.plot4, c.step) << c.reach;
    line.at(c.reach);
    (line.s.*c.step)(0.1);
    EXPECT_EQ(line.s.plot4, c.next) << c.reach;
  }
}

TEST(RavidavuPlot4Lines, TheReportListsTheEnemyStationsLeftInListOrder) {
  AgentLine line;
  RavidavuRedodi& s = line.s;
  ASSERT_GE(s.enemyStationList.size(), 3U);
  Entity lost;
  for (const Entity e : s.enemyStationList) {
    if (e.isValid() && e != line.station && e != s.targetEnemyStation) lost = e;
  }
  ASSERT_TRUE(lost.isValid());
  lost.destroy();
  std::string expected = "[Paul Straight] I discovered the location of the enemy bases in the area:";
  for (const Entity e : s.enemyStationList) {
    if (e.isValid()) expected += "\n" + e.getCallSign() + " in " + e.getSectorName();
  }
  line.at(1000);  // the report goes to the ship nearest the station
  s.plot4 = &RavidavuRedodi::resultDelay;
  s.resultDelayTimer = 0;
  s.resultDelay(0.1);
  EXPECT_EQ(RavidavuGame::lastLogEntry(line.first), expected);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::resultDelay2);
}

TEST(RavidavuPlot4Lines, LosingTheInsertionStationEndsTheAgentLine) {
  struct Case {
    Step step;
    std::string_view note;  // the agent's log, or the Science console's message
    bool console;
  };
  for (const Case& c : {Case{&RavidavuRedodi::scanEnemyStation, "[Paul Straight] It's too bad the station was destroyed", false},
                        Case{&RavidavuRedodi::insertRun, "[Paul Straight] It's too bad the station was destroyed", false},
                        Case{&RavidavuRedodi::resultDelay2, "Lifesign telemetry from Paul Straight's equipment has ceased", true}}) {
    AgentLine line;
    line.game.seat(line.first, {"Science"});
    line.s.plot4 = c.step;
    line.s.plot4choices = {&RavidavuRedodi::repairBountyDelay};
    line.station.destroy();
    (line.s.*c.step)(0.1);
    if (c.console) {
      const ConsoleWidget* note = widget(line.first, "fatalMsg");
      ASSERT_NE(note, nullptr);
      EXPECT_EQ(note->caption, c.note);
    } else {
      EXPECT_EQ(RavidavuGame::lastLogEntry(line.first), c.note);
    }
    EXPECT_EQ(line.s.plot4, &RavidavuRedodi::repairBountyDelay);
  }
}

// HMS Bounty out, a player ship `dist` from it.
struct BountyLine {
  BountyLine() : s(game.scenario()) {
    s.plot1 = nullptr;
    ship = shipAt(game, "Atlantis", 400000, 400000);
    s.plot4 = &RavidavuRedodi::repairBountyDelay;
    s.plot4delayTimer = 0;
    s.repairBountyDelay(0.1);
    bounty = s.hmsBounty;
    bounty.setPosition(kPlot4X, kPlot4Y);
  }
  RavidavuGame game;
  RavidavuRedodi& s;
  Entity ship;
  Entity bounty;
};

TEST(RavidavuPlot4Lines, HmsBountyNeedsAShipStrictlyCloserThanItsReach) {
  BountyLine line;
  EXPECT_EQ(line.bounty.getCallSign(), "HMS Bounty");
  EXPECT_EQ(line.bounty.getFaction(), "Diver Uvud");
  EXPECT_EQ(line.s.plot4, &RavidavuRedodi::repairBounty);
  line.game.seat(line.ship, {"Engineering"});
  line.ship.setPosition(kPlot4X + 2500, kPlot4Y);
  line.s.repairBounty(0.1);
  EXPECT_EQ(line.s.plot4, &RavidavuRedodi::repairBounty);
  EXPECT_EQ(widget(line.ship, "transportRepairTechnicianButton"), nullptr);
  line.ship.setPosition(kPlot4X + 2499.5, kPlot4Y);
  line.s.repairBounty(0.1);
  EXPECT_EQ(line.s.plot4, nullptr);
  EXPECT_NE(widget(line.ship, "transportRepairTechnicianButton"), nullptr);
  EXPECT_EQ(widget(line.ship, "transportRepairTechnicianButtonPlus"), nullptr) << "Engineering+ is not staffed";
  EXPECT_TRUE(line.s.plot4reminder);
}

TEST(RavidavuPlot4Lines, TheTechnicianRepairsWarpAndImpulseOnly) {
  BountyLine line;
  line.game.seat(line.ship, {"Engineering", "Engineering+"});
  line.ship.setPosition(kPlot4X + 1000, kPlot4Y);
  line.s.plot4choices = {&RavidavuRedodi::insertAgentDelay};
  line.s.repairBounty(0.1);
  const double jump = line.bounty.getSystemHealth("jumpdrive");
  ASSERT_TRUE(line.game.session.pressButton(line.ship, "transportRepairTechnicianButtonPlus"));
  EXPECT_DOUBLE_EQ(line.bounty.getSystemHealth("warp"), 1);
  EXPECT_DOUBLE_EQ(line.bounty.getSystemHealth("impulse"), 1);
  EXPECT_DOUBLE_EQ(line.bounty.getSystemHealth("jumpdrive"), jump);
  EXPECT_EQ(widget(line.ship, "transportRepairTechnicianButton"), nullptr);
  EXPECT_EQ(widget(line.ship, "transportRepairTechnicianButtonPlus"), nullptr);
  EXPECT_EQ(RavidavuGame::lastLogEntry(line.ship), "[HMS Bounty] Our engines have been repaired. We stand ready to assist");
  EXPECT_EQ(line.s.plot4, &RavidavuRedodi::insertAgentDelay);
  line.s.transportRepairTechnician();
  EXPECT_EQ(RavidavuGame::logEntriesReading(line.ship, "[HMS Bounty] Our engines have been repaired. We stand ready to assist"),
            1)
      << "one technician, once";
}

TEST(RavidavuPlot4Lines, LosingHmsBountyEndsPlotFour) {
  BountyLine line;
  line.ship.setPosition(kPlot4X + 9000, kPlot4Y);
  line.s.repairBounty(0.1);
  line.bounty.destroy();
  line.s.repairBounty(0.1);
  EXPECT_EQ(RavidavuGame::lastLogEntry(line.ship), "HMS Bounty has been destroyed");
  EXPECT_EQ(line.s.plot4, nullptr);
  EXPECT_FALSE(line.s.plot4reminder);
  EXPECT_FALSE(line.s.plot4choices.empty()) << "the lines left never run";
}

TEST(RavidavuPlot4Lines, TheExpertDoublesTheShieldsOfOneThreeOrFourSegments) {
  struct Case {
    std::vector<double> maxima;
    std::vector<double> after;
  };
  for (const Case& c : {Case{{400}, {800}}, Case{{300, 200, 200}, {600, 600, 600}},
                        Case{{300, 200, 100, 100}, {600, 600, 600, 600}}, Case{{300, 200}, {300, 200}}}) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    s.homeStation.setShieldsMax(c.maxima);
    s.plot1 = nullptr;
    s.plot4choices.clear();
    const Entity bystander = dockedAt(game, s.homeStation);
    s.plot4 = &RavidavuRedodi::returnHomeForShields;
    s.returnHomeForShields(0.1);
    EXPECT_EQ(s.plot4, &RavidavuRedodi::returnHomeForShields) << "a ship without the expert changes nothing";
    const Entity carrier = dockedAt(game, s.homeStation);
    RavidavuRedodi::fieldsOf(carrier).shieldExpert = true;
    s.returnHomeForShields(0.1);
    std::vector<double> after;
    for (int i = 0; i < s.homeStation.getShieldCount(); ++i) after.push_back(s.homeStation.getShieldMax(i));
    EXPECT_EQ(after, c.after) << c.maxima.size();
    EXPECT_TRUE(s.homeStation.getOrCreate<ravidavu::StationFields>()->shieldUpgrade);
    EXPECT_EQ(s.plot4, nullptr) << "no line was left to run";
    EXPECT_EQ(RavidavuGame::logEntriesStartingWith(bystander, "[Maria Shrivner]"), 0);
  }
}

// The expert's line with her station among the independents and one freighter.
struct ExpertLine {
  ExpertLine() : s(game.scenario()) {
    s.plot1 = nullptr;
    expert_station = stationWithGoods(game, "Independent", {"gold"});
    useStations(game, s.homeStation, {}, {expert_station});
    freighter = s.CpuShip().setTemplate("Goods Freighter 1").setFaction("Independent");
    freighter.setPosition(kPlot4X, kPlot4Y + 50000).orderIdle();
    s.transportList = {freighter};
    s.plot4 = &RavidavuRedodi::stationShieldDelay;
    s.plot4delayTimer = 0;
    s.stationShieldDelay(0.1);
  }
  RavidavuGame game;
  RavidavuRedodi& s;
  Entity expert_station;
  Entity freighter;
};

TEST(RavidavuPlot4Lines, TheExpertIsMetAtHerFreighterAndWantsAGiftTakenToHerStation) {
  ExpertLine line;
  RavidavuRedodi& s = line.s;
  EXPECT_EQ(s.shieldExpertStation, line.expert_station);
  const Entity ship = dockedAt(line.game, line.expert_station);
  s.visitShieldExpertStation(0.1);
  EXPECT_EQ(s.shieldExpertTransport, line.freighter);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::meetShieldExportTransportHeartbroken);
  EXPECT_EQ(s.plot4reminder, "Meet transport " + line.freighter.getCallSign() + " last reported in " +
                                 line.freighter.getSectorName() + " to find Maria Shrivner");
  line.game.session.undock(ship);
  const Vec2 at = *line.freighter.getPosition();
  ship.setPosition(at.x + 500, at.y);
  s.meetShieldExportTransportHeartbroken(0.1);
  EXPECT_FALSE(RavidavuRedodi::fieldsOf(ship).shieldExpert);
  ship.setPosition(at.x + 499.5, at.y);
  s.meetShieldExportTransportHeartbroken(0.1);
  EXPECT_TRUE(RavidavuRedodi::fieldsOf(ship).shieldExpert);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::giftForBeau);
  // Another ship hands the gift over; the line goes on once the expert's ship docks there.
  const Entity giver = dockedAt(line.game, line.expert_station);
  line.game.talk(giver, line.expert_station, {"Offer gift on behalf of Maria Shrivner"});
  EXPECT_EQ(line.game.page(giver), "I know this couple (or former couple). Only gold, platinum, dilithium, tritanium or "
                                   "cobolt will work as a gift");
  EXPECT_FALSE(s.beauGift);
  load(giver, "platinum");
  line.game.talk(giver, line.expert_station, {"Offer gift on behalf of Maria Shrivner"});
  EXPECT_EQ(line.game.page(giver), "Thanks. He's impressed with the gift to such a degree that he's speechless");
  EXPECT_TRUE(s.beauGift);
  EXPECT_EQ(aboard(giver, "platinum"), 0);
  s.giftForBeau(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::giftForBeau);
  EXPECT_TRUE(line.game.session.dockAt(ship, line.expert_station));
  s.giftForBeau(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::returnHomeForShields);
  line.game.talk(giver, line.expert_station);
  EXPECT_FALSE(line.game.offers(giver, "Offer gift on behalf of Maria Shrivner")) << "only during the gift step";
}

TEST(RavidavuPlot4Lines, TheGiftIsOneKindDrawnEvenlyAmongThoseAboard) {
  std::set<std::string> given;
  for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
    RavidavuGame game({}, seed);
    RavidavuRedodi& s = game.scenario();
    s.plot1 = nullptr;
    s.shieldExpertStation = stationWithGoods(game, "Independent", {});
    const Entity giver = dockedAt(game, s.shieldExpertStation);
    s.plot4 = &RavidavuRedodi::giftForBeau;
    load(giver, "gold", 3);
    load(giver, "cobalt", 1);
    game.talk(giver, s.shieldExpertStation, {"Offer gift on behalf of Maria Shrivner"});
    EXPECT_EQ(aboard(giver, "gold") + aboard(giver, "cobalt"), 3);
    given.insert(aboard(giver, "gold") == 2 ? "gold" : "cobalt");
  }
  EXPECT_EQ(given, (std::set<std::string>{"gold", "cobalt"}));
}

TEST(RavidavuPlot4Lines, HerStationLostBeforeAnyoneDockedSendsTheCrewToTheFreighter) {
  ExpertLine line;
  RavidavuRedodi& s = line.s;
  const Entity ship = shipAt(line.game, "Atlantis", 400000, 400000);
  const std::string name = line.expert_station.getCallSign();
  line.expert_station.destroy();
  s.visitShieldExpertStation(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::meetShieldExportTransport);
  EXPECT_TRUE(RavidavuGame::lastLogEntry(ship).starts_with("We received word that station " + name));
  const Vec2 at = *line.freighter.getPosition();
  ship.setPosition(at.x, at.y + 100);
  s.meetShieldExportTransport(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::returnHomeForShields);
  EXPECT_EQ(RavidavuGame::lastLogEntry(ship), "[Maria Shrivner] It was tragic that " + name + " was destroyed. Bring me to " +
                                                  s.homeStation.getCallSign() + " and I'll double " +
                                                  s.homeStation.getCallSign() + "'s shield effectiveness");
}

TEST(RavidavuPlot4Lines, HerStationAndFreighterLostEndTheLine) {
  ExpertLine line;
  RavidavuRedodi& s = line.s;
  const Entity ship = shipAt(line.game, "Atlantis", 400000, 400000);
  const std::string name = line.expert_station.getCallSign();
  s.visitShieldExpertStation(0.1);
  line.expert_station.destroy();
  line.freighter.destroy();
  s.plot4choices = {&RavidavuRedodi::insertAgentDelay};
  s.visitShieldExpertStation(0.1);
  EXPECT_EQ(RavidavuGame::lastLogEntry(ship),
            "Station " + name + " has been destroyed leaving no hints for shield upgrade followup");
  EXPECT_EQ(s.plot4, &RavidavuRedodi::insertAgentDelay);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
