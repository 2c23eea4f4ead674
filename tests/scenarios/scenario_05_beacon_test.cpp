#include "scenarios/scenario_05_beacon/beacon_of_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "api/entity.h"
#include "cli/runner.h"
#include "game/game_session.h"
#include "libs/utils.h"
#include "scenarios/objects_of_kind.h"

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
  void SetUp() override {
    mission = dynamic_cast<Mission*>(game.start(Mission::kModule));
    ASSERT_NE(mission, nullptr);
    player = mission->player;
  }

  /// How many entries of the crew's ship's log begin with `start`.
  int logged(std::string_view start) const {
    int count = 0;
    for (const std::string& text : GameSession::shipLog(player)) count += text.starts_with(start) ? 1 : 0;
    return count;
  }
  std::string lastLog() const {
    const std::vector<std::string> log = GameSession::shipLog(player);
    return log.empty() ? "" : log.back();
  }
  bool at(Mission::MissionStep step) const { return mission->mission_state == step; }
  bool dockAt(Entity station) { return game.dockAt(player, station); }
  void moveTo(double x, double y) {
    game.undock(player);
    player.setPosition(x, y);
  }
  Vec2 positionOf(Entity e) const { return e.getPosition().value_or(Vec2{}); }

  // Each step plays its link of the chain the way the crew would.
  void approachRT4() {
    moveTo(7000, 31250);
    game.step();
  }
  void loseRT4() {
    mission->transport_RT4.destroy();
    game.step();
  }
  void collectPod() {
    const Vec2 pod = positionOf(mission->life_pod);
    moveTo(pod.x, pod.y);
    game.runWhile([&] { return at(&Mission::missionRT4EscapeDropped); }, 5);
  }
  void reportDeath() { ASSERT_TRUE(dockAt(mission->research_station)); }
  void deliverDiplomat() { ASSERT_TRUE(dockAt(mission->orion_station)); }
  void fetchCriminals() { ASSERT_TRUE(dockAt(mission->refugee_station)); }
  void headHome() {
    moveTo(0, 0);
    game.step();
  }
  void beatAmbush() {
    for (const Entity& ship : mission->ambush_ships) ship.destroy();
    ASSERT_TRUE(dockAt(mission->orion_station));
  }
  void reachConvoy() {
    const Vec2 freighter = positionOf(mission->dizede_transport);
    moveTo(freighter.x + 5000, freighter.y);
    game.step();
  }
  void identifyTransport() {
    game.scan(player, mission->dizede_transport);
    game.run(4);
  }
  void disableTransport() {
    mission->dizede_transport.setSystemHealth("impulse", -0.5);  // as the beams leave it
    game.step();
  }
  void recover() {
    const Vec2 freighter = positionOf(mission->dizede_transport);
    mission->recovery_team.setPosition(freighter.x + 500, freighter.y);
    game.step();
  }
  void debrief() { ASSERT_TRUE(dockAt(mission->orion_station)); }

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
      const Mission::MissionStep before = mission->mission_state;
      const Link* link = nullptr;
      for (const Link& l : kLinks) {
        if (l.step == before) link = &l;
      }
      ASSERT_NE(link, nullptr) << "the chain has ended";
      (this->*link->play)();
      if (testing::Test::HasFatalFailure()) return;
      ASSERT_NE(mission->mission_state, before) << "link " << (link - kLinks) << " did not move on";
    }
  }

  GameSession game{{.seed = 3}};
  Mission* mission = nullptr;
  Entity player;
};

TEST(BeaconListing, NameTypeAndDescription) {
  std::ostringstream out, err;
  const std::vector<std::string_view> args{"list", "scenario_05_beacon"};
  ASSERT_EQ(runCli(args, out, err), 0);
  const std::string listed = out.str();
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
  EXPECT_FALSE(mission->allowNewPlayerShips());
  const struct {
    Entity station;
    const char* call_sign;
    const char* faction;
    const char* size;
  } stations[] = {{mission->research_station, "Research-1", "Diver Uvud", "Small Station"},
                  {mission->orion_station, "Orion-5", "Diver Uvud", "Medium Station"},
                  {mission->omega_station, "Omega", "Dizede", "Large Station"},
                  {mission->refugee_station, "Refugee-X", "Independent", "Small Station"}};
  for (const auto& s : stations) {
    EXPECT_EQ(s.station.getCallSign(), s.call_sign);
    EXPECT_EQ(s.station.getFaction(), s.faction) << s.call_sign;
    EXPECT_EQ(s.station.getTypeName(), s.size) << s.call_sign;
  }
  const Entity rt4 = mission->transport_RT4;
  EXPECT_EQ(rt4.getCallSign(), "RT-4");
  EXPECT_EQ(rt4.getHull(), 1.0);
  EXPECT_EQ(rt4.getShieldMax(0), 1.0);
  EXPECT_EQ(rt4.getShieldMax(1), 1.0);
  EXPECT_LE(rt4.getShieldLevel(0), 1.0);
  EXPECT_EQ(rt4.getOrder(), "Idle");
  EXPECT_FALSE(game.hail(player, rt4));
  EXPECT_EQ(mission->rt4_guards[1].getRotation(), 180.0);
  EXPECT_EQ(mission->rt4_guards[0].getFaction(), "Dizede");

  Host& host = game.host();
  EXPECT_EQ(objectsOfKind(host, "Nebula").size(), 11U);
  const std::vector<Entity> asteroids = objectsOfKind(host, "Asteroid");
  ASSERT_EQ(asteroids.size(), 50U);
  for (const Entity& a : asteroids) {
    EXPECT_LE(distanceToSegment(positionOf(a), {-7500, -10000}, {-12500, 30000}), 2000.0 + 1e-6);
  }
  EXPECT_EQ(objectsOfKind(host, "CpuShip").size(), 6U + 1U + 2U);
  EXPECT_EQ(logged("Vorrin, come in. We have lost contact with the transport RT-4"), 1);
  EXPECT_TRUE(at(&Mission::missionStartState));
}

