#include "scenarios/scenario_08_atlantis/birth_of_the_atlantis.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "scenarios/scenario_game.h"
#include "libs/comms_data.h"
#include "libs/utils.h"

namespace tarnholm {
namespace {

using Atlantis = BirthOfTheAtlantis;

constexpr std::string_view kSystems[] = {"reactor", "beamweapons", "missilesystem", "maneuver",  "impulse",
                                         "warp",    "jumpdrive",   "frontshield",   "rearshield"};

class BirthOfTheAtlantisTest : public testing::Test {
 protected:
  bool in(Atlantis::Step step) const { return game->mission_state == step; }
  int logged(std::string_view start) const { return game.logEntriesStartingWith(player, start); }
  /// Out of any dock, then placed at (x, y): the helm's request is carried out before the dock
  /// would hold the ship.
  void moveTo(double x, double y) const {
    if (player.getDockedWith()) {
      player.commandUndock();
    } else {
      player.commandAbortDock();
    }
    player.setPosition(x, y);
  }
  void powerUpAtOnce() const {
    for (const std::string_view system : kSystems) {
      player.setSystemPower(system, 1.0).commandSetSystemPowerRequest(system, 1.0);
    }
  }
  /// Docks with JC-88 and plays until the trip's step hands over; false when it did not.
  bool rideTheCarrier(Atlantis::Step trip) {
    if (!game.session.dockAt(player, game->jc88)) return false;
    return game.session.runWhile([&] { return in(trip); }, 900);
  }

