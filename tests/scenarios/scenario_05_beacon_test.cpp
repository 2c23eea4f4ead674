#include "scenarios/scenario_05_beacon/beacon_of_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "libs/utils.h"
#include "scenarios/scenario_game.h"

namespace tarnholm {
namespace {

using Mission = BeaconOfLight;

constexpr std::string_view kTransportLost = "What the hell? I told you NOT to destroy the transport.";

double distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

class BeaconTest : public testing::Test {
 protected:
  /// How many entries of the crew's ship's log begin with `start`.
  int logged(std::string_view start) const { return game.logEntriesStartingWith(player, start); }
  std::string lastLog() const { return game.lastLogEntry(player); }
  bool at(Mission::MissionStep step) const { return game->mission_state == step; }
  bool dockAt(Entity station) { return game.session.dockAt(player, station); }
  void moveTo(double x, double y) {
    game.session.undock(player);
    player.setPosition(x, y);
  }
  Vec2 positionOf(Entity e) const { return e.getPosition().value_or(Vec2{}); }

  // Each step plays its link of the chain the way the crew would.
  void approachRT4() {
    moveTo(7000, 31250);
    game.session.step();
  }
  void loseRT4() {
    game->transport_RT4.destroy();
    game.session.step();
  }
  void collectPod() {
    const Vec2 pod = positionOf(game->life_pod);
    moveTo(pod.x, pod.y);
    game.session.runWhile([&] { return at(&Mission::missionRT4EscapeDropped); }, 5);
  }
  void reportDeath() { ASSERT_TRUE(dockAt(game->research_station)); }
  void deliverDiplomat() { ASSERT_TRUE(dockAt(game->orion_station)); }
  void fetchCriminals() { ASSERT_TRUE(dockAt(game->refugee_station)); }
  void headHome() {
    moveTo(0, 0);
    game.session.step();
  }
  void beatAmbush() {
    for (const Entity& ship : game->ambush_ships) ship.destroy();
    ASSERT_TRUE(dockAt(game->orion_station));
  }
  void reachConvoy() {
    const Vec2 freighter = positionOf(game->dizede_transport);
    moveTo(freighter.x + 5000, freighter.y);
    game.session.step();
  }
  void identifyTransport() {
    game.session.scan(player, game->dizede_transport);
    game.session.run(4);
  }
  void disableTransport() {
    game->dizede_transport.setSystemHealth("impulse", -0.5);  // as the beams leave it
    game.session.step();
  }
  void recover() {
    const Vec2 freighter = positionOf(game->dizede_transport);
    game->recovery_team.setPosition(freighter.x + 500, freighter.y);
    game.session.step();
  }
  void debrief() { ASSERT_TRUE(dockAt(game->orion_station)); }

  /// Plays the chain until `target` is the current link.
  void playTo(Mission::MissionStep target) {
    using Play = void (BeaconTest::*)();
    struct Link {
      Mission::MissionStep step;
      Play play;
    };
    static const Link kLinks[] = {
        {&Mission::missionStartState, &BeaconTest::approachRT4},
        {&Mission::missionRT4UnderAttack, &BeaconTest::loseRT4},
        {&Mission::missionRT4EscapeDropped, &BeaconTest::collectPod},
        {&Mission::missionRT4Died, &BeaconTest::reportDeath},
        {&Mission::missionRT4PickedUp, &BeaconTest::deliverDiplomat},
        {&Mission::missionRetrieveCriminals, &BeaconTest::fetchCriminals},
        {&Mission::missionWaitForAmbush, &BeaconTest::headHome},
        {&Mission::missionAmbushed, &BeaconTest::beatAmbush},
        {&Mission::missionGotoTransport, &BeaconTest::reachConvoy},
        {&Mission::missionIdentifyTransport, &BeaconTest::identifyTransport},
        {&Mission::missionStopTransport, &BeaconTest::disableTransport},
        {&Mission::missionTransportWaitForRecovery, &BeaconTest::recover},
        {&Mission::missionTransportDone, &BeaconTest::debrief},
    };
    while (!at(target)) {
      const Mission::MissionStep before = game->mission_state;
      const Link* link = nullptr;
      for (const Link& l : kLinks) {
        if (l.step == before) link = &l;
      }
      ASSERT_NE(link, nullptr) << "the chain has ended";
      (this->*link->play)();
      if (testing::Test::HasFatalFailure()) return;
      ASSERT_NE(game->mission_state, before) << "link " << (link - kLinks) << " did not move on";
    }
  }

