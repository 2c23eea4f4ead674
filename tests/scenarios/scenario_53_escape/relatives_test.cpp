// The relatives' repairs: the beam repair starts the naming of six more, the network fix turns the
// ship Diver Uvud and docking at a Diver Uvud station wins.
#include <gtest/gtest.h>

#include <set>

#include "scenarios/scenario_53_escape/escape_game.h"

namespace tarnholm::escape_test {
namespace {

// The Plunder with its beam repairer named, docked there and talking to him.
void repairBeam(EscapeGame& game) {
  Escape& s = game.scenario();
  transferToPlunder(game);
  ASSERT_TRUE(game.session.runWhile([&] { return !s.beamFixStation.isValid(); }, 240));
  ASSERT_TRUE(dockAt(game, s.playerRepulse, s.beamFixStation));
  game.talk(s.playerRepulse, s.beamFixStation, {"Talk to Kent's brother", "Can you help us with beam weapon repair?"});
}

TEST(EscapeRelatives, SixLinesThirtySecondsApartAfterTheBeamRepair) {
  EscapeGame game;
  Escape& s = game.scenario();
  repairBeam(game);
  EXPECT_EQ(s.plot1, &Escape::fixFlood);
  const Entity plunder = s.playerRepulse;
  game.host().players().seatCrew(plunder, "Relay");
  EXPECT_TRUE(Escape::crewOf(plunder).beamFix);
  const double repaired = game.session.time();
  EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax("beamweapons"), 0.8) << "the cap rises only with the thanks";
  ASSERT_TRUE(game.choose(plunder, {"Thanks"}));
  EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax("beamweapons"), 1);
  std::vector<double> times;
  std::size_t lines = 0;
  while (game.session.time() < repaired + 215) {
    game.session.step();
    std::size_t now = 0;
    for (const std::string& entry : GameSession::shipLog(plunder)) {
      if (entry.find("(repair crew member)] ") != std::string::npos && !entry.starts_with("[Kent")) ++now;
    }
    if (now > lines) times.push_back(game.session.time() - repaired);
    lines = now;
  }
  ASSERT_EQ(times.size(), 6U);
  for (std::size_t n = 0; n < 6; ++n) EXPECT_NEAR(times[n], 60 + 30 * static_cast<double>(n), 0.2) << n;
  std::set<Entity> stations{s.beamFixStation};
  for (const Entity& station : s.relativeStation) stations.insert(station);
  EXPECT_EQ(stations.size(), 7U) << "all seven stations differ";
  EXPECT_NE(widget(plunder, "crewFixButtonMsg"), nullptr) << "Relay is staffed";
  EXPECT_EQ(widget(plunder, "crewFixButtonMsgOp"), nullptr) << "Operations is not";
  EXPECT_EQ(s.plot1, &Escape::cumulativeHarassment);
  ASSERT_TRUE(game.session.pressButton(plunder, "crewFixButtonMsg"));
  EXPECT_TRUE(game.lastLogEntry(plunder).starts_with(" Missiles:" + s.relativeStation[0].getCallSign()))
      << game.lastLogEntry(plunder);
}

// The relatives' terms by Murphy: who asks for a good.
TEST(EscapeRelatives, GoodsWantedByMurphy) {
  struct Case {
    std::string_view murphy;
    bool impulse_needs_good;
    bool jump_needs_good;
  };
  for (const Case& c : {Case{"Easy", false, false}, Case{"Normal", false, true}, Case{"Hard", true, true}}) {
    EscapeGame game({{"Murphy", std::string(c.murphy)}});
    Escape& s = game.scenario();
    transferToPlunder(game);
    s.stationOf(escape::Relative::impulse) = s.stationList[0];
    s.stationOf(escape::Relative::jump) = s.stationList[1];
    const Entity plunder = s.playerRepulse;
    ASSERT_TRUE(dockAt(game, plunder, s.stationList[0]));
    const std::string impulse =
        game.talk(plunder, s.stationList[0], {"Talk to Johnny", "Can you get our impulse drive working better?"});
    EXPECT_EQ(impulse.starts_with("Piece of cake, but I'll need "), c.impulse_needs_good) << c.murphy << impulse;
    EXPECT_EQ(Escape::crewOf(plunder).impulseFix, !c.impulse_needs_good) << c.murphy;
    ASSERT_TRUE(dockAt(game, plunder, s.stationList[1]));
    const std::string jump = game.talk(plunder, s.stationList[1], {"Talk to Nancy's brother", "Our jump drive needs some tuning"});
    EXPECT_EQ(jump.find("But I'll need some ") != std::string::npos, c.jump_needs_good) << c.murphy << jump;
    EXPECT_EQ(Escape::crewOf(plunder).jumpFix, !c.jump_needs_good) << c.murphy;
    if (!c.jump_needs_good) continue;
    // With the good aboard the repair goes through and takes one.
    const std::string good = *s.stationList[1].get<escape::StationFields>()->jump_good;
    EXPECT_NE(good, "food");
    EXPECT_NE(good, "medicine");
    escape::CrewShipFields& crew = Escape::crewOf(plunder);
    crew.goods[good] = 1;
    crew.cargo = 11;
    game.talk(plunder, s.stationList[1], {"Talk to Nancy's brother", "Our jump drive needs some tuning"});
    EXPECT_TRUE(crew.jumpFix);
    EXPECT_EQ(crew.goods[good], 0);
    EXPECT_EQ(crew.cargo, 12);
    EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax("jumpdrive"), 1);
  }
}