  ScenarioGame<Atlantis> game{{}, 4};
  Entity player = game->player;
};

TEST(BirthOfTheAtlantisListing, NameTypeAndDescription) {
  const std::string listed = runnerOutput({"list", "scenario_08_atlantis"});
  EXPECT_NE(listed.find("scenario_08_atlantis: Birth of the Atlantis\n  Type: Mission\n"), std::string::npos) << listed;
  EXPECT_NE(listed.find("    This scenario is limited to one player ship: the Atlantis \"Atlantis-1\".\n  Settings: "
                        "none\n"),
            std::string::npos)
      << listed;
}

TEST_F(BirthOfTheAtlantisTest, PoweredDownAtTheShipyard) {
  game.session.step();
  for (const std::string_view system : kSystems) EXPECT_EQ(player.getSystemPower(system), 0.0) << system;
  for (const std::string_view missile : {"Homing", "Nuke", "EMP", "Mine", "HVLI"}) {
    EXPECT_EQ(player.getWeaponStorage(missile), 0) << missile;
  }
  EXPECT_NE(player.getDockingState(), 0);  // docking or docked at the shipyard
  EXPECT_FALSE(game.session.spawnPlayerShip("Atlantis").isValid());
  EXPECT_EQ(game->radadir_defense_line.size(), 22U);
  EXPECT_EQ(game->radadir_defense_line_ships.size(), 104U);
  EXPECT_EQ(game->radadir_forward_line.size(), 4U);
  EXPECT_EQ(game->b20_nebula_list.size(), 2U);
  // Halfway between the first and the third forward station, north of the rows from "A".
  EXPECT_EQ(game->target_sector, "f5");
  EXPECT_EQ(game->target_sector, game->getSectorName(11027.5, -219024.5));
}

TEST_F(BirthOfTheAtlantisTest, SupplySixOffersNoDropNorReinforcements) {
  const Entity supply = game->supply_station_6;
  const auto at = supply.getPosition().value_or(Vec2{});
  moveTo(at.x + 1500, at.y);
  const auto captions = [&] {
    game.session.closeComms(player);
    EXPECT_TRUE(game.session.hail(player, supply));
    std::string joined;
    for (const std::string& caption : game.session.replies(player)) joined += caption + "\n";
    return joined;
  };
  const std::string limited = captions();
  EXPECT_EQ(limited.find("Can you send a supply drop?"), std::string::npos) << limited;
  EXPECT_EQ(limited.find("Please send reinforcements!"), std::string::npos) << limited;
  // The same station with the standard terms offers both.
  supply.remove<CommsData>();
  const std::string standard = captions();
  EXPECT_NE(standard.find("Can you send a supply drop?"), std::string::npos) << standard;
  EXPECT_NE(standard.find("Please send reinforcements!"), std::string::npos) << standard;
}

TEST_F(BirthOfTheAtlantisTest, TheTrialsInOrder) {
  game.session.step();
  EXPECT_TRUE(in(&Atlantis::phase1WaitForPowerup));
  EXPECT_EQ(logged("Come in, Atlantis-1."), 1);
  ASSERT_TRUE(game.session.hail(player, game->jc88));
  EXPECT_EQ(game.session.commsPage(player)->message, "Jump carrier JC-88 reporting. All system nominal.");
  game.session.closeComms(player);

  // Power follows the crew's requests; warp and jump drive are not tested, one system short holds it.
  for (const std::string_view system : kSystems) {
    const bool drive = system == "warp" || system == "jumpdrive";
    player.commandSetSystemPowerRequest(system, drive ? 0.0 : (system == "rearshield" ? 0.99 : 1.0));
  }
  game.session.run(10);
  EXPECT_TRUE(in(&Atlantis::phase1WaitForPowerup));
  player.commandSetSystemPowerRequest("rearshield", 1.0);
  game.session.run(1);
  ASSERT_TRUE(in(&Atlantis::phase1WaitForSupplyPickup));
  EXPECT_EQ(game->transport_f1.getOrder(), "Dock");

  game->target_dummy_1.setShields({10});
  game.session.step();
  EXPECT_EQ(game->target_dummy_1.getShieldLevel(0), 300.0);
  const auto drop = game->supply_drop.getPosition().value_or(Vec2{});
  moveTo(drop.x, drop.y);
  game.session.run(1);
  ASSERT_TRUE(in(&Atlantis::phase1ScanDummyShips));
  EXPECT_EQ(player.getWeaponStorage("Homing"), 12);

  game->target_dummy_1.setScannedByFaction("Diver Uvud", true);
  game.session.step();
  EXPECT_TRUE(in(&Atlantis::phase1ScanDummyShips));
  game->target_dummy_2.setScannedByFaction("Diver Uvud", true);
  game.session.step();
  ASSERT_TRUE(in(&Atlantis::phase1DestroyDummyShips));
  EXPECT_EQ(game->target_dummy_1.getShieldMax(0), 30.0);
  game->target_dummy_2.setShields({1});
  game.session.step();
  EXPECT_EQ(game->target_dummy_2.getShieldLevel(0), 30.0);

  game->target_dummy_2.destroy();
  game.session.step();
  EXPECT_TRUE(in(&Atlantis::phase1DestroyDummyShips));
  game->target_dummy_1.destroy();
  game.session.step();
  ASSERT_TRUE(in(&Atlantis::phase1WaitForContact));
  EXPECT_EQ(player.getReputationPoints(), 70.0);

  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, game->shipyard_gamma));
  EXPECT_EQ(game.session.commsPage(player)->message, "Atlantis-1, are you ready for your first mission?");
  ASSERT_TRUE(game.session.reply(player, "No."));
  EXPECT_EQ(game.session.commsPage(player)->message, "Then hail us again when you are ready.");
  EXPECT_TRUE(in(&Atlantis::phase1WaitForContact));
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, game->shipyard_gamma));
  ASSERT_TRUE(game.session.reply(player, "Yes."));
  EXPECT_TRUE(in(&Atlantis::phase2WaitForJump));
}

TEST_F(BirthOfTheAtlantisTest, TheCarrierTakesTheDockedShipAlong) {
  powerUpAtOnce();
  game->mission_state = &Atlantis::phase2WaitForJump;
  ASSERT_TRUE(rideTheCarrier(&Atlantis::phase2WaitForJump));
  EXPECT_TRUE(in(&Atlantis::phase2SeekArtifact));
  EXPECT_LT(distance(player, Atlantis::kNebulaField.x, Atlantis::kNebulaField.y), 10000.0);
  EXPECT_EQ(logged("Hold on tight, heading for sector " + game->nebula_reference.getSectorName() + "."), 1);
  EXPECT_EQ(game->jumping_state, "wait_for_dock");
}

