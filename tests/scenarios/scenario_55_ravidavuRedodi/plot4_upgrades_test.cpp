// Plot 4's first half: the pursuit fleet's loss, the home station's request and the three upgrade
// lines choosing their stations.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/scenario_55_ravidavuRedodi/plot4_game.h"

namespace tarnholm::ravidavu_test {
namespace {

using Step = RavidavuRedodi::Step;

TEST(RavidavuPlot4, ThePursuitFleetsLossOpensTheRequestAndPays) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  ship.setReputationPoints(0);
  const Entity a = s.CpuShip().setTemplate("Adder MK5").setFaction("Dizede");
  const Entity b = s.CpuShip().setTemplate("Adder MK5").setFaction("Dizede");
  s.ef4 = RavidavuRedodi::Fleet{a, b};
  s.plot4 = &RavidavuRedodi::destroyef4;
  a.destroy();
  s.destroyef4(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::destroyef4);
  EXPECT_FALSE(s.homeDelivery);
  b.destroy();
  s.destroyef4(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::randomDelivery);
  EXPECT_TRUE(s.homeDelivery);
  EXPECT_EQ(s.randomDeliveryTimer, 45);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 20);
  EXPECT_EQ(s.plot4name, "destroyef4");
}

TEST(RavidavuPlot4, InTheGameTheRequestFollowsThePursuitFleetsLoss) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const Entity ship = shipAt(game, "Atlantis", 400000, 400000);
  ASSERT_TRUE(game.session.runWhile([&] { return !s.ef4; }, 60));
  EXPECT_EQ(s.plot4, &RavidavuRedodi::destroyef4);
  for (const Entity pursuer : *s.ef4) pursuer.destroy();
  game.session.step();
  ASSERT_EQ(s.plot4, &RavidavuRedodi::randomDelivery);
  const std::string request = "[" + s.homeStation.getCallSign() + "] We are running low on goods of type ";
  game.session.run(44);
  EXPECT_EQ(RavidavuGame::logEntriesStartingWith(ship, request), 0);
  game.session.run(2);
  ASSERT_TRUE(s.randomDeliverGood);
  EXPECT_EQ(RavidavuGame::logEntriesStartingWith(ship, request), 1);
  EXPECT_TRUE(s.randomDeliveryMsg);
}

TEST(RavidavuPlot4, TheRequestComes45SecondsLaterNamingAGoodTheHomeStationLacks) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const Entity home = stationWithGoods(game, "Diver Uvud", {"food", "optic"});
  // Only the sixth station has a good to ask for; the fifth's gold lies before the draws' range.
  const Entity source = stationWithGoods(game, "Diver Uvud", {"food", "luxury", "optic", "tritanium"});
  useStations(game, home, {source}, {});
  const Entity ship = shipAt(game, "Atlantis", home.getPosition()->x, home.getPosition()->y + 3000);
  s.randomDeliveryTimer = 45;
  s.randomDelivery(45);
  EXPECT_FALSE(s.randomDeliverGood);
  EXPECT_FALSE(s.plot4reminder);
  s.randomDelivery(0.1);
  ASSERT_EQ(s.randomDeliverGood, "tritanium");
  EXPECT_EQ(s.randomDeliverStation, source);
  const std::string where = source.getCallSign() + " in " + source.getSectorName();
  EXPECT_EQ(s.plot4reminder, "Bring tritanium to " + home.getCallSign() + ". Possible source: " + where);
  EXPECT_EQ(RavidavuGame::lastLogEntry(ship), "[" + home.getCallSign() +
                                                   "] We are running low on goods of type tritanium. Can you help? " +
                                                   where + " should have some");
  EXPECT_EQ(s.plot4, nullptr) << "the test put nothing in the slot; the step stays until the delivery";
  s.randomDelivery(0.1);
  EXPECT_EQ(RavidavuGame::logEntriesStartingWith(ship, "[" + home.getCallSign() + "] We are running low"), 1);
}

