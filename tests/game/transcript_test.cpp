#include "game/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/environment.h"
#include "data/faction_info.h"
#include "host/components/all.h"
#include "host/host.h"
#include "support/test_host.h"

namespace tarnholm {
namespace {

class TranscriptTest : public testing::Test {
 protected:
  void SetUp() override { loadFactionDefinitions(env); }

  std::string flush() {
    std::vector<TranscriptEvent> events;
    transcript.flush(events);
    std::string out;
    for (const TranscriptEvent& event : events) appendText(out, event);
    return out;
  }

  std::string fates() {
    std::vector<TranscriptEvent> events;
    transcript.appendFates(events);
    std::string out;
    for (const TranscriptEvent& event : events) appendText(out, event);
    return out;
  }

  Entity playerShip(const char* call_sign) {
    return env.PlayerSpaceship().setTemplate("Atlantis").setCallSign(call_sign).setPosition(0, 0);
  }

  TestHost host{{.storage_path = ":memory:"}};
  Environment env{host};
  Transcript transcript{host};
};

TEST_F(TranscriptTest, WritesEachKindOnceWithTheTime) {
  env.print("hello", 3);
  env.globalMessage("Wave 2\nincoming");
  env.setBanner("Wave 2");
  env.addGMFunction("Win", [] {});
  env.addGMMessage("Spawned");
  const Entity first = env.PlayerSpaceship().setCallSign("Hawk");
  const Entity second = env.PlayerSpaceship().setCallSign("Kite");
  second.addToShipLog("Docked", "green");
  first.addToShipLog("Hailed", "white");
  env.victory("Diver Uvud");
  EXPECT_EQ(flush(),
            "[   0.0] log: hello 3\n"
            "[   0.0] message: Wave 2\n"
            "         incoming\n"
            "[   0.0] banner: Wave 2\n"
            "[   0.0] ship's log (Hawk): Hailed\n"
            "[   0.0] ship's log (Kite): Docked\n"
            "[   0.0] GM message: Spawned\n"
            "[   0.0] GM buttons: Win\n"
            "[   0.0] victory: Diver Uvud (the crews won)\n");

  host.tick(12.25);
  env.victory("Radadir");
  EXPECT_EQ(flush(), "");
}

TEST_F(TranscriptTest, GmButtonsAndBannerOnlyWhenTheyChange) {
  env.addGMFunction("+Spawn", [] {});
  env.addGMFunction("Win", [] {});
  flush();
  host.tick(1.0);
  env.clearGMFunctions();
  env.addGMFunction("+Spawn", [] {});
  env.addGMFunction("Win", [] {});
  env.setBanner("");
  EXPECT_EQ(flush(), "");

  host.tick(1.0);
  env.clearGMFunctions();
  env.setBanner("Go");
  EXPECT_EQ(flush(), "[   2.0] banner: Go\n[   2.0] GM buttons: (none)\n");
  env.setBanner("");
  EXPECT_EQ(flush(), "[   2.0] banner: (none)\n");
}

TEST_F(TranscriptTest, ABannerThatCountsDownOnceAMinute) {
  env.setBanner("Time left: 20:00 - Enemies: 3");
  EXPECT_EQ(flush(), "[   0.0] banner: Time left: 20:00 - Enemies: 3\n");
  std::string countdown;
  for (int second = 1; second <= 60; ++second) {
    host.tick(1.0);
    env.setBanner("Time left: 19:" + std::to_string(60 - second) + " - Enemies: 2");
    countdown += flush();
  }
  EXPECT_EQ(countdown, "[  60.0] banner: Time left: 19:0 - Enemies: 2\n");

  // Other words show at once, as does a banner that stood still behind the minute.
  env.setBanner("Mission: FAILED (time has run out)");
  EXPECT_EQ(flush(), "[  60.0] banner: Mission: FAILED (time has run out)\n");
  env.setBanner("Mission: FAILED (time has run out) 2");
  EXPECT_EQ(flush(), "[  60.0] banner: Mission: FAILED (time has run out) 2\n");
  env.setBanner("Mission: FAILED (time has run out) 3");
  EXPECT_EQ(flush(), "");
  host.tick(60.0);
  EXPECT_EQ(flush(), "[ 120.0] banner: Mission: FAILED (time has run out) 3\n");
}

TEST_F(TranscriptTest, AGlobalCountdownMessageOnceAMinute) {
  env.globalMessage("Wave in 80 s");
  EXPECT_EQ(flush(), "[   0.0] message: Wave in 80 s\n");
  std::string countdown;
  for (int second = 1; second <= 60; ++second) {
    host.tick(1.0);
    env.globalMessage("Wave in " + std::to_string(80 - second) + " s");
    env.globalMessage("Wave in " + std::to_string(80 - second) + " s");
    countdown += flush();
  }
  // 59 s after the first is too soon; 60 s after it is not.
  EXPECT_EQ(countdown, "[  60.0] message: Wave in 20 s\n");

  // Other words show at once; a countdown that stopped shows its last message once the minute is up.
  env.globalMessage("Wave 3 has arrived");
  env.globalMessage("Wave 4 has arrived");
  EXPECT_EQ(flush(), "[  60.0] message: Wave 3 has arrived\n");
  host.tick(59.0);
  EXPECT_EQ(flush(), "");
  host.tick(1.0);
  EXPECT_EQ(flush(), "[ 120.0] message: Wave 4 has arrived\n");
}

TEST_F(TranscriptTest, GmButtonsThatCountDownOnceAMinute) {
  const auto buttons = [&](int seconds, bool win) {
    env.clearGMFunctions();
    env.addGMFunction("Wave +15 (" + std::to_string(seconds) + "s)", [] {});
    if (win) env.addGMFunction("Win", [] {});
  };
  buttons(94, false);
  EXPECT_EQ(flush(), "[   0.0] GM buttons: Wave +15 (94s)\n");
  std::string countdown;
  for (int second = 1; second <= 60; ++second) {
    host.tick(1.0);
    buttons(94 - second, false);
    countdown += flush();
  }
  EXPECT_EQ(countdown, "[  60.0] GM buttons: Wave +15 (34s)\n");
  host.tick(1.0);
  buttons(33, true);
  EXPECT_EQ(flush(), "[  61.0] GM buttons: Wave +15 (33s) | Win\n");
}

TEST_F(TranscriptTest, AHailThatWaitsOnACrew) {
  const Entity hawk = playerShip("Hawk");
  const Entity station = env.SpaceStation().setTemplate("Small Station").setCallSign("DS3").setFaction("Diver Uvud");
  const Entity raider = env.CpuShip().setTemplate("Adder MK5").setCallSign("CV7");
  flush();
  station.sendCommsMessage(hawk, "Come in, Hawk.\nWe need you.");
  EXPECT_EQ(flush(),
            "[   0.0] ship's log (Hawk): Come in, Hawk.\n"
            "         We need you.\n"
            "[   0.0] hail: DS3 hails Hawk\n"
            "         Come in, Hawk.\n"
            "         We need you.\n");
  EXPECT_EQ(flush(), "");

  // A second hail from elsewhere finds the comms busy: logged, not offered.
  raider.sendCommsMessage(hawk, "Surrender");
  EXPECT_EQ(flush(), "[   0.0] ship's log (Hawk): Surrender\n");
  host.comms().reject(hawk);
  raider.openCommsTo(hawk);
  EXPECT_EQ(flush(), "[   0.0] hail: CV7 hails Hawk\n");
  host.comms().close(hawk);
  hawk.getChecked<CommsTransmitter>().state = CommsState::HailedGm;
  EXPECT_EQ(flush(), "[   0.0] hail: the GM hails Hawk\n");
}

TEST_F(TranscriptTest, ConsoleButtonsAndMessagesAsTheyComeAndGo) {
  const Entity hawk = playerShip("Hawk");
  hawk.addCustomButton("Relay", "log", "Command Log", [] {});
  hawk.addCustomInfo("Relay", "status", "Hull 100%");
  hawk.addCustomMessage("Engineering", "note", "Mind the reactor");
  EXPECT_EQ(flush(),
            "[   0.0] console (Hawk): button appears on Relay: Command Log\n"
            "[   0.0] console (Hawk): info appears on Relay: Hull 100%\n"
            "[   0.0] console (Hawk): message appears on Engineering: Mind the reactor\n");
  hawk.addCustomInfo("Relay", "status", "Hull 90%");  // a countdown: once a minute
  EXPECT_EQ(flush(), "");

  hawk.addCustomButton("Relay", "log", "Command Log (2)", [] {});
  hawk.removeCustom("note");
  EXPECT_EQ(flush(),
            "[   0.0] console (Hawk): button leaves Relay: Command Log\n"
            "[   0.0] console (Hawk): message leaves Engineering: Mind the reactor\n"
            "[   0.0] console (Hawk): button appears on Relay: Command Log (2)\n");
  hawk.addCustomButton("Weapons", "log", "Command Log (2)", [] {});
  EXPECT_EQ(flush(),
            "[   0.0] console (Hawk): button leaves Relay: Command Log (2)\n"
            "[   0.0] console (Hawk): button appears on Weapons: Command Log (2)\n");
}

TEST_F(TranscriptTest, APlayerShipsCallSignDockingAndScans) {
  const Entity hawk = playerShip("Hawk");
  const Entity station =
      env.SpaceStation().setTemplate("Small Station").setCallSign("DS3").setFaction("Diver Uvud").setPosition(800, 0);
  const Entity raider = env.CpuShip().setTemplate("Adder MK5").setCallSign("CV7").setPosition(0, 1000).orderIdle();
  const Entity artifact = env.Artifact().setPosition(-800, 0).setScanningParameters(1, 1);
  flush();
  hawk.setCallSign("Kite");
  EXPECT_EQ(flush(), "[   0.0] call sign: Hawk is now Kite\n");

  hawk.commandDock(station);
  std::string docking;
  for (int tick = 0; tick < 200 && !hawk.isDocked(station); ++tick) {
    host.tick(0.05);
    docking += flush();
  }
  ASSERT_TRUE(hawk.isDocked(station));
  EXPECT_EQ(docking.substr(docking.find(']') + 2), "docked: Kite with DS3\n");
  hawk.commandUndock();
  host.tick(0.05);
  EXPECT_NE(flush().find("] undocked: Kite from DS3\n"), std::string::npos);

  hawk.commandScan(raider);
  std::string scans;
  for (int tick = 0; tick < 200; ++tick) {
    if (tick == 100) hawk.commandScan(artifact);
    host.tick(0.05);
    scans += flush();
  }
  EXPECT_EQ(scans.substr(scans.find(']') + 2, scans.find('\n') - scans.find(']') - 1),
            "scanned: Kite scanned ship CV7 (Adder MK5, Radadir) in sector F5\n");
  EXPECT_NE(scans.find("] scanned: Kite scanned object in sector F4\n"), std::string::npos) << scans;
}

// What science reads once the scan completes: the target's description, the frequency its shields
// block best, and each system below full health in whole percent, rounded. The damaged systems are
// held at their highest health, so that no repair changes them while the scan runs.
TEST_F(TranscriptTest, WhatScienceReadsOfAScannedTarget) {
  const Entity hawk = playerShip("Hawk");
  const struct {
    const char* name;
    Entity target;
    std::string reads;
  } cases[] = {
      {"an artifact with its readings",
       env.Artifact()
           .setPosition(0, 800)
           .setScanningParameters(1, 1)
           .setDescriptions("An odd object", "Beta radiation: 4\nGravity disruption: 7"),
       "Hawk scanned object in sector F5\n"
       "         science reads: Beta radiation: 4\n"
       "         Gravity disruption: 7\n"},
      {"a whole ship",
       env.CpuShip().setTemplate("Adder MK5").setCallSign("CV7").setPosition(0, 800).orderIdle().setShieldsFrequency(6),
       "Hawk scanned ship CV7 (Adder MK5, Radadir) in sector F5\n"
       "         shields block best at 520 THz\n"},
      {"a ship with a broken engine and a worn drive",
       env.CpuShip()
           .setTemplate("Adder MK5")
           .setCallSign("CV8")
           .setPosition(0, 800)
           .orderIdle()
           .setShieldsFrequency(0)
           .setSystemHealthMax("impulse", -0.45)
           .setSystemHealth("impulse", -0.45)
           .setSystemHealthMax("maneuver", 0.994)
           .setSystemHealth("maneuver", 0.994)
           .setSystemHealthMax("beamweapons", 0.996)
           .setSystemHealth("beamweapons", 0.996),
       "Hawk scanned ship CV8 (Adder MK5, Radadir) in sector F5\n"
       "         shields block best at 400 THz\n"
       "         damaged systems: maneuver 99%, impulse -45%\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    flush();
    hawk.commandScan(c.target);
    std::string events;
    for (int tick = 0; tick < 100 && events.find("] scanned: ") == std::string::npos; ++tick) {
      host.tick(0.05);
      events += flush();
    }
    const std::size_t scan = events.find("] scanned: ");
    ASSERT_NE(scan, std::string::npos) << events;
    const std::size_t next = events.find("\n[", scan);
    const std::size_t end = next == std::string::npos ? events.size() : next + 1;
    const std::string reads = events.substr(scan + 11, end - scan - 11);
    EXPECT_EQ(reads, c.reads);
  }
}

TEST_F(TranscriptTest, LogLinesAfterTheLogIsCleared) {
  env.print("one");
  env.print("two");
  flush();
  host.log().clear();
  env.print("three");
  EXPECT_EQ(flush(), "[   0.0] log: three\n");
}

TEST_F(TranscriptTest, DestructionsOfShipsAndStationsInSight) {
  const Entity hawk = playerShip("Hawk");
  const Entity raider = env.CpuShip().setTemplate("Adder MK5").setCallSign("CV7").setPosition(25000, -30000);
  const Entity station = env.SpaceStation().setTemplate("Small Station").setCallSign("DS3").setFaction("Independent");
  const Entity rock = env.Asteroid().setPosition(100, 100);
  const Entity bare = env.CpuShip().setCallSign("NT1");
  flush();

  host.tick(2.5);
  raider.destroy();
  rock.destroy();
  bare.destroy();
  host.applyDamageToEntity(station, 1e6, {});
  // Made and removed between two looks: never in sight, as a rejected draw of a wave is.
  env.CpuShip().setTemplate("Odin").destroy();
  hawk.destroy();
  EXPECT_EQ(flush(),
            "[   2.5] destroyed: ship CV7 (Adder MK5, Radadir) in sector D6\n"
            "[   2.5] destroyed: station DS3 (Small Station, Independent) in sector F5\n"
            "[   2.5] destroyed: player ship Hawk (Atlantis, Diver Uvud) in sector F5\n");
  EXPECT_EQ(flush(), "");
}

TEST_F(TranscriptTest, TheCrewsWinWithDiverUvudOrAFactionOfTheirShips) {
  const struct {
    const char* winner;
    const char* ship_faction;
    bool ship_destroyed;
    const char* line;
  } cases[] = {
      {"Diver Uvud", "Radadir", false, "victory: Diver Uvud (the crews won)"},
      {"Radadir", "Radadir", false, "victory: Radadir (the crews won)"},
      {"Radadir", "Radadir", true, "victory: Radadir (the crews won)"},
      {"Radadir", "Diver Uvud", false, "victory: Radadir (the crews lost)"},
      {"Ghosts", "Independent", true, "victory: Ghosts (the crews lost)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TestHost game_host{{.storage_path = ":memory:"}};
    Environment game_env{game_host};
    loadFactionDefinitions(game_env);
    Transcript game_transcript{game_host};
    const Entity ship = game_env.PlayerSpaceship().setTemplate("Atlantis").setFaction(c.ship_faction);
    std::vector<TranscriptEvent> events;
    game_transcript.flush(events);
    if (c.ship_destroyed) ship.destroy();
    game_env.victory(c.winner);
    events.clear();
    game_transcript.flush(events);
    std::string text;
    for (const TranscriptEvent& event : events) appendText(text, event);
    EXPECT_NE(text.find(std::string("] ") + c.line + "\n"), std::string::npos) << text;
  }
}

TEST_F(TranscriptTest, FatesOfThePlayerShipsInCreationOrder) {
  const Entity hawk = playerShip("Hawk");
  playerShip("Kite").setHull(120);
  const Entity wren = playerShip("Wren");
  flush();
  host.tick(30.0);
  wren.destroy();
  host.tick(10.0);
  hawk.destroy();
  host.tick(5.0);
  EXPECT_EQ(fates(),
            "[  45.0] fate: Hawk (Atlantis, Diver Uvud) destroyed at 40.0 in sector F5\n"
            "[  45.0] fate: Kite (Atlantis, Diver Uvud) survives with hull 120 of 250 in sector F5\n"
            "[  45.0] fate: Wren (Atlantis, Diver Uvud) destroyed at 30.0 in sector F5\n");
}

}  // namespace
}  // namespace tarnholm