TEST_F(BirthOfTheAtlantisTest, ATripWithoutTheShipIsRetried) {
  powerUpAtOnce();
  game->mission_state = &Atlantis::phase2WaitForJump;
  ASSERT_TRUE(game.session.dockAt(player, game->jc88));
  game.session.step();
  EXPECT_EQ(game->jumping_state, "wait_for_jump");
  game.session.undock(player);
  ASSERT_TRUE(game.session.runWhile([&] { return game->jumping_state != "wait_for_dock"; }, 900));
  EXPECT_TRUE(in(&Atlantis::phase2WaitForJump));
  EXPECT_EQ(logged("Looks like the docking couplers detached prematurely.\n\nThis happens sometimes."), 1);
  EXPECT_EQ(game->jc88.getOrderTargetLocation(), Atlantis::kHome);
  // Docking again sends the departure message again, wherever the carrier is.
  ASSERT_TRUE(game.session.dockAt(player, game->jc88));
  game.session.step();
  EXPECT_EQ(logged("Hold on tight, heading for sector"), 2);
}

TEST_F(BirthOfTheAtlantisTest, ACarrierLostMidTripIsADefeatWithoutACrash) {
  powerUpAtOnce();
  game->mission_state = &Atlantis::phase2WaitForJump;
  ASSERT_TRUE(game.session.dockAt(player, game->jc88));
  game.session.run(5);
  game->jc88.destroy();
  game.session.run(39 * GameSession::kStep);
  EXPECT_FALSE(game.session.winner());
  game.session.run(2 * GameSession::kStep);
  EXPECT_EQ(game.session.winner(), "Radadir");
  EXPECT_TRUE(game.session.messages().empty());
  EXPECT_TRUE(player.isValid());
}

TEST_F(BirthOfTheAtlantisTest, PausedTicksHoldTheDefeatCountdown) {
  game->jc88.destroy();
  game.session.run(1);
  for (int i = 0; i < 200; ++i) game.host().tick(0.0);
  EXPECT_FALSE(game.session.winner());
  game.session.run(1.1);
  EXPECT_EQ(game.session.winner(), "Radadir");
}

TEST_F(BirthOfTheAtlantisTest, TheArtifactReport) {
  powerUpAtOnce();
  game->mission_state = &Atlantis::phase2ReportArtifactReadings;
  const auto readings = game->b20_readings;
  const auto report = [&](int beta, int ionic, int gravity, int doppler) {
    game.session.closeComms(player);
    EXPECT_TRUE(game.session.hail(player, game->jc88));
    EXPECT_TRUE(game.session.reply(player, "Yes."));
    for (const int answer : {beta, ionic, gravity, doppler}) EXPECT_TRUE(game.session.reply(player, std::to_string(answer)));
    return game.session.commsPage(player)->message;
  };
  // Gravity and ionic swapped, as the scanned description lists them.
  if (readings.gravity_disruption != readings.ionic_phase_shift) {
    EXPECT_EQ(report(readings.beta_radiation, readings.gravity_disruption, readings.ionic_phase_shift,
                     readings.doppler_instability),
              "Can you confirm your readings and report back? These numbers do not match our readings at all.");
    EXPECT_TRUE(in(&Atlantis::phase2ReportArtifactReadings));
  }
  const auto artifact = game->b20_artifact.getPosition().value_or(Vec2{});
  moveTo(artifact.x + 2000, artifact.y);  // exactly 2000 is not close
  report(readings.beta_radiation, readings.ionic_phase_shift, readings.gravity_disruption,
         readings.doppler_instability);
  EXPECT_TRUE(in(&Atlantis::phase2WaitTillNearObject));
  game.session.closeComms(player);
  ASSERT_TRUE(game.session.hail(player, game->shipyard_gamma));
  EXPECT_EQ(game.session.commsPage(player)->message, "Good day, Atlantis-1.\n\nPlease continue with your current objective.");

  moveTo(artifact.x + 1999, artifact.y);
  game.session.step();
  EXPECT_TRUE(in(&Atlantis::phase2WaitTillWormholeWarpedPlayer));
  EXPECT_FALSE(game->b20_artifact.isValid());
  EXPECT_FALSE(game->b20_readings.nebula.isValid());
  EXPECT_LT(player.getSystemHealth("impulse"), -0.29);
  EXPECT_LT(player.getSystemHealth("jumpdrive"), -0.29);
  EXPECT_GE(player.getSystemHealth("reactor"), 0.5);
  // The wormhole pulls the disabled ship in and throws it behind the defence line.
  ASSERT_TRUE(game.session.runWhile([&] { return in(&Atlantis::phase2WaitTillWormholeWarpedPlayer); }, 300));
  EXPECT_TRUE(in(&Atlantis::phase3FindHoleInTheRadadirDefenseLine));
  EXPECT_EQ(logged("(The transmission is loaded with static noise.)\n\n"), 1);
  EXPECT_FALSE(game.session.hail(player, game->shipyard_gamma));
  EXPECT_FALSE(game.session.hail(player, game->jc88));
}

