// The main line: the scan of the hulk, the hint, the transfer, the repair crew's return, the
// damage reports and the summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "scenarios/scenario_53_escape/escape_game.h"

namespace tarnholm::escape_test {
namespace {

TEST(EscapeMainPlot, OnlyAFullScanOfTheHulkBringsTheHint) {
  EscapeGame game;
  Escape& s = game.scenario();
  game.host().players().seatCrew(s.playerFighter, {"Engineering", "Engineering+"});
  s.junkRepulse.setScanStateByFaction("Diver Uvud", "simplescan");
  game.session.run(5);
  EXPECT_EQ(s.plot1, &Escape::scanRepulse) << "a simple scan is not enough";
  game.session.scan(s.playerFighter, s.junkRepulse);
  game.session.run(3.2);
  ASSERT_EQ(s.plot1, &Escape::hintRepulse);
  ASSERT_TRUE(s.hintRepulseTimer);
  EXPECT_GE(*s.hintRepulseTimer, 25);
  EXPECT_LE(*s.hintRepulseTimer, 60);
  game.session.runWhile([&] { return s.plot1 == &Escape::hintRepulse; }, 61);
  EXPECT_EQ(s.plot1, &Escape::hugRepulse);
  const std::string hint = "Reading through the scan data provided by science, you see that there could be a working "
                           "jump drive on " + s.junkRepulse.getCallSign();
  for (const std::string_view key : {"repulseHintMessage", "repulseHintMessageEPlus"}) {
    const ConsoleWidget* message = widget(s.playerFighter, key);
    ASSERT_NE(message, nullptr) << key;
    EXPECT_TRUE(message->caption.starts_with(hint)) << message->caption;
  }
}

TEST(EscapeMainPlot, TheHintComesThirtyToSixtySecondsAfterTheScan) {
  double shortest = 1e9;
  double longest = -1e9;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    EscapeGame game({}, seed);
    Escape& s = game.scenario();
    game.session.scan(s.playerFighter, s.junkRepulse);
    ASSERT_TRUE(game.session.runWhile([&] { return s.plot1 == &Escape::scanRepulse; }, 10)) << seed;
    ASSERT_EQ(s.plot1, &Escape::hintRepulse) << seed;
    const double wait = s.hintRepulseTimer.value_or(-1);
    EXPECT_GE(wait, 30) << seed;
    EXPECT_LE(wait, 60) << seed;
    shortest = std::min(shortest, wait);
    longest = std::max(longest, wait);
  }
  EXPECT_LT(shortest, 33);
  EXPECT_GT(longest, 57);
}

TEST(EscapeMainPlot, TransferButtonsComeWithin500) {
  EscapeGame game;
  Escape& s = game.scenario();
  s.plot1 = &Escape::hugRepulse;
  placeBeside(s.playerFighter, s.junkRepulse, 501);
  game.session.step();
  EXPECT_FALSE(game.session.pressButton(s.playerFighter, "repulseTransferButton")) << "no button beyond 500";
  placeBeside(s.playerFighter, s.junkRepulse, 499);
  game.session.step();
  EXPECT_EQ(s.plot1, nullptr);
  for (const std::string_view key : {"repulseTransferButtonEPlus", "repulseTransferButtonDmgCtl", "repulseTransferButton"}) {
    const ConsoleWidget* button = widget(s.playerFighter, key);
    ASSERT_NE(button, nullptr) << key;
    EXPECT_EQ(button->caption, "Transfer to Repulse");
  }
}

TEST(EscapeMainPlot, TheTransferMakesThePlunderWithTheCapsAndNoDefeat) {
  EscapeGame game;
  Escape& s = game.scenario();
  game.host().players().seatCrew(s.playerFighter, {"Helms", "Weapons"});
  Escape::crewOf(s.playerFighter).debris3 = true;
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  EXPECT_EQ(plunder.getCallSign(), "HMS Plunder");
  EXPECT_EQ(plunder.getFaction(), "Independent");
  EXPECT_EQ(s.player, plunder);
  EXPECT_FALSE(s.playerFighter.isValid());
  EXPECT_FALSE(s.junkRepulse.isValid());
  EXPECT_EQ(s.junkFighter.getCallSign(), "Scrag");
  EXPECT_TRUE(game.host().players().hasPlayerCrewAtPosition(plunder, "Weapons")) << "the crew moved";
  for (const escape::SystemHealth& system : escape::plunderSystemHealth()) {
    if (system.max) {
      EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax(system.name), *system.max) << system.name;
    }
  }
  EXPECT_DOUBLE_EQ(plunder.getSystemHealth("jumpdrive"), -0.2);
  EXPECT_DOUBLE_EQ(plunder.getHull(), 14);
  EXPECT_EQ(plunder.getRepairCrewCount(), 2);
  EXPECT_DOUBLE_EQ(plunder.getShieldLevel(0), plunder.getShieldMax(0) / 2) << "halved on Normal";
  EXPECT_TRUE(Escape::crewOf(plunder).debris3) << "the debris flags carry over";
  EXPECT_EQ(s.plotSuffocate, nullptr);
  game.session.run(1);
  EXPECT_FALSE(game.session.winner()) << "removing the Scrag loses nothing";
  EXPECT_EQ(game.lastLogEntry(plunder),
            "Welcome aboard the Repulse class ship, rechristened HMS Plunder, currently registered as Independent");
}