TEST(RavidavuPlot4, WithNoGoodToAskForTheUpgradesAreSkipped) {
  struct Case {
    std::initializer_list<std::string_view> home_goods;
    bool draws;
  };
  for (const Case& c : {Case{{}, false}, Case{{"food", "optic", "tritanium"}, true}}) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    const Entity home = stationWithGoods(game, "Diver Uvud", c.home_goods);
    useStations(game, home, {stationWithGoods(game, "Diver Uvud", {"food", "optic", "tritanium"})}, {});
    s.plot4reminder = "left over";
    s.randomDeliveryTimer = 0;
    s.randomDelivery(0.1);
    EXPECT_EQ(s.plot4, &RavidavuRedodi::delayef4v2);
    EXPECT_EQ(s.plot4delay, 100);
    EXPECT_FALSE(s.plot4reminder);
    EXPECT_FALSE(s.randomDeliverGood);
    EXPECT_EQ(game.session.logged("Plot 4: no station for the home station's request among 51 draws; the line goes on "
                                  "without it"),
              c.draws);
  }
}

struct LineCase {
  Step start;
  Step pick;
  std::string_view start_name;
  std::string_view pick_name;
  std::string_view reminder;  // "" for the rotation's, which names the home station
  Step after;
};

const LineCase kLines[] = {
    {&RavidavuRedodi::rotateUpgradeStart, &RavidavuRedodi::pickRotateGood, "rotateUpgradeStart", "pickRotateGood", "",
     &RavidavuRedodi::delayef4v2},
    {&RavidavuRedodi::beamTimeUpgradeStart, &RavidavuRedodi::pickBeamTimeGood, "beamTimeUpgradeStart",
     "pickBeamTimeGood", "Get beam cycle time upgrade", &RavidavuRedodi::cleanUpBeamTimers},
    {&RavidavuRedodi::hullUpgradeStart, &RavidavuRedodi::pickHullGood, "hullUpgradeStart", "pickHullGood",
     "Get hull upgrade", &RavidavuRedodi::cleanUpHullers},
};

struct LineState {
  Entity base;
  std::string good;
  Entity good_base;
  int reveal;
  bool available;
};

LineState stateOf(const RavidavuRedodi& s, Step start) {
  if (start == &RavidavuRedodi::rotateUpgradeStart) {
    return {s.rotateBase, s.rotateGood, s.rotateGoodBase, s.rotateReveal, s.rotateUpgradeAvailable};
  }
  if (start == &RavidavuRedodi::beamTimeUpgradeStart) {
    return {s.beamTimeBase, s.beamTimeGood, s.beamTimeGoodBase, s.beamTimeReveal, s.beamTimeUpgradeAvailable};
  }
  return {s.hullBase, s.hullGood, s.hullGoodBase, s.hullReveal, s.hullUpgradeAvailable};
}

TEST(RavidavuPlot4, EachUpgradeLineChoosesItsBaseThenAGoodTheBaseLacksAndItsSource) {
  for (const LineCase& line : kLines) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    const Entity home = stationWithGoods(game, "Diver Uvud", {"food"});
    // A Diver Uvud station's good never serves: the upgrade draws start at the independents.
    const Entity optic = stationWithGoods(game, "Independent", {"food", "optic"});
    const Entity cobalt = stationWithGoods(game, "Independent", {"medicine", "cobalt"});
    useStations(game, home, {stationWithGoods(game, "Diver Uvud", {"gold"})}, {optic, cobalt});
    s.plot4 = line.start;
    (s.*line.start)(0.1);
    EXPECT_EQ(s.plot4name, line.start_name);
    EXPECT_TRUE(s.infoPromised);
    EXPECT_EQ(s.plot4reminder, line.reminder.empty() ? "Upgrade " + home.getCallSign() + " to rotate"
                                                     : std::string(line.reminder));
    EXPECT_EQ(s.plot4, line.pick) << line.start_name;
    LineState state = stateOf(s, line.start);
    ASSERT_TRUE(state.base == optic || state.base == cobalt) << line.start_name;
    EXPECT_FALSE(state.available);
    (s.*line.pick)(0.1);
    EXPECT_EQ(s.plot4name, line.pick_name);
    state = stateOf(s, line.start);
    const Entity other = state.base == optic ? cobalt : optic;
    EXPECT_EQ(state.good_base, other) << line.start_name;
    EXPECT_EQ(state.good, other == optic ? "optic" : "cobalt") << line.start_name;
    EXPECT_EQ(state.reveal, 0);
    EXPECT_TRUE(state.available);
    EXPECT_EQ(s.plot4, line.after) << line.start_name;
    if (line.after == &RavidavuRedodi::delayef4v2) {
      EXPECT_EQ(s.plot4delay, 100);
    }
  }
}