TEST_F(BeaconTest, TheWholeChainToTheAssault) {
  approachRT4();
  EXPECT_TRUE(at(&Mission::missionRT4UnderAttack));
  EXPECT_EQ(mission->rt4_guards[0].getOrder(), "Roaming");

  loseRT4();
  EXPECT_TRUE(at(&Mission::missionRT4EscapeDropped));
  EXPECT_TRUE(lastLog().ends_with("And destroy those Dizede scum while you are at it!")) << lastLog();
  const Entity pod = mission->life_pod;
  EXPECT_EQ(positionOf(pod), (Vec2{3750, 31250}));
  EXPECT_EQ(pod.getDescription("notscanned"), "Life Pod");
  EXPECT_EQ(pod.getDescription("simplescan"), "J. J. Johnson in Life Pod");

  collectPod();
  EXPECT_TRUE(at(&Mission::missionRT4PickedUp));
  EXPECT_TRUE(mission->jjj_alive);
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
  const Entity starhammer = mission->ambush_ships[0];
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
  ASSERT_EQ(mission->transports.size(), 5U);
  for (const Entity& freighter : mission->transports) {
    EXPECT_EQ(freighter.getFaction(), "Independent");
    const Vec2 p = positionOf(freighter);
    EXPECT_LE(std::abs(p.x - 50000), 10000.0);
    EXPECT_LE(std::abs(p.y + 30000), 10000.0);
  }
  EXPECT_EQ(mission->dizede_transport.getFaction(), "Dizede");

  reachConvoy();
  EXPECT_TRUE(at(&Mission::missionIdentifyTransport));
  EXPECT_EQ(mission->dizede_transport.getOrder(), "Dock");
  EXPECT_EQ(mission->transports[4].getOrderTarget(), mission->research_station);
  identifyTransport();
  EXPECT_TRUE(at(&Mission::missionStopTransport));
  EXPECT_EQ(lastLog(), "Transport identified. Take out their impulse engines so we can capture it.");

  const std::string call_sign = mission->dizede_transport.getCallSign();
  disableTransport();
  EXPECT_TRUE(at(&Mission::missionTransportWaitForRecovery));
  const Entity freighter = mission->dizede_transport;
  EXPECT_EQ(freighter.getFaction(), "Independent");
  EXPECT_EQ(freighter.getCallSign(), call_sign + "-CAP");
  EXPECT_EQ(freighter.getImpulseMaxSpeed().forward, 70.0);
  EXPECT_TRUE(freighter.hasJumpDrive());
  const Entity team = mission->recovery_team;
  EXPECT_EQ(team.getCallSign(), "RTRV");
  EXPECT_EQ(team.getOrder(), "Fly towards (ignore all)");
  const Vec2 offset{positionOf(team).x - positionOf(freighter).x, positionOf(team).y - positionOf(freighter).y};
  EXPECT_TRUE(offset.x <= -8000 && offset.x >= -10000 && offset.y >= 8000 && offset.y <= 10000);

  recover();
  EXPECT_TRUE(at(&Mission::missionTransportDone));
  EXPECT_EQ(freighter.getOrderTarget(), mission->orion_station);
  debrief();
  EXPECT_EQ(mission->mission_state, nullptr);
  EXPECT_EQ(logged("Thanks to the Dizede death squad you captured"), 1);
  const std::vector<Entity> ships = objectsOfKind(game.host(), "CpuShip");
  const Entity ranus = ships.back();
  EXPECT_EQ(ranus.getTypeName(), "Ranus U");
  EXPECT_EQ(ranus.getOrderTarget(), player);
  EXPECT_EQ(ships[ships.size() - 2].getOrderTarget(), mission->omega_station);

  game.run(5);
  EXPECT_FALSE(game.winner());
  mission->omega_station.destroy();
  game.step();
  EXPECT_EQ(game.winner(), "Diver Uvud");
}

