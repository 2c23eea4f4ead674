#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "cli/inputs.h"
#include "cli/session_transcript.h"
#include "host/players.h"
#include "core/th.h"
#include "game/game_session.h"
#include "game/transcript_event.h"
#include "host/components/all.h"
#include "host/systems/simulation.h"
#include "scenarios/scenario.h"

namespace tarnholm {
namespace {

/// A player ship beside a station, with a raider and an artifact by a nebula in reach, a console
/// button that renames the ship, a console message, and a hail from the station one second in.
class Harbour : public Scenario {
 public:
  static constexpr std::string_view kModule = "scenario_97_harbour";
  static constexpr std::string_view kHeader = R"(-- Name: Harbour
-- Description: A ship beside a station.
-- Type: Development
)";
  using Scenario::Scenario;

  void init() override {
    hawk = PlayerSpaceship().setTemplate("Atlantis").setCallSign("Hawk").setPosition(0, 0);
    station = SpaceStation().setTemplate("Small Station").setCallSign("DS3").setFaction("Diver Uvud").setPosition(900, 0);
    raider = CpuShip().setTemplate("Adder MK5").setCallSign("CV7").setFaction("Radadir").setPosition(0, 1200);
    raider.orderIdle();
    artifact = Artifact().setPosition(-900, 0);
    Nebula().setPosition(-1000, 50);  // no target for a crew
    hawk.addCustomButton("Relay", "rename", "Rename", [this] {
      hawk.setCallSign("Kestrel");
      hawk.removeCustom("rename");
    });
    hawk.addCustomMessageWithCallback("Engineering", "note", "Mind the reactor", [this] { print("dismissed"); });
  }

  void update(double) override {
    if (!hailed && getScenarioTime() >= 1.0) hailed = station.sendCommsMessage(hawk, "Welcome to DS3");
  }

  Entity hawk;
  Entity station;
  Entity raider;
  Entity artifact;
  bool hailed = false;
};

class CrewInputs : public testing::Test {
 protected:
  void SetUp() override {
    registry.add<Harbour>();
    ASSERT_TRUE(game.start(Harbour::kModule, {}, registry));
    harbour = game.scenarioAs<Harbour>();
    game.takeEvents();
  }

  std::string apply(std::string_view text) { return testing_inputs::appliedText(game, text); }
  std::string run(double seconds) { return testing_inputs::ranText(game, seconds); }
  std::string taken() { return testing_inputs::takenText(game); }