TEST(EscapeRelatives, TheShieldRepairerFixesOneFreeAndAsksForTheOther) {
  EscapeGame game({{"Murphy", "Easy"}});
  Escape& s = game.scenario();
  transferToPlunder(game);
  const Entity station = s.stationList[2];
  s.stationOf(escape::Relative::shield) = station;
  const Entity plunder = s.playerRepulse;
  ASSERT_TRUE(dockAt(game, plunder, station));
  const double before = plunder.getReputationPoints().value_or(0);
  const std::string asked = game.talk(
      plunder, station, {"Talk to Amir's sister", "Can you help us with our shields?", "Repair front shield", "Thanks"});
  EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax("frontshield"), 1);
  EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax("rearshield"), 0.3);
  EXPECT_DOUBLE_EQ(plunder.getReputationPoints().value_or(0), before + 30);
  ASSERT_TRUE(s.shieldGood);
  EXPECT_EQ(asked, "Certainly. Bring back " + *s.shieldGood + " to get the rear shield fixed. You might find some at " +
                       s.shieldGoodBase.getCallSign() + ".");
  Escape::crewOf(plunder).goods[*s.shieldGood] = 1;
  const std::string done =
      game.talk(plunder, station, {"Talk to Amir's sister", "Yes, please take the " + *s.shieldGood + " and fix the shields"});
  EXPECT_EQ(done, "Rear shield fully functional.");
  EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax("rearshield"), 1);
  EXPECT_DOUBLE_EQ(plunder.getReputationPoints().value_or(0), before + 60) << "she rewards twice";
}

TEST(EscapeRelatives, TheNetworkFixTurnsTheShipAndDockingAtADiverUvudStationWins) {
  EscapeGame game;
  Escape& s = game.scenario();
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  const Entity station = s.stationList[3];
  s.stationOf(escape::Relative::longRange) = station;
  // Ships near by: one fully scanned, one simply scanned, one only seen.
  const std::vector<Entity> hulks(s.junkShips.begin() + 1, s.junkShips.begin() + 4);
  for (const Entity& hulk : hulks) placeBeside(hulk, station, 2000);
  hulks[0].setScanStateByFaction("Independent", "fullscan");
  hulks[1].setScanStateByFaction("Independent", "simplescan");
  hulks[2].setScanStateByFaction("Independent", "notscanned");
  ASSERT_TRUE(dockAt(game, plunder, station));
  game.talk(plunder, station,
            {"Talk to Zuzi's wife", "We need to connect to the Diver Uvud network",
             "I understand the consequences. Please proceed"});
  EXPECT_EQ(plunder.getFaction(), "Diver Uvud");
  EXPECT_TRUE(hulks[0].isFullyScannedBy(plunder));
  EXPECT_TRUE(hulks[1].isScannedBy(plunder));
  EXPECT_FALSE(hulks[1].isFullyScannedBy(plunder));
  EXPECT_FALSE(hulks[2].isScannedBy(plunder));
  ASSERT_EQ(s.friendlyStationList.size(), 8U);
  EXPECT_EQ(s.stationList.size(), 38U);
  EXPECT_EQ(s.gp, 55);
  for (const Entity& home : s.friendlyStationList) EXPECT_EQ(home.getFaction(), "Diver Uvud");
  EXPECT_EQ(s.plot4, &Escape::returnHome);
  game.session.undock(plunder);
  game.session.run(1);
  EXPECT_FALSE(game.session.winner()) << "docked at an independent station";
  ASSERT_TRUE(dockAt(game, plunder, s.friendlyStationList.front()));
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game.session.messages().back(),
            "Congratulations! You escaped the Radadir clutches and returned all your gathered data on the Radadir to "
            "the Diver Uvud.");
}

}  // namespace
}  // namespace tarnholm::escape_test