TEST(BirthOfTheAtlantisEscape, TheRendezvousTextFollowsWhereTheShipGotOut) {
  struct Case {
    Vec2 at;
    bool asks_for_a_hole;
  };
  for (const Case& c : {Case{{-5000, -251000}, true}, Case{{30000, -247000}, false}, Case{{76000, -270000}, false}}) {
    ScenarioGame<Atlantis> game({}, 4);
    game->mission_state = &Atlantis::phase3FindHoleInTheRadadirDefenseLine;
    const Entity player = game->player;
    player.commandAbortDock();
    player.setPosition(30036, -270545);
    game.session.step();
    EXPECT_TRUE(game->mission_state == &Atlantis::phase3FindHoleInTheRadadirDefenseLine);
    player.setPosition(c.at.x, c.at.y);
    game.session.step();
    ASSERT_TRUE(game->mission_state == &Atlantis::phase3EscapeTheRadadirDefenseLine) << c.at.x << ", " << c.at.y;
    const std::string text = GameSession::shipLog(player).back();
    EXPECT_EQ(text.find("Search for a hole") != std::string::npos, c.asks_for_a_hole) << text;
    EXPECT_NE(text.find("sector " + game->target_sector), std::string::npos) << text;
    EXPECT_EQ(game->jc88.getOrderTargetLocation(), Atlantis::kRadadirLine);
  }
}

TEST_F(BirthOfTheAtlantisTest, TheStabilisingNoticeOutsideADialogue) {
  game->mission_state = &Atlantis::phase2WaitTillAwayFromObject;
  const auto artifact = game->b20_artifact.getPosition().value_or(Vec2{});
  moveTo(artifact.x + 2300, artifact.y);
  game.session.closeComms(player);
  game.session.step();
  EXPECT_TRUE(in(&Atlantis::phase2WaitTillNearObject));
  EXPECT_EQ(game.session.commsPage(player), nullptr);
  for (const std::string& line : game.session.log()) EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
  // No stale page leaks into the next dialogue.
  ASSERT_TRUE(game.session.hail(player, game->shipyard_gamma));
  EXPECT_EQ(game.session.commsPage(player)->message, "Good day, Atlantis-1.\n\nPlease continue with your current objective.");
}

TEST_F(BirthOfTheAtlantisTest, StaticNoiseAddsEighteenBytes) {
  const std::string header = "(The transmission is loaded with static noise.)\n\n";
  for (int i = 0; i < 20; ++i) {
    const std::string garbled = game->scrambleMessage("abcdefghijklmnopqrst");
    ASSERT_TRUE(garbled.starts_with(header));
    const std::string body = garbled.substr(header.size());
    EXPECT_EQ(body.size(), 38U);
    EXPECT_EQ(body.front(), 'a');
    EXPECT_EQ(body.back(), 't');
  }
  EXPECT_EQ(game->scrambleMessage("abc"), header + "abc");
}