  ScenarioRegistry registry;
  GameSession game{{.seed = 1}};
  Harbour* harbour = nullptr;
};

TEST_F(CrewInputs, RelayAnswersRejectsAndClosesHails) {
  EXPECT_EQ(apply("0:answer:Hawk"), "[   0.0] input: 0:answer:Hawk (not applied: Hawk is not being hailed)\n");
  EXPECT_EQ(apply("0:reject:Hawk"), "[   0.0] input: 0:reject:Hawk (not applied: Hawk is not being hailed)\n");
  EXPECT_EQ(apply("0:close:Hawk"), "[   0.0] input: 0:close:Hawk (not applied: Hawk has no comms open)\n");
  EXPECT_NE(run(1.1).find("] hail: DS3 hails Hawk\n         Welcome to DS3\n"), std::string::npos);

  const std::string answered = apply("1:answer:Hawk");
  EXPECT_TRUE(answered.starts_with("[   1.1] input: 1:answer:Hawk\n[   1.1] comms (Hawk): ")) << answered;
  EXPECT_TRUE(game.commsPage(harbour->hawk));
  EXPECT_EQ(apply("1:close:Hawk"), "[   1.1] input: 1:close:Hawk\n");
  EXPECT_FALSE(game.commsPage(harbour->hawk));
  EXPECT_TRUE(harbour->hawk.isCommsInactive());

  harbour->station.openCommsTo(harbour->hawk);
  EXPECT_EQ(run(0.05), "[   1.1] hail: DS3 hails Hawk\n");
  EXPECT_EQ(apply("1:reject:Hawk"), "[   1.1] input: 1:reject:Hawk\n");
  EXPECT_TRUE(harbour->hawk.isCommsInactive());
}

TEST_F(CrewInputs, ButtonsPressedAndMessagesDismissedByCaption) {
  EXPECT_EQ(apply("0:button:Hawk:Mind the reactor"),
            "[   0.0] input: 0:button:Hawk:Mind the reactor\n"
            "[   0.0] log: dismissed\n"
            "[   0.0] console (Hawk): message leaves Engineering: Mind the reactor\n");
  EXPECT_EQ(apply("0:button:Hawk:Rename"),
            "[   0.0] input: 0:button:Hawk:Rename\n"
            "[   0.0] call sign: Hawk is now Kestrel\n"
            "[   0.0] console (Kestrel): button leaves Relay: Rename\n");
  harbour->hawk.addCustomInfo("Relay", "info", "Hull 100%");
  harbour->hawk.addCustomButton("Weapons", "fire", "Fire at will", [] {});
  EXPECT_EQ(apply("0:button:Kestrel:Hull 100%"),
            "[   0.0] console (Kestrel): info appears on Relay: Hull 100%\n"
            "[   0.0] console (Kestrel): button appears on Weapons: Fire at will\n"
            "[   0.0] input: 0:button:Kestrel:Hull 100% (not applied: no console button or message \"Hull 100%\" on "
            "Kestrel; the buttons and messages: \"Fire at will\")\n");
  EXPECT_EQ(apply("0:button:Hawk:Rename"),
            "[   0.0] input: 0:button:Hawk:Rename (not applied: no player ship \"Hawk\"; the player ships: "
            "\"Kestrel\")\n");
}

TEST_F(CrewInputs, TheHelmFliesDocksAndUndocks) {
  EXPECT_EQ(apply("0:undock:Hawk"), "[   0.0] input: 0:undock:Hawk (not applied: Hawk is not docked)\n");
  EXPECT_EQ(apply("0:dock:Hawk:DS3"), "[   0.0] input: 0:dock:Hawk:DS3\n");
  const std::string docking = run(30);
  EXPECT_NE(docking.find("] docked: Hawk with DS3\n"), std::string::npos) << docking;
  EXPECT_TRUE(harbour->hawk.isDocked(harbour->station));
  EXPECT_EQ(apply("30:undock:Hawk"), "[  30.0] input: 30:undock:Hawk\n");
  EXPECT_EQ(run(0.05), "[  30.1] undocked: Hawk from DS3\n");

  // The course follows the target until the two touch, and ends when it is gone.
  EXPECT_EQ(apply("30:fly:Hawk:@-1000,50"), "[  30.1] input: 30:fly:Hawk:@-1000,50 (flies to an object without a call "
                                            "sign at (-900, 0))\n");
  EXPECT_TRUE(game.flying(harbour->hawk));
  game.runWhile([&] { return harbour->hawk.getPosition()->x > -600; }, 60);
  EXPECT_LT(harbour->hawk.getPosition()->x, -600);
  harbour->artifact.destroy();
  game.step();
  EXPECT_FALSE(game.flying(harbour->hawk));

  // A course to a point ends within 500 of it, where the ship comes to rest.
  EXPECT_NE(apply("60:course:Hawk:-6000,3000").find("] input: 60:course:Hawk:-6000,3000\n"), std::string::npos);
  game.runWhile([&] { return game.flying(harbour->hawk); }, 120);
  EXPECT_FALSE(game.flying(harbour->hawk));
  run(20);
  const Vec2 rest = *harbour->hawk.getPosition();
  EXPECT_LT(std::hypot(rest.x + 6000, rest.y - 3000), 1500.0);
  run(5);
  EXPECT_EQ(*harbour->hawk.getPosition(), rest);
}

// The helm jumps along the bow once the drive is charged, within the drive's range, and not while
// docked, jumping or held by a jammer.
TEST_F(CrewInputs, TheHelmJumpsWithinTheDrivesRangeOnceItIsCharged) {
  const Entity hawk = harbour->hawk;
  hawk.setRotation(0).commandTargetRotation(0);  // east
  EXPECT_EQ(apply("0:jump:Hawk:5000"),
            "[   0.0] input: 0:jump:Hawk:5000 (not applied: the jump drive of Hawk is charged to 0 of 50000)\n");
  run(59);
  EXPECT_EQ(apply("59:jump:Hawk:50000"),
            "[  59.0] input: 59:jump:Hawk:50000 (not applied: the jump drive of Hawk is charged to 49166 of 50000)\n");
  run(1.05);
  EXPECT_EQ(apply("60:jump:Hawk:4999"),
            "[  60.0] input: 60:jump:Hawk:4999 (not applied: the jump drive of Hawk reaches from 5000 to 50000)\n");
  EXPECT_EQ(apply("60:jump:Hawk:50001"),
            "[  60.0] input: 60:jump:Hawk:50001 (not applied: the jump drive of Hawk reaches from 5000 to 50000)\n");
  const Entity jammer = harbour->WarpJammer().setPosition(0, 3000);
  EXPECT_EQ(apply("60:jump:Hawk:50000"),
            "[  60.0] input: 60:jump:Hawk:50000 (not applied: a warp jammer holds Hawk)\n");
  jammer.destroy();
  EXPECT_EQ(apply("60:jump:Hawk:50000"), "[  60.0] input: 60:jump:Hawk:50000\n");
  run(1);
  EXPECT_EQ(apply("61:jump:Hawk:5000"), "[  61.0] input: 61:jump:Hawk:5000 (not applied: Hawk is jumping already)\n");
  run(10);
  EXPECT_NEAR(hawk.getPosition()->x, 50000.0, 1.0);
  EXPECT_NEAR(hawk.getPosition()->y, 0.0, 1.0);

  hawk.setPosition(0, 0).setJumpDriveCharge(50000);
  apply("71:dock:Hawk:DS3");
  run(30);
  ASSERT_TRUE(hawk.isDocked(harbour->station));
  EXPECT_EQ(apply("101:jump:Hawk:5000"), "[ 101.0] input: 101:jump:Hawk:5000 (not applied: Hawk is docked)\n");
  hawk.setJumpDrive(false);
  EXPECT_EQ(apply("101:jump:Hawk:5000"),
            "[ 101.0] input: 101:jump:Hawk:5000 (not applied: Hawk has no jump drive)\n");
}

// Docking flies there first; a course at warp drops out of it in time to stop where it was going,
// and flies on impulse alone while the bow is off the heading.
TEST_F(CrewInputs, TheHelmDocksFromAfarAndCruisesAtWarp) {
  const Entity hawk = harbour->hawk;
  hawk.setPosition(-6000, 0);
  apply("0:dock:Hawk:DS3");
  game.runWhile([&] { return !hawk.isDocked(harbour->station); }, 120);
  EXPECT_TRUE(hawk.isDocked(harbour->station));
  EXPECT_FALSE(game.flying(hawk));
  apply("0:undock:Hawk");

  const auto warpAsked = [&] { return hawk.get<Helm>()->warp_request; };
  EXPECT_TRUE(apply("0:warp:Hawk:4").ends_with("] input: 0:warp:Hawk:4 (not applied: Hawk has no warp drive)\n"));
  hawk.setWarpDrive(true).setPosition(0, 0).setRotation(0).commandTargetRotation(0);
  EXPECT_TRUE(apply("0:warp:Hawk:4").ends_with("] input: 0:warp:Hawk:4\n"));
  game.step();
  EXPECT_EQ(warpAsked(), 0);  // no course yet
  apply("0:course:Hawk:60000,0");
  game.step();
  EXPECT_EQ(warpAsked(), 4);
  game.runWhile([&] { return game.flying(hawk); }, 120);
  EXPECT_FALSE(game.flying(hawk));
  EXPECT_EQ(warpAsked(), 0);
  run(10);
  EXPECT_NEAR(hawk.getPosition()->x, 60000.0, 1500.0);

  // Turned away from the heading, the helm keeps out of warp until the bow comes round.
  apply("0:course:Hawk:0,0");
  game.step();
  EXPECT_EQ(warpAsked(), 0);
  game.runWhile([&] { return warpAsked() == 0; }, 60);
  EXPECT_EQ(warpAsked(), 4);
  EXPECT_NEAR(std::remainder(*hawk.getRotation() - 180.0, 360.0), 0.0, 5.0);
}

TEST_F(CrewInputs, WeaponsTuneTheBeamsAndCalibrateTheShields) {
  const Entity hawk = harbour->hawk;
  EXPECT_EQ(apply("0:frequency:Hawk:beams:460"), "[   0.0] input: 0:frequency:Hawk:beams:460\n");
  EXPECT_EQ(hawk.getBeamFrequency(), 3);
  EXPECT_EQ(apply("0:frequency:Hawk:shields:800"), "[   0.0] input: 0:frequency:Hawk:shields:800\n");
  run(10);
  EXPECT_EQ(hawk.getShieldsFrequency(), 20);
  hawk.remove<BeamWeapons>();
  EXPECT_EQ(apply("10:frequency:Hawk:beams:400"),
            "[  10.0] input: 10:frequency:Hawk:beams:400 (not applied: Hawk has no beams)\n");
  hawk.remove<Shields>();
  EXPECT_EQ(apply("10:frequency:Hawk:shields:400"),
            "[  10.0] input: 10:frequency:Hawk:shields:400 (not applied: Hawk has no shields)\n");
}

TEST_F(CrewInputs, WeaponsAimTheBeamsAtASystemOrTheHull) {
  const Entity hawk = harbour->hawk;
  EXPECT_EQ(apply("0:aim:Hawk:impulse"), "[   0.0] input: 0:aim:Hawk:impulse\n");
  EXPECT_EQ(hawk.getBeamSystemTargetName(), "impulse");
  EXPECT_EQ(apply("0:aim:Hawk:hull"), "[   0.0] input: 0:aim:Hawk:hull\n");
  EXPECT_EQ(hawk.getBeamSystemTargetName(), "UNKNOWN");
  hawk.remove<BeamWeapons>();
  EXPECT_EQ(apply("0:aim:Hawk:reactor"), "[   0.0] input: 0:aim:Hawk:reactor (not applied: Hawk has no beams)\n");
}

TEST_F(CrewInputs, ScienceScansAndWeaponsFireAndLoad) {
  EXPECT_EQ(apply("0:scan:Hawk:CV7"), "[   0.0] input: 0:scan:Hawk:CV7\n");
  const std::string scanned = run(5);
  EXPECT_NE(scanned.find("] scanned: Hawk scanned ship CV7 (Adder MK5, Radadir) in sector F5\n"), std::string::npos)
      << scanned;
  EXPECT_EQ(apply("5:scan:Hawk:@90000,90000"),
            "[   5.0] input: 5:scan:Hawk:@90000,90000 (not applied: nothing lies within 1000 of (90000, 90000))\n");
  EXPECT_EQ(apply("5:scan:Hawk:Hawk"),
            "[   5.0] input: 5:scan:Hawk:Hawk (not applied: Hawk cannot take itself as its target)\n");

  EXPECT_EQ(apply("5:load:Hawk:5:Homing"), "[   5.0] input: 5:load:Hawk:5:Homing (not applied: Hawk has 5 tubes)\n");
  harbour->hawk.setWeaponStorage("Nuke", 0);
  EXPECT_EQ(apply("5:load:Hawk:4:Nuke"),
            "[   5.0] input: 5:load:Hawk:4:Nuke (not applied: Hawk has no Nuke in stock)\n");
  EXPECT_EQ(apply("5:load:Hawk:0:homing"), "[   5.0] input: 5:load:Hawk:0:homing\n");
  run(20);
  EXPECT_EQ(harbour->hawk.getWeaponTubeLoadType(0), "Homing");
  EXPECT_EQ(apply("25:load:Hawk:0:HVLI"), "[  25.0] input: 25:load:Hawk:0:HVLI (not applied: tube 0 holds Homing)\n");

  EXPECT_EQ(apply("25:fire:Hawk:CV7"), "[  25.0] input: 25:fire:Hawk:CV7\n");
  EXPECT_EQ(harbour->hawk.getTarget(), (std::optional<std::variant<Entity, Vec2>>(harbour->raider)));
  run(1);
  EXPECT_EQ(harbour->hawk.getWeaponTubeLoadType(0), std::nullopt);

  EXPECT_EQ(apply("26:shields:Hawk:up"), "[  26.0] input: 26:shields:Hawk:up\n");
  run(10);
  EXPECT_TRUE(harbour->hawk.getShieldsActive());
}

// Members mend only the rooms they stand in until engineering lets them go where the damage is.
TEST_F(CrewInputs, RepairCrewGoesToTheDamageOnlyWhenAutomatic) {
  const Entity hawk = harbour->hawk;
  const auto mended = [&] {
    int count = 0;
    for (const std::string_view system : th::SYSTEMS) count += hawk.getSystemHealth(system) > 0.5 ? 1 : 0;
    return count;
  };
  for (const std::string_view system : th::SYSTEMS) hawk.setSystemHealth(system, 0.5);
  run(300);
  const int by_themselves = mended();
  EXPECT_LT(by_themselves, static_cast<int>(std::size(th::SYSTEMS)));
  EXPECT_EQ(apply("0:repair:Hawk:auto"), "[ 300.0] input: 0:repair:Hawk:auto\n");
  run(300);
  EXPECT_GT(mended(), by_themselves);
}

TEST_F(CrewInputs, EngineeringAndWaypoints) {
  EXPECT_EQ(apply("0:power:Hawk:warp:100"), "[   0.0] input: 0:power:Hawk:warp:100 (not applied: Hawk has no warp)\n");
  EXPECT_EQ(apply("0:power:Hawk:impulse:300"), "[   0.0] input: 0:power:Hawk:impulse:300\n");
  EXPECT_EQ(apply("0:coolant:Hawk:impulse:50"), "[   0.0] input: 0:coolant:Hawk:impulse:50\n");
  run(30);
  EXPECT_DOUBLE_EQ(harbour->hawk.getSystemPower("impulse"), 3.0);
  EXPECT_DOUBLE_EQ(harbour->hawk.getSystemCoolant("impulse"), 0.5);

  for (int i = 0; i < GameSession::kMostWaypoints; ++i) apply("30:waypoint:Hawk:100," + std::to_string(i));
  EXPECT_EQ(harbour->hawk.getWaypointCount(), GameSession::kMostWaypoints);
  EXPECT_EQ(harbour->hawk.getWaypoint(9), (Vec2{100, 8}));
  EXPECT_EQ(apply("30:waypoint:Hawk:0,0"),
            "[  30.0] input: 30:waypoint:Hawk:0,0 (not applied: Hawk has 9 waypoints, the most it can have)\n");
}

// A reply chosen on the page of a station destroyed meanwhile runs nothing and closes the window.
TEST_F(CrewInputs, AReplyToAPartnerThatIsGone) {
  harbour->raider.destroy();  // a station under attack offers no replies
  ASSERT_NE(apply("0:hail:Hawk:DS3").find("comms (Hawk): "), std::string::npos);
  ASSERT_FALSE(game.replies(harbour->hawk).empty());
  const std::string reply = game.replies(harbour->hawk).front();
  harbour->station.destroy();
  taken();
  EXPECT_EQ(apply("0:reply:Hawk:" + reply),
            "[   0.0] input: 0:reply:Hawk:" + reply +
                " (not applied: the partner of Hawk is gone; the window closes)\n"
                "[   0.0] comms (Hawk): (no page open)\n");
  EXPECT_FALSE(game.commsPage(harbour->hawk));
  EXPECT_TRUE(harbour->hawk.isCommsInactive());
}

TEST_F(CrewInputs, AShipAndATargetNamedNearAPoint) {
  const std::string hailed = apply("0:hail:@50,-50:DS3");
  EXPECT_TRUE(hailed.starts_with("[   0.0] input: 0:hail:@50,-50:DS3\n[   0.0] comms (Hawk): ")) << hailed;
  EXPECT_EQ(apply("0:close:@900,0"),
            "[   0.0] input: 0:close:@900,0 (not applied: no player ship lies nearest within 1000 of (900, 0))\n");
  const std::string raider = apply("0:hail:Hawk:@0,1100");
  EXPECT_TRUE(raider.starts_with("[   0.0] input: 0:hail:Hawk:@0,1100 (hails CV7)\n[   0.0] comms (Hawk): ")) << raider;
}


// A console counts as staffed from the player's seat to the player's leaving, and only that one.
TEST_F(CrewInputs, APlayerSitsAtOneConsoleUntilLeavingIt) {
  const Entity hawk = harbour->hawk;
  for (const auto& [name, position] : kCrewPositionNames) {
    SCOPED_TRACE(name);
    EXPECT_EQ(apply("0:crew:Hawk:" + std::string(name)), "[   0.0] input: 0:crew:Hawk:" + std::string(name) + "\n");
    for (const auto& [other, other_position] : kCrewPositionNames) {
      EXPECT_EQ(hawk.hasPlayerAtPosition(other), other_position == position) << other;
    }
    EXPECT_EQ(apply("0:leave:#1:" + std::string(name)), "[   0.0] input: 0:leave:#1:" + std::string(name) + "\n");
    for (const auto& [other, other_position] : kCrewPositionNames) {
      EXPECT_FALSE(hawk.hasPlayerAtPosition(other)) << other;
    }
  }
}

TEST_F(CrewInputs, SeatsThatAreTakenEmptyOrOnAShipThatIsGone) {
  const Entity hawk = harbour->hawk;
  apply("0:crew:Hawk:Science");
  EXPECT_EQ(apply("0:crew:#1:science"),
            "[   0.0] input: 0:crew:#1:science (not applied: a player sits at Science of Hawk already)\n");
  EXPECT_EQ(apply("0:leave:Hawk:Relay"),
            "[   0.0] input: 0:leave:Hawk:Relay (not applied: nobody sits at Relay of Hawk)\n");
  EXPECT_EQ(apply("0:crew:#2:Helms"), "[   0.0] input: 0:crew:#2:Helms (not applied: no player ship is in slot 2)\n");
  hawk.destroy();
  taken();
  EXPECT_EQ(apply("0:crew:Hawk:Helms"),
            "[   0.0] input: 0:crew:Hawk:Helms (not applied: no player ship \"Hawk\"; there are no player ships)\n");
  EXPECT_EQ(apply("0:leave:#1:Science"),
            "[   0.0] input: 0:leave:#1:Science (not applied: no player ship is in slot 1)\n");
}

// "#N" keeps naming the ship of its slot when the scenario renames it.
TEST_F(CrewInputs, ASlotNamesItsShipWhateverItIsCalled) {
  EXPECT_EQ(apply("0:button:#1:Rename"),
            "[   0.0] input: 0:button:#1:Rename\n"
            "[   0.0] call sign: Hawk is now Kestrel\n"
            "[   0.0] console (Kestrel): button leaves Relay: Rename\n");
  EXPECT_EQ(apply("0:shields:#1:up"), "[   0.0] input: 0:shields:#1:up\n");
  run(10);
  EXPECT_TRUE(harbour->hawk.getShieldsActive());
  EXPECT_EQ(apply("0:hail:Kestrel:#1"),
            "[  10.0] input: 0:hail:Kestrel:#1 (not applied: Kestrel cannot take itself as its target)\n");
  EXPECT_EQ(apply("0:radar:#2"), "[  10.0] input: 0:radar:#2 (not applied: no player ship is in slot 2)\n");
}

// The radar shows what has a radar trace within the range, nearest first (equally near ones in
// the order they were made), and a faction once scanned, or at once for what cannot be scanned.
TEST_F(CrewInputs, TheRadarListsWhatLiesInRangeNearestFirst) {
  const Entity hawk = harbour->hawk;
  hawk.setLongRangeRadarRange(20000);
  harbour->Asteroid().setPosition(0, -19999);
  harbour->Asteroid().setPosition(0, -20001);
  EXPECT_EQ(apply("0:radar:Hawk"),
            "[   0.0] input: 0:radar:Hawk\n"
            "[   0.0] radar (Hawk): 5 objects within 20000\n"
            "         station DS3 at (900, 0), Diver Uvud\n"
            "         artifact (no call sign) at (-900, 0)\n"
            "         nebula (no call sign) at (-1000, 50)\n"
            "         ship CV7 at (0, 1200)\n"
            "         asteroid (no call sign) at (0, -19999)\n");
  apply("0:scan:Hawk:CV7");
  run(10);
  const std::string seen = apply("10:radar:Hawk");
  EXPECT_NE(seen.find("\n         ship CV7 at (0, 1200), Radadir\n"), std::string::npos) << seen;
}

// The hits of one second from the first are summed into one line, which comes once the second has
// passed, or before the ship's destruction; hits on other ships are not written.
TEST_F(CrewInputs, HitsOnAPlayerShipASecondAtATime) {
  harbour->hailed = true;  // no hail to write in between
  const Entity hawk = harbour->hawk;
  hawk.setHullMax(200).setHull(200).setShieldsMax({50, 50}).setShields({50, 50});
  const auto hit = [&](Entity target, double amount, const std::string& type, Entity by) {
    game.host().applyDamageToEntity(target, amount, {type, std::nullopt, by});
  };
  hit(hawk, 10, "energy", harbour->raider);
  hit(harbour->raider, 10, "energy", hawk);
  game.step();
  hit(hawk, 5, "kinetic", harbour->raider);
  hit(hawk, 0.25, "energy", harbour->raider);
  game.run(0.9);
  hit(hawk, 2, "energy", {});
  EXPECT_EQ(taken(), "");  // 0.95 s after the first hit
  game.step();
  EXPECT_EQ(taken(),
            "[   1.0] hit: Hawk hit by CV7 (energy), CV7 (kinetic), nobody known (energy), 17.2 damage "
            "(shields 0.0, hull 17.2); hull 183 of 200, shields 100 of 100\n");

  hawk.commandSetShields(true);
  game.run(5);
  hit(hawk, 30, "energy", harbour->artifact);
  hit(hawk, 500, "kinetic", harbour->raider);
  EXPECT_EQ(taken(), "[   6.0] hit: Hawk hit by an artifact (energy), CV7 (kinetic), 530.0 damage (shields 50.0, hull "
                     "480.0); hull 0 of 200, shields 50 of 100\n"
                     "[   6.0] destroyed: player ship Hawk (Atlantis, Diver Uvud) in sector F5\n");
}

// A dealer destroyed before its hit lands is named so.
TEST_F(CrewInputs, TheLastHitsComeBeforeTheFates) {
  harbour->raider.destroy();
  game.step();
  taken();
  game.host().applyDamageToEntity(harbour->hawk, 4, {"kinetic", std::nullopt, harbour->raider});
  game.step();
  game.noteFates();
  const std::string end = taken();
  EXPECT_TRUE(end.starts_with("[   0.1] hit: Hawk hit by something since destroyed (kinetic), 4.0 damage (shields 0.0, "
                              "hull 4.0)"))
      << end;
  EXPECT_NE(end.find("\n[   0.1] fate: Hawk"), std::string::npos) << end;
}

// A docked ship that loses its carrier leaves a dock named by the carrier's last call sign.
TEST_F(CrewInputs, ACarrierThatIsGoneIsNamedByItsLastCallSign) {
  apply("0:dock:Hawk:DS3");
  run(30);
  ASSERT_TRUE(harbour->hawk.isDocked(harbour->station));
  harbour->station.setCallSign("DS4");
  EXPECT_EQ(run(0.05), "");
  harbour->station.destroy();
  const std::string gone = run(0.05);
  EXPECT_NE(gone.find("] undocked: Hawk from DS4\n"), std::string::npos) << gone;
}

// What a scenario makes itself is announced as well as what a crew takes.
TEST_F(CrewInputs, EveryNewPlayerShipIsAnnouncedHoweverItIsMade) {
  harbour->PlayerSpaceship().setTemplate("Phobos M3P").setCallSign("Wren").setPosition(25000, 0);
  EXPECT_EQ(run(0.05), "[   0.1] new player ship: Wren (Phobos M3P, Diver Uvud) in sector F6\n");
  EXPECT_TRUE(apply("0:radar:#2").starts_with("[   0.1] input: 0:radar:#2\n[   0.1] radar (Wren): "));
}

// A ship moved away and removed at once was last seen where it stood before.
TEST_F(CrewInputs, TheDestroyedAreReportedWhereTheyWereLastSeen) {
  harbour->raider.setPosition(90000, 90000);
  harbour->raider.destroy();
  EXPECT_EQ(taken(), "[   0.0] destroyed: ship CV7 (Adder MK5, Radadir) in sector F5\n");
  harbour->station.setPosition(90000, 90000);
  run(0.05);
  harbour->station.destroy();
  EXPECT_EQ(taken(), "[   0.1] destroyed: station DS3 (Small Station, Diver Uvud) in sector J9\n");
}

// An info line that changes only in its numbers is written at most once a minute; one that
// changes otherwise at once.
TEST_F(CrewInputs, AnInfoLineThatCountsIsWrittenOnceAMinute) {
  harbour->hailed = true;
  const Entity hawk = harbour->hawk;
  hawk.addCustomInfo("Helms", "timer", "Game Timer: 100");
  EXPECT_EQ(run(0.05), "[   0.1] console (Hawk): info appears on Helms: Game Timer: 100\n");
  hawk.addCustomInfo("Helms", "timer", "Game Timer: 99");
  EXPECT_EQ(run(59.9), "");
  hawk.addCustomInfo("Helms", "timer", "Game Timer: 40");
  EXPECT_EQ(run(0.2),
            "[  60.0] console (Hawk): info leaves Helms: Game Timer: 100\n"
            "[  60.0] console (Hawk): info appears on Helms: Game Timer: 40\n");
  hawk.addCustomInfo("Helms", "timer", "Time is up");
  EXPECT_EQ(run(0.05),
            "[  60.2] console (Hawk): info leaves Helms: Game Timer: 40\n"
            "[  60.2] console (Hawk): info appears on Helms: Time is up\n");
}

}  // namespace
}  // namespace tarnholm