TEST_F(BeaconTest, OmegaDestroyedInTheFirstTickWins) {
  mission->omega_station.destroy();
  game.step();
  EXPECT_EQ(game.winner(), "Diver Uvud");
  EXPECT_TRUE(at(&Mission::missionStartState));
}

TEST_F(BeaconTest, GuardsDestroyedFirstStillDropThePod) {
  approachRT4();
  for (const Entity& guard : mission->rt4_guards) guard.destroy();
  game.step();
  EXPECT_TRUE(at(&Mission::missionRT4EscapeDropped));
  EXPECT_FALSE(mission->transport_RT4.isValid());
  EXPECT_TRUE(mission->life_pod.isValid());
  EXPECT_TRUE(lastLog().starts_with("RT-4 was destroyed, but not before it launched an escape pod."));
  EXPECT_EQ(lastLog().find("Dizede scum"), std::string::npos);
}

TEST_F(BeaconTest, ATransportLostBeforeTheCrewCameStillDropsThePod) {
  mission->transport_RT4.destroy();
  game.run(1);
  EXPECT_TRUE(at(&Mission::missionRT4EscapeDropped));
  EXPECT_FALSE(game.hail(player, mission->transport_RT4));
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
  game.run(GetParam().wait);
  collectPod();
  EXPECT_EQ(mission->jjj_alive, GetParam().alive);
  if (GetParam().alive) {
    EXPECT_TRUE(at(&Mission::missionRT4PickedUp));
    return;
  }
  EXPECT_TRUE(at(&Mission::missionRT4Died));
  EXPECT_EQ(logged("J.J. Johnson has suffocated in the pod."), 1);
  ASSERT_TRUE(dockAt(mission->orion_station));  // Orion-5 waits for the body at Research-1 first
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
  ASSERT_TRUE(dockAt(mission->orion_station));
  EXPECT_EQ(lastLog(), "We have refitted your nukes and EMPs. Now to get those Dizede!");
  EXPECT_EQ(player.getWeaponStorageMax("EMP"), 6);
  EXPECT_TRUE(at(&Mission::missionAmbushed));
  const std::size_t entries = GameSession::shipLog(player).size();
  ASSERT_TRUE(dockAt(mission->orion_station));
  EXPECT_EQ(GameSession::shipLog(player).size(), entries);
  mission->ambush_ships[0].destroy();
  mission->ambush_ships[1].destroy();
  ASSERT_TRUE(dockAt(mission->orion_station));
  EXPECT_EQ(GameSession::shipLog(player).size(), entries);
  mission->ambush_ships[2].destroy();
  ASSERT_TRUE(dockAt(mission->orion_station));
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
  mission->dizede_transport.destroy();
  game.run(2);
  EXPECT_EQ(game.winner(), "Dizede");
  EXPECT_EQ(logged(kTransportLost), 1);
  EXPECT_TRUE(at(GetParam()));
  mission->omega_station.destroy();  // a later victory for the crews changes nothing
  game.step();
  EXPECT_EQ(game.winner(), "Dizede");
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
  (mission->*GetParam().lost).destroy();
  mission->omega_station.destroy();
  game.step();
  EXPECT_EQ(game.winner(), "Dizede");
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
  mission->recovery_team.setPosition(-200000, 200000);  // far enough not to arrive during the test
  const auto hornets = [&] {
    std::vector<Entity> found;
    for (const Entity& ship : objectsOfKind(game.host(), "CpuShip")) {
      if (ship.getTypeName() == "MT52 Hornet" && ship.getFaction() == "Dizede" && ship.getOrderTarget() == player) {
        found.push_back(ship);
      }
    }
    return found;
  };
  game.run(39.9);
  EXPECT_TRUE(hornets().empty());
  game.run(0.2);
  ASSERT_EQ(hornets().size(), 1U);
  const double d = distance(hornets()[0], mission->dizede_transport);
  EXPECT_TRUE(d >= 7900 && d <= 12100) << d;
  game.run(121);
  EXPECT_EQ(hornets().size(), 3U);
  game.run(121);
  EXPECT_EQ(hornets().size(), 6U);
  EXPECT_EQ(mission->wait_enemy_count, 4);
}

TEST(BeaconReplay, SameSeedSameTranscript) {
  const auto play = [] {
    GameSession game({.seed = 8});
    auto* mission = dynamic_cast<Mission*>(game.start(Mission::kModule));
    mission->player.setPosition(7000, 31250);
    game.run(60);
    return game.transcript();
  };
  const std::string first = play();
  EXPECT_NE(first.find("Vorrin, come in."), std::string::npos) << first;
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace tarnholm