TEST_F(BirthOfTheAtlantisTest, OneSurrenderHailNearAJammer) {
  const auto jammer = game->radadir_defense_line[5].getPosition().value_or(Vec2{});
  moveTo(jammer.x + 5900, jammer.y);
  game.session.step();
  EXPECT_TRUE(game->radadir_defense_line_engaged);
  for (const Entity& ship : game->radadir_defense_line_ships) EXPECT_EQ(ship.getOrder(), "Attack");
  const auto station = game->radadir_forward_line[0].getPosition().value_or(Vec2{});
  moveTo(station.x + 2000, station.y);
  game.session.run(1);
  EXPECT_EQ(logged("Surrender yourself, human intruder."), 1);
}

TEST_F(BirthOfTheAtlantisTest, ADestroyedJammerRaisesNoAlarm) {
  const Entity jammer = game->radadir_defense_line[0];
  const auto at = jammer.getPosition().value_or(Vec2{});
  jammer.destroy();
  moveTo(at.x, at.y + 100);
  game.session.step();
  EXPECT_FALSE(game->radadir_defense_line_engaged);
}

TEST_F(BirthOfTheAtlantisTest, TheTransportRaid) {
  game->mission_state = &Atlantis::phase3AnalyzingData;
  game->phase3AnalyzingData_timeout = 0.01;
  game.session.step();
  ASSERT_TRUE(in(&Atlantis::phase4JumpBackToRadadirLine));
  const Entity transport = game->radadir_transport;
  EXPECT_EQ(transport.getCallSign(), "KHVT");
  EXPECT_EQ(transport.getOrder(), "Dock");
  game->mission_state = &Atlantis::phase4DestroyTheTransport;
  game.session.step();
  EXPECT_FALSE(game->radadir_defense_line_engaged);
  const auto last = transport.getPosition().value_or(Vec2{});
  transport.destroy();
  game.session.step();
  EXPECT_TRUE(game->radadir_defense_line_engaged);
  ASSERT_TRUE(game->transport.drop);
  const Entity drop = *game->transport.drop;
  EXPECT_EQ(drop.getFaction(), "Diver Uvud");
  EXPECT_LT(distance(drop, last.x, last.y), 200.0);
  drop.destroy();
  game.session.step();
  ASSERT_TRUE(in(&Atlantis::phase4JumpBackToShipyard));

  // Home again (the ship waits within reach of the trip's end): the whole defence fleet is gone.
  game->jumping_state = "check_for_player";
  game.session.step();
  EXPECT_TRUE(in(&Atlantis::phase5DockWithShipyard));
  for (const Entity& ship : game->radadir_defense_line_ships) EXPECT_FALSE(ship.isValid());
  for (const Entity& jammer : game->radadir_defense_line) EXPECT_TRUE(jammer.isValid());
}

TEST_F(BirthOfTheAtlantisTest, ShieldDamageOnTheTransportOrdersTheOffense) {
  game->mission_state = &Atlantis::phase3AnalyzingData;
  game->phase3AnalyzingData_timeout = 0.01;
  game.session.step();
  game->mission_state = &Atlantis::phase4DestroyTheTransport;
  const Entity transport = game->radadir_transport;
  transport.setShields({transport.getShieldMax(0), transport.getShieldMax(1) - 1});
  game.session.step();
  EXPECT_TRUE(game->radadir_defense_line_engaged);
  EXPECT_EQ(logged("Surrender yourself, human intruder."), 1);
}

TEST_F(BirthOfTheAtlantisTest, DecryptionWaitsForIdleComms) {
  powerUpAtOnce();
  game->mission_state = &Atlantis::phase5DockWithShipyard;
  ASSERT_TRUE(game.session.dockAt(player, game->shipyard_gamma));
  game.session.step();
  ASSERT_TRUE(in(&Atlantis::phase5Cracking1));
  game.session.run(40);  // the docking hail keeps the comms busy
  EXPECT_TRUE(in(&Atlantis::phase5Cracking1));
  game.session.closeComms(player);
  game.session.run(29);
  EXPECT_TRUE(in(&Atlantis::phase5Cracking1));
  game.session.run(1.1);
  EXPECT_TRUE(in(&Atlantis::phase5Cracking2));
  EXPECT_EQ(logged("The first part is cracked."), 1);
}