TEST(EscapeMainPlot, TheBrigHailsAgainEvery30SecondsWhileCommsAreBusy) {
  EscapeGame game;
  Escape& s = game.scenario();
  transferToPlunder(game);
  game.host().players().seatCrew(s.playerRepulse, "Weapons");
  game.talk(s.playerRepulse, s.stationList.front());  // comms stay open
  const std::string hail = "Need a repair crew? We used to be posted on that ship.";
  game.session.run(44.9);
  EXPECT_EQ(game.logEntriesStartingWith(s.playerRepulse, hail), 0);
  game.session.run(0.2);
  EXPECT_EQ(game.logEntriesStartingWith(s.playerRepulse, hail), 1);
  EXPECT_EQ(s.plot1, &Escape::augmentRepairCrew) << "the hail did not get through";
  game.session.closeComms(s.playerRepulse);
  game.session.run(29.8);
  EXPECT_EQ(game.logEntriesStartingWith(s.playerRepulse, hail), 1);
  game.session.run(0.2);
  EXPECT_EQ(game.logEntriesStartingWith(s.playerRepulse, hail), 2);
  EXPECT_EQ(s.plot1, &Escape::beamDamageReport);
  ASSERT_TRUE(game.session.pressButton(s.playerRepulse, "retrieveRepairCrewButton"));
  EXPECT_EQ(s.playerRepulse.getRepairCrewCount(), 8);
  EXPECT_EQ(widget(s.playerRepulse, "retrieveRepairCrewButton"), nullptr) << "pressed buttons go";
  EXPECT_FALSE(game.session.pressButton(s.playerRepulse, "retrieveRepairCrewButtonTac")) << "nobody sat at Tactical";
}

TEST(EscapeMainPlot, DamageReportsComeInOrderAndTheSummaryAtTheCaps) {
  EscapeGame game;
  Escape& s = game.scenario();
  Escape::crewOf(s.playerFighter).debris1 = true;
  transferToPlunder(game);
  const Entity plunder = s.playerRepulse;
  ASSERT_TRUE(game.session.runWhile([&] { return s.plot1 != &Escape::damageSummaryReport; }, 300));
  const std::vector<std::string> log = GameSession::shipLog(plunder);
  const std::vector<std::string_view> order = {
      "Repair crew reports that the port beam weapon emplacement",
      "Repair crew reports the jump drive not operational.",
      "Repair crew says the missle weapons systems are not repairable",
  };
  std::size_t at = 0;
  for (const std::string_view start : order) {
    while (at < log.size() && !log[at].starts_with(start)) ++at;
    EXPECT_LT(at, log.size()) << start;
  }
  EXPECT_EQ(game.logEntriesStartingWith(plunder, "Repair crew finished jump drive part fabrication."), 1)
      << "the first debris was aboard";
  EXPECT_DOUBLE_EQ(plunder.getSystemHealthMax("jumpdrive"), 0.5);
  // The summary waits for the repairs to reach the caps, within 0.1 in all.
  const std::string summary = "Repair crew reports they have repaired as much as they can.";
  for (const std::string_view system : {"reactor", "beamweapons", "maneuver", "missilesystem", "impulse",
                                        "jumpdrive", "frontshield", "rearshield"}) {
    plunder.setSystemHealth(system, plunder.getSystemHealthMax(system));
  }
  plunder.setSystemHealth("reactor", plunder.getSystemHealthMax("reactor") - 0.11);
  game.session.stepPaused();
  EXPECT_EQ(game.logEntriesStartingWith(plunder, summary), 0);
  plunder.setSystemHealth("reactor", plunder.getSystemHealthMax("reactor") - 0.09);
  game.session.stepPaused();
  EXPECT_EQ(game.logEntriesStartingWith(plunder, summary), 1);
  EXPECT_EQ(s.plot1, nullptr);
}

TEST(EscapeMainPlot, MaximumRepairMessagesComeOncePerSystemAndConsole) {
  EscapeGame game;
  Escape& s = game.scenario();
  const Entity scrag = s.playerFighter;
  game.session.stepPaused();
  EXPECT_EQ(widget(scrag, "repair_max_msg_eng_reactor"), nullptr);
  scrag.setSystemHealth("reactor", 0.5);
  game.session.stepPaused();
  game.session.stepPaused();
  ASSERT_NE(widget(scrag, "repair_max_msg_eng_reactor"), nullptr);
  EXPECT_EQ(widget(scrag, "repair_max_msg_eng_reactor")->caption, "Reached maximum repair on reactor");
  ASSERT_TRUE(game.session.dismissMessage(scrag, "repair_max_msg_eng_reactor"));
  game.session.stepPaused();
  EXPECT_EQ(widget(scrag, "repair_max_msg_eng_reactor"), nullptr) << "shown once";
  EXPECT_EQ(Escape::crewOf(scrag).repair_max_msg_epl.at("reactor"), "repair_max_msg_epl_reactor");
  EXPECT_FALSE(Escape::crewOf(scrag).repair_max_msg_eng.contains("rearshield")) << "rear shield has no cap";
}

}  // namespace
}  // namespace tarnholm::escape_test