  ScenarioGame<Mission> game{{}, 3};
  Entity player = game->player;
};

TEST(BeaconListing, NameTypeAndDescription) {
  const std::string listed = runnerOutput({"list", "scenario_05_beacon"});
  EXPECT_NE(listed.find("scenario_05_beacon: Beacon of Light series\n  Type: Mission\n  Description:\n"),
            std::string::npos)
      << listed;
  EXPECT_NE(listed.find("    This scenario is limited to one player ship: the Atlantis Vorrin. Estimated duration: 1 "
                        "hour\n  Settings: none\n"),
            std::string::npos);
}

TEST_F(BeaconTest, TheOutpostAndTheLostTransport) {
  EXPECT_EQ(player.getCallSign(), "Vorrin");
  EXPECT_EQ(player.getTypeName(), "Atlantis");
  EXPECT_FALSE(game->allowNewPlayerShips());
  const struct {
    Entity station;
    const char* call_sign;
    const char* faction;
    const char* size;
  } stations[] = {{game->research_station, "Research-1", "Diver Uvud", "Small Station"},
                  {game->orion_station, "Orion-5", "Diver Uvud", "Medium Station"},
                  {game->omega_station, "Omega", "Dizede", "Large Station"},
                  {game->refugee_station, "Refugee-X", "Independent", "Small Station"}};
  for (const auto& s : stations) {
    EXPECT_EQ(s.station.getCallSign(), s.call_sign);
    EXPECT_EQ(s.station.getFaction(), s.faction) << s.call_sign;
    EXPECT_EQ(s.station.getTypeName(), s.size) << s.call_sign;
  }
  const Entity rt4 = game->transport_RT4;
  EXPECT_EQ(rt4.getCallSign(), "RT-4");
  EXPECT_EQ(rt4.getHull(), 1.0);
  EXPECT_EQ(rt4.getShieldMax(0), 1.0);
  EXPECT_EQ(rt4.getShieldMax(1), 1.0);
  EXPECT_LE(rt4.getShieldLevel(0), 1.0);
  EXPECT_EQ(rt4.getOrder(), "Idle");
  EXPECT_FALSE(game.session.hail(player, rt4));
  EXPECT_EQ(game->rt4_guards[1].getRotation(), 180.0);
  EXPECT_EQ(game->rt4_guards[0].getFaction(), "Dizede");

  EXPECT_EQ(game.all("Nebula").size(), 11U);
  const std::vector<Entity> asteroids = game.all("Asteroid");
  ASSERT_EQ(asteroids.size(), 50U);
  for (const Entity& a : asteroids) {
    EXPECT_LE(distanceToSegment(positionOf(a), {-7500, -10000}, {-12500, 30000}), 2000.0 + 1e-6);
  }
  EXPECT_EQ(game.all("CpuShip").size(), 6U + 1U + 2U);
  EXPECT_EQ(logged("Vorrin, come in. We have lost contact with the transport RT-4"), 1);
  EXPECT_TRUE(at(&Mission::missionStartState));
}

TEST_F(BeaconTest, TheWholeChainToTheAssault) {
  approachRT4();
  EXPECT_TRUE(at(&Mission::missionRT4UnderAttack));
  EXPECT_EQ(game->rt4_guards[0].getOrder(), "Roaming");

  loseRT4();
  EXPECT_TRUE(at(&Mission::missionRT4EscapeDropped));
  EXPECT_TRUE(lastLog().ends_with("And destroy those Dizede scum while you are at it!")) << lastLog();
  const Entity pod = game->life_pod;
  EXPECT_EQ(positionOf(pod), (Vec2{3750, 31250}));
  EXPECT_EQ(pod.getDescription("notscanned"), "Life Pod");
  EXPECT_EQ(pod.getDescription("simplescan"), "J. J. Johnson in Life Pod");

  collectPod();
  EXPECT_TRUE(at(&Mission::missionRT4PickedUp));
  EXPECT_TRUE(game->jjj_alive);
  EXPECT_EQ(logged("The diplomat is safely aboard."), 1);

  deliverDiplomat();
  EXPECT_TRUE(at(&Mission::missionRetrieveCriminals));
  EXPECT_TRUE(lastLog().starts_with("J.J. Johnson thanks you for rescuing him and tells you about his mission.\n\n"));
  EXPECT_EQ(player.getWeaponStorageMax("Nuke"), 0);
  EXPECT_EQ(player.getWeaponStorage("EMP"), 0);

  fetchCriminals();
  EXPECT_TRUE(at(&Mission::missionWaitForAmbush));

  headHome();
  EXPECT_TRUE(at(&Mission::missionAmbushed));
  EXPECT_TRUE(lastLog().starts_with("Sllaaami graa kully fartsy!")) << lastLog();
  const Entity starhammer = game->ambush_ships[0];
  EXPECT_EQ(starhammer.getTypeName(), "Starhammer II");
  EXPECT_EQ(starhammer.getOrder(), "Attack");
  EXPECT_EQ(starhammer.getOrderTarget(), player);
  std::vector<Entity> jammers;
  for (const Entity& e : game.host().getAllObjects<Entity>()) {
    if (e.getRange() > 0) jammers.push_back(e);
  }
  ASSERT_EQ(jammers.size(), 1U);
  EXPECT_EQ(jammers[0].getFaction(), "Dizede");
  const Vec2 home = positionOf(player);
  EXPECT_EQ(positionOf(jammers[0]), (Vec2{home.x - 2008, home.y + 2711}));
  EXPECT_EQ(jammers[0].getDescription("notscanned"), "High powered field generator");

  beatAmbush();
  EXPECT_TRUE(at(&Mission::missionGotoTransport));
  EXPECT_TRUE(
      lastLog().ends_with("We have refitted your nukes and EMPs. Awesome job taking out the Dizede without those."))
      << lastLog();
  EXPECT_EQ(player.getWeaponStorageMax("Nuke"), 4);
  EXPECT_EQ(player.getWeaponStorage("Nuke"), 4);
  EXPECT_EQ(player.getWeaponStorage("EMP"), 6);
  ASSERT_EQ(game->transports.size(), 5U);
  for (const Entity& freighter : game->transports) {
    EXPECT_EQ(freighter.getFaction(), "Independent");
    const Vec2 p = positionOf(freighter);
    EXPECT_LE(std::abs(p.x - 50000), 10000.0);
    EXPECT_LE(std::abs(p.y + 30000), 10000.0);
  }
  EXPECT_EQ(game->dizede_transport.getFaction(), "Dizede");

  reachConvoy();
  EXPECT_TRUE(at(&Mission::missionIdentifyTransport));
  EXPECT_EQ(game->dizede_transport.getOrder(), "Dock");
  EXPECT_EQ(game->transports[4].getOrderTarget(), game->research_station);
  identifyTransport();
  EXPECT_TRUE(at(&Mission::missionStopTransport));
  EXPECT_EQ(lastLog(), "Transport identified. Take out their impulse engines so we can capture it.");

  const std::string call_sign = game->dizede_transport.getCallSign();
  disableTransport();
  EXPECT_TRUE(at(&Mission::missionTransportWaitForRecovery));
  const Entity freighter = game->dizede_transport;
  EXPECT_EQ(freighter.getFaction(), "Independent");
  EXPECT_EQ(freighter.getCallSign(), call_sign + "-CAP");
  EXPECT_EQ(freighter.getImpulseMaxSpeed().forward, 70.0);
  EXPECT_TRUE(freighter.hasJumpDrive());
  const Entity team = game->recovery_team;
  EXPECT_EQ(team.getCallSign(), "RTRV");
  EXPECT_EQ(team.getOrder(), "Fly towards (ignore all)");
  const Vec2 offset{positionOf(team).x - positionOf(freighter).x, positionOf(team).y - positionOf(freighter).y};
  EXPECT_TRUE(offset.x <= -8000 && offset.x >= -10000 && offset.y >= 8000 && offset.y <= 10000);

  recover();
  EXPECT_TRUE(at(&Mission::missionTransportDone));
  EXPECT_EQ(freighter.getOrderTarget(), game->orion_station);
  debrief();
  EXPECT_EQ(game->mission_state, nullptr);
  EXPECT_EQ(logged("Thanks to the Dizede death squad you captured"), 1);
  const std::vector<Entity> ships = game.all("CpuShip");
  const Entity ranus = ships.back();
  EXPECT_EQ(ranus.getTypeName(), "Ranus U");
  EXPECT_EQ(ranus.getOrderTarget(), player);
  EXPECT_EQ(ships[ships.size() - 2].getOrderTarget(), game->omega_station);

  game.session.run(5);
  EXPECT_FALSE(game.session.winner());
  game->omega_station.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
}

TEST_F(BeaconTest, OmegaDestroyedInTheFirstTickWins) {
  game->omega_station.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Diver Uvud");
  EXPECT_TRUE(at(&Mission::missionStartState));
}

TEST_F(BeaconTest, GuardsDestroyedFirstStillDropThePod) {
  approachRT4();
  for (const Entity& guard : game->rt4_guards) guard.destroy();
  game.session.step();
  EXPECT_TRUE(at(&Mission::missionRT4EscapeDropped));
  EXPECT_FALSE(game->transport_RT4.isValid());
  EXPECT_TRUE(game->life_pod.isValid());
  EXPECT_TRUE(lastLog().starts_with("RT-4 was destroyed, but not before it launched an escape pod."));
  EXPECT_EQ(lastLog().find("Dizede scum"), std::string::npos);
}

TEST_F(BeaconTest, ATransportLostBeforeTheCrewCameStillDropsThePod) {
  game->transport_RT4.destroy();
  game.session.run(1);
  EXPECT_TRUE(at(&Mission::missionRT4EscapeDropped));
  EXPECT_FALSE(game.session.hail(player, game->transport_RT4));
}

struct PodCase {
  const char* name;
  double wait;
  bool alive;
};

class BeaconPod : public BeaconTest, public testing::WithParamInterface<PodCase> {};

TEST_P(BeaconPod, TheDiplomatLastsThreeHundredSeconds) {
  playTo(&Mission::missionRT4EscapeDropped);
  moveTo(22400, 18200);  // out of the guards' reach while the time passes
  game.session.run(GetParam().wait);
  collectPod();
  EXPECT_EQ(game->jjj_alive, GetParam().alive);
  if (GetParam().alive) {
    EXPECT_TRUE(at(&Mission::missionRT4PickedUp));
    return;
  }
  EXPECT_TRUE(at(&Mission::missionRT4Died));
  EXPECT_EQ(logged("J.J. Johnson has suffocated in the pod."), 1);
  ASSERT_TRUE(dockAt(game->orion_station));  // Orion-5 waits for the body at Research-1 first
  EXPECT_TRUE(at(&Mission::missionRT4Died));
  reportDeath();
  EXPECT_EQ(lastLog(),
            "J.J. Johnson transmitted his mission details to Orion-5 before he passed away. Head to "
            "Orion-5 in sector G3 for details.");
  deliverDiplomat();
  EXPECT_TRUE(
      lastLog().starts_with("J.J. Johnson's message toward Orion-5 is clear:\n\nHe has come back from Refugee-X"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BeaconPod,
                         testing::Values(PodCase{"InTime", 295, true}, PodCase{"TooLate", 301, false}),
                         [](const testing::TestParamInfo<PodCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST_F(BeaconTest, AnAmbushSurvivorHoldsBackTheConvoy) {
  playTo(&Mission::missionAmbushed);
  ASSERT_TRUE(dockAt(game->orion_station));
  EXPECT_EQ(lastLog(), "We have refitted your nukes and EMPs. Now to get those Dizede!");
  EXPECT_EQ(player.getWeaponStorageMax("EMP"), 6);
  EXPECT_TRUE(at(&Mission::missionAmbushed));
  const std::size_t entries = GameSession::shipLog(player).size();
  ASSERT_TRUE(dockAt(game->orion_station));
  EXPECT_EQ(GameSession::shipLog(player).size(), entries);
  game->ambush_ships[0].destroy();
  game->ambush_ships[1].destroy();
  ASSERT_TRUE(dockAt(game->orion_station));
  EXPECT_EQ(GameSession::shipLog(player).size(), entries);
  game->ambush_ships[2].destroy();
  ASSERT_TRUE(dockAt(game->orion_station));
  EXPECT_TRUE(at(&Mission::missionGotoTransport));
  EXPECT_TRUE(lastLog().ends_with("scan the ships to find the Dizede transport.")) << lastLog();
}

TEST_F(BeaconTest, AnEmptyMagazineGetsItsFullCapacityBack) {
  playTo(&Mission::missionRT4PickedUp);
  player.setWeaponStorage("Nuke", 0).setWeaponStorage("EMP", 0);
  playTo(&Mission::missionGotoTransport);
  EXPECT_EQ(player.getWeaponStorage("Nuke"), 4);
  EXPECT_EQ(player.getWeaponStorage("EMP"), 6);
  EXPECT_FALSE(player.getChecked<BeaconShipFields>().old_nuke_max);
}

class BeaconTransportLost : public BeaconTest, public testing::WithParamInterface<Mission::MissionStep> {};

TEST_P(BeaconTransportLost, DestroyingTheFoundFreighterLoses) {
  playTo(GetParam());
  game->dizede_transport.destroy();
  game.session.run(2);
  EXPECT_EQ(game.session.winner(), "Dizede");
  EXPECT_EQ(logged(kTransportLost), 1);
  EXPECT_TRUE(at(GetParam()));
  game->omega_station.destroy();  // a later victory for the crews changes nothing
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
}

INSTANTIATE_TEST_SUITE_P(Links, BeaconTransportLost,
                         testing::Values(&Mission::missionIdentifyTransport, &Mission::missionStopTransport,
                                         &Mission::missionTransportWaitForRecovery));

struct LossCase {
  const char* name;
  Entity Mission::*lost;
};

class BeaconLoss : public BeaconTest, public testing::WithParamInterface<LossCase> {};

TEST_P(BeaconLoss, LosingTheShipOrAHomeStationLoses) {
  (game.scenario().*GetParam().lost).destroy();
  game->omega_station.destroy();
  game.session.step();
  EXPECT_EQ(game.session.winner(), "Dizede");
}

INSTANTIATE_TEST_SUITE_P(Cases, BeaconLoss,
                         testing::Values(LossCase{"PlayerShip", &Mission::player},
                                         LossCase{"Research1", &Mission::research_station},
                                         LossCase{"Orion5", &Mission::orion_station}),
                         [](const testing::TestParamInfo<LossCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST_F(BeaconTest, WavesGrowByOneShipWhileTheTeamTravels) {
  playTo(&Mission::missionTransportWaitForRecovery);
  game->recovery_team.setPosition(-200000, 200000);  // far enough not to arrive during the test
  const auto hornets = [&] {
    std::vector<Entity> found;
    for (const Entity& ship : game.all("CpuShip")) {
      if (ship.getTypeName() == "MT52 Hornet" && ship.getFaction() == "Dizede" && ship.getOrderTarget() == player) {
        found.push_back(ship);
      }
    }
    return found;
  };
  game.session.run(39.9);
  EXPECT_TRUE(hornets().empty());
  game.session.run(0.2);
  ASSERT_EQ(hornets().size(), 1U);
  const double d = distance(hornets()[0], game->dizede_transport);
  EXPECT_TRUE(d >= 7900 && d <= 12100) << d;
  game.session.run(121);
  EXPECT_EQ(hornets().size(), 3U);
  game.session.run(121);
  EXPECT_EQ(hornets().size(), 6U);
  EXPECT_EQ(game->wait_enemy_count, 4);
}

TEST(BeaconReplay, SameSeedSameTranscript) {
  const auto play = [] {
    ScenarioGame<Mission> game({}, 8);
    game->player.setPosition(7000, 31250);
    game.session.run(60);
    return game.session.transcript();
  };
  const std::string first = play();
  EXPECT_NE(first.find("Vorrin, come in."), std::string::npos) << first;
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace tarnholm