TEST_F(BirthOfTheAtlantisTest, TheFourDecryptionsInOrderAndTheThirdNamesTheNebulasSector) {
  powerUpAtOnce();
  game->mission_state = &Atlantis::phase5DockWithShipyard;
  ASSERT_TRUE(game.session.dockAt(player, game->shipyard_gamma));
  game.session.step();
  struct Part {
    Atlantis::Step cracking;
    Atlantis::Step next;
    std::string_view opening;
  };
  const Part parts[] = {
      {&Atlantis::phase5Cracking1, &Atlantis::phase5Cracking2, "The first part is cracked."},
      {&Atlantis::phase5Cracking2, &Atlantis::phase5Cracking3, "The Devudored created particles of negative mass"},
      {&Atlantis::phase5Cracking3, &Atlantis::phase5Cracking4, "The Radadir watched these experiments"},
      {&Atlantis::phase5Cracking4, &Atlantis::phase5CrackingDone, "The final piece"},
  };
  std::vector<std::string> results;
  for (const Part& part : parts) {
    SCOPED_TRACE(part.opening);
    ASSERT_TRUE(in(part.cracking));
    game.session.closeComms(player);  // the hail before this part
    game.session.run(29);
    EXPECT_TRUE(in(part.cracking));
    game.session.run(1.1);
    ASSERT_TRUE(in(part.next));
    const std::vector<std::string> log = GameSession::shipLog(player);
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log.back().starts_with(part.opening)) << log.back();
    EXPECT_EQ(log.back().find("%s"), std::string::npos) << log.back();
    results.push_back(log.back());
  }
  const std::string sector = game->nebula_reference.getSectorName();
  ASSERT_FALSE(sector.empty());
  EXPECT_NE(results[2].find("with the experiments in sector " + sector + ","), std::string::npos) << results[2];
}

class OdinBattle : public BirthOfTheAtlantisTest {
 protected:
  void SetUp() override {
    BirthOfTheAtlantisTest::SetUp();
    game->mission_state = &Atlantis::phase5CrackingDone;
    game.session.closeComms(player);
    game.session.step();
    ASSERT_TRUE(in(&Atlantis::phase5OdinAttack));
    ASSERT_TRUE(game->odin.isValid());
  }
};

TEST_F(OdinBattle, DestroyedForTheBonus) {
  EXPECT_EQ(game->odin.getOrderTarget(), game->shipyard_gamma);
  game->odin.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_EQ(game.session.messages().front(), "Bonus points for destroying the battlestation!");
}

TEST_F(OdinBattle, OutrunWithoutTheBonus) {
  const auto odin = game->odin.getPosition().value_or(Vec2{});
  moveTo(odin.x, odin.y + 30500);
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_TRUE(game.session.messages().empty());
}

TEST_F(OdinBattle, TargetsFallInOrder) {
  game->jc88.destroy();  // no defeat in the battle station's step
  const double reputation = player.getReputationPoints().value_or(0);
  game->shipyard_gamma.destroy();
  game.session.step();
  EXPECT_EQ(game->odin.getOrderTarget(), game->supply_station_6);
  EXPECT_LE(distance(game->odin, game->supply_station_6), 2000.0 * 1.5);
  EXPECT_EQ(player.getReputationPoints(), reputation + 5);
  game->supply_station_6.destroy();
  game.session.step();
  EXPECT_EQ(game->odin.getOrderTarget(), player);
  game.session.run(3);
  EXPECT_FALSE(game.session.winner() == "Radadir");
}

TEST(BirthOfTheAtlantisReplay, SameSeedSameTranscript) {
  const auto play = [] {
    ScenarioGame<Atlantis> game({}, 12);
    game.session.run(60);
    return game.session.transcript();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace tarnholm