TEST(RavidavuPlot4, OnlyTheRotationBaseMayHaveNoGoodBesideTheTradeGoods) {
  for (const LineCase& line : kLines) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    const Entity home = stationWithGoods(game, "Diver Uvud", {"food"});
    const Entity luxury = stationWithGoods(game, "Independent", {"food", "medicine", "luxury"});
    useStations(game, home, {}, {luxury});
    (s.*line.start)(0.1);
    const bool rotation = line.start == &RavidavuRedodi::rotateUpgradeStart;
    EXPECT_EQ(stateOf(s, line.start).base, rotation ? luxury : Entity()) << line.start_name;
    if (rotation) {
      // Its good then has no source: the line gives up and plot 4 goes on to the ambush.
      (s.*line.pick)(0.1);
      EXPECT_FALSE(s.rotateUpgradeAvailable);
      EXPECT_TRUE(game.session.logged("Plot 4: no station for the rotation upgrade's good among 51 draws; the line "
                                      "goes on without it"));
    }
    EXPECT_EQ(s.plot4, &RavidavuRedodi::delayef4v2) << line.start_name;
    EXPECT_EQ(s.plot4delay, 100);
    EXPECT_FALSE(s.plot4reminder);
  }
}

TEST(RavidavuPlot4, AStartStepPutBackAfterItsBaseStaysInTheSlot) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  const Entity home = stationWithGoods(game, "Diver Uvud", {"food"});
  useStations(game, home, {},
              {stationWithGoods(game, "Independent", {"optic"}), stationWithGoods(game, "Independent", {"cobalt"})});
  s.rotateUpgradeStart(0.1);
  s.pickRotateGood(0.1);
  s.homeStationRotationEnabled = true;
  s.plot4 = &RavidavuRedodi::rotateUpgradeStart;
  const Entity base = s.rotateBase;
  s.rotateUpgradeStart(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::rotateUpgradeStart);
  EXPECT_FALSE(s.rotateUpgradeAvailable);
  EXPECT_FALSE(s.homeStationRotationEnabled);
  EXPECT_EQ(s.rotateBase, base);
}

TEST(RavidavuPlot4, AShipUpgradeLineEndsOnceEveryShipHasTheUpgrade) {
  struct Case {
    Step step;
    bool ravidavu::PlayerFields::*upgraded;
  };
  for (const Case& c : {Case{&RavidavuRedodi::cleanUpBeamTimers, &ravidavu::PlayerFields::beamTimeUpgrade},
                        Case{&RavidavuRedodi::cleanUpHullers, &ravidavu::PlayerFields::hullUpgrade}}) {
    RavidavuGame game;
    RavidavuRedodi& s = game.scenario();
    const Entity first = shipAt(game, "Atlantis", 400000, 400000);
    const Entity second = shipAt(game, "Atlantis", 400000, 410000);
    first.setReputationPoints(0);
    s.plot4 = c.step;
    s.plot4reminder = "Get it";
    RavidavuRedodi::fieldsOf(first).*c.upgraded = true;
    (s.*c.step)(0.1);
    EXPECT_EQ(s.plot4, c.step);
    EXPECT_EQ(s.plot4reminder, "Get it");
    RavidavuRedodi::fieldsOf(second).*c.upgraded = true;
    (s.*c.step)(0.1);
    EXPECT_EQ(s.plot4, &RavidavuRedodi::delayef4v2);
    EXPECT_EQ(s.plot4delay, 100);
    EXPECT_FALSE(s.plot4reminder);
    EXPECT_DOUBLE_EQ(first.getReputationPoints().value_or(0), 20);
  }
}

TEST(RavidavuPlot4, AShipUpgradeLineWithoutShipsEndsAtOnceUnpaid) {
  RavidavuGame game;
  RavidavuRedodi& s = game.scenario();
  ASSERT_TRUE(s.getActivePlayerShips().empty());
  s.plot4 = &RavidavuRedodi::cleanUpHullers;
  s.cleanUpHullers(0.1);
  EXPECT_EQ(s.plot4, &RavidavuRedodi::delayef4v2);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
