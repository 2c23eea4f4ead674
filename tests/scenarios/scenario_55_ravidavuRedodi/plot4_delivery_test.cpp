// The home station's random delivery: when the cargo is asked for, a late choice of line, and a
// hand-over after the station is gone.
#include <gtest/gtest.h>

#include <string_view>

#include "scenarios/scenario_55_ravidavuRedodi/plot4_game.h"

namespace tarnholm::ravidavu_test {
namespace {

// The home station waiting for optic, asked for once; the opening's fleets stay out of plot 4.
struct Request {
  Request() : s(game.scenario()) {
    s.plot1 = nullptr;
    s.homeDelivery = true;
    s.randomDeliverGood = "optic";
    s.randomDeliveryMsg = true;
    s.plot4 = &RavidavuRedodi::randomDelivery;
  }
  Entity carrier(int optic = 1) {
    const Entity ship = dockedAt(game, s.homeStation);
    load(ship, "optic", optic);
    return ship;
  }
  RavidavuGame game;
  RavidavuRedodi& s;
};

TEST(RavidavuPlot4Delivery, TheCargoIsAskedForOnlyWhileTheRequestStands) {
  struct Case {
    std::string_view what;
    void (*change)(RavidavuRedodi& s);
  };
  for (const Case& c : {Case{"as asked", [](RavidavuRedodi&) {}},
                        Case{"deliveries closed", [](RavidavuRedodi& s) { s.homeDelivery = false; }},
                        Case{"plot 4 moved on", [](RavidavuRedodi& s) { s.plot4 = &RavidavuRedodi::delayef4v2; }}}) {
    Request request;
    const Entity ship = request.carrier();
    c.change(request.s);
    request.game.talk(ship, request.s.homeStation);
    EXPECT_EQ(request.game.offers(ship, "Provide cargo"), c.what == "as asked") << c.what;
  }
  Request request;
  const Entity empty = request.carrier(0);
  request.game.talk(empty, request.s.homeStation);
  EXPECT_FALSE(request.game.offers(empty, "Provide cargo")) << "without the good";
}

// A choice made after another crew's line has moved on still starts its own line, as its page says.
TEST(RavidavuPlot4Delivery, ALaterChoiceStartsItsLineToo) {
  Request request;
  RavidavuRedodi& s = request.s;
  const Entity first = request.carrier();
  const Entity second = request.carrier();
  request.game.talk(first, s.homeStation, {"Provide cargo", "Give optic as requested"});
  request.game.talk(second, s.homeStation, {"Provide cargo", "Give optic as requested"});
  ASSERT_TRUE(request.game.choose(first, {"Upgrade hull damage capacity"}));
  s.hullUpgradeStart(0.1);
  ASSERT_NE(s.plot4, &RavidavuRedodi::hullUpgradeStart) << "the first line has moved on";
  ASSERT_TRUE(request.game.choose(second, {"Upgrade beam weapon cycle time"}));
  EXPECT_EQ(request.game.page(second), "Check back in a bit and I'll tell you all about it");
  EXPECT_EQ(s.plot4, &RavidavuRedodi::beamTimeUpgradeStart);
}

TEST(RavidavuPlot4Delivery, AHandOverChosenAfterTheStationIsGoneTakesNothing) {
  Request request;
  const Entity ship = request.carrier();
  ship.setReputationPoints(0);
  request.game.talk(ship, request.s.homeStation, {"Provide cargo"});
  request.s.homeStation.destroy();
  request.game.choose(ship, {"Give optic as requested"});
  EXPECT_EQ(aboard(ship, "optic"), 1);
  EXPECT_DOUBLE_EQ(ship.getReputationPoints().value_or(0), 0);
  EXPECT_EQ(request.s.plot4, &RavidavuRedodi::randomDelivery);
}

}  // namespace
}  // namespace tarnholm::ravidavu_test
