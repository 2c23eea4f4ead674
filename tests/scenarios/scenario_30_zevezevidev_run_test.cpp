// A crew plays the research belt on Easy from the first hail to the champagne: the lost ship, the
// patrol and its convoy, the drone nest, the spare parts and the repair, in that order.
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/components/all.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev_game.h"

namespace tarnholm {
namespace {

class ResearchBeltRun : public testing::Test, protected testing_belt::BeltGame {
 protected:
  ZevezeVidev& mission() { return scenario(); }
  bool inLog(std::string_view text) const { return logEntriesReading(crew(), text) > 0; }
  /// Everything that is not the crewed ship gets there first: the convoy ships fly into the nest.
  void convoyArrives() {
    for (const ConvoyShip& ship : mission().Defence_station.convoy_enemies) put(ship.ship, ship.dx, ship.dy);
    session.run(0.2);
  }
  /// The crew fights off the Dizede raiders that hunt it.
  void fendOffRaiders() {
    for (const Entity& raider : mission().Defence_station.harass_enemies) session.destroy(raider);
  }
  /// The crew jumps 3.5 U from the station, more than 2.5 U from every other nest station.
  void jumpClearOfTheNest(Entity station) {
    for (int bearing = 0; bearing < 360; bearing += 10) {
      const Vec2 spot = *station.getPosition() + vectorFromAngle(bearing, 3500);
      bool clear = true;
      for (const Entity& other : mission().Drone_stations) {
        clear = clear && (other == station || distance(other, spot.x, spot.y) > 2500);
      }
      if (!clear) continue;
      put(crew(), spot.x, spot.y);
      return;
    }
    ADD_FAILURE() << "no clear spot around " << station.getCallSign();
  }
  void fireMissile(int tube, std::string_view type, Entity target) {
    ASSERT_TRUE(session.loadTube(crew(), tube, type));
    crew().commandFireTubeAtTarget(tube, target);
  }


 public:
  // The stages of the run, in order.
  void lostShip();
  void patrolAndConvoy();
  void droneNest();
  void spareParts();
  void repair();
};

void ResearchBeltRun::lostShip() {
  AdminFields& admin = mission().Admin_station;
  ASSERT_TRUE(dockAt(mission().Admin_station));
  EXPECT_TRUE(talk(mission().Admin_station, {"How long have you been operating in this system?"})
                  .starts_with("Sorry to interrupt, Captain, but an urgent call has just come in."));
  EXPECT_EQ(admin.mission_state, LostShipState::Lost);
  EXPECT_FALSE(admin.lost_ship.isValid());
  ASSERT_TRUE(admin.assist_ship.isValid());
  EXPECT_EQ(admin.assist_ship.getCallSign(), "SR7");
  undock();
  // The scout waits at the edge of the nebula until the crew comes near.
  ASSERT_TRUE(session.runWhile([&] { return admin.assist_ship.state != ScoutState::Waiting; }, 400));
  jumpNear(admin.assist_ship, 15000);
  session.step();
  EXPECT_TRUE(inLog("Fly into the Nebula and find Dr. Vevodiv"));
  EXPECT_EQ(admin.assist_ship.getOrder(), "Fly in formation");

  put(crew(), admin.lost_location_x + 19000, admin.lost_location_y);
  session.step();
  ASSERT_EQ(admin.mission_state, LostShipState::AlmostFound);
  EXPECT_EQ(admin.found_ship.getCallSign(), "SV1");
  EXPECT_TRUE(talk(admin.found_ship, {"Sure, you can borrow our conduit driver!"}).starts_with("Great. Your sensors are upgraded."));
  EXPECT_EQ(admin.mission_state, LostShipState::Found);
  EXPECT_EQ(crew().getLongRangeRadarRange(), 35000);
  EXPECT_TRUE(inLog("Sensors have been upgraded."));
  EXPECT_EQ(talk(admin.found_ship), "Thanks so much for finding us!");
  // Dr. Vevodiv's ship goes home to her colony station and is gone.
  ASSERT_TRUE(admin.vevodiv_station.isValid());
  EXPECT_EQ(admin.found_ship.getOrder(), "Dock");
  put(admin.found_ship, admin.vevodiv_station.getPosition()->x + 1500, admin.vevodiv_station.getPosition()->y);
  put(crew(), admin.vevodiv_station.getPosition()->x - 20000, admin.vevodiv_station.getPosition()->y);
  ASSERT_TRUE(session.runWhile([&] { return admin.mission_state != LostShipState::Done; }, 120));
  EXPECT_FALSE(admin.found_ship.isValid());
}

void ResearchBeltRun::patrolAndConvoy() {
  DefenceFields& defence = mission().Defence_station;
  ASSERT_TRUE(dockAt(mission().Defence_station));
  EXPECT_TRUE(talk(mission().Defence_station).starts_with("Welcome aboard."));
  EXPECT_TRUE(talk(mission().Defence_station, {"Okay. We're ready to start the patrol"}).starts_with("Great!"));
  EXPECT_EQ(defence.next_station, "NW Checkpoint");
  const double reputation = crew().getReputationPoints().value_or(0);
  // A docking at a checkpoint out of turn does nothing.
  ASSERT_TRUE(dockAt(mission().Patrol_stations[2]));
  session.step();
  EXPECT_EQ(defence.patrol_index, 1);
  for (const char* next : {"SW Checkpoint", "SE Checkpoint", "NE Checkpoint"}) {
    ASSERT_TRUE(dockAt(mission().Patrol_stations[static_cast<std::size_t>(defence.patrol_index - 1)]));
    session.step();
    EXPECT_EQ(defence.next_station, next);
    EXPECT_TRUE(inLog(std::string("Please proceed to ") + next));
  }
  EXPECT_EQ(talk(mission().Defence_station), "You are on 'patrol'.\nSee that you make it to NE Checkpoint next.");
  ASSERT_TRUE(dockAt(mission().Patrol_stations[3]));
  session.step();
  EXPECT_EQ(defence.mission_state, PatrolState::PatrolAttack);
  EXPECT_EQ(crew().getReputationPoints(), reputation + 8);
  EXPECT_TRUE(inLog("Defend the SW checkpoint"));
  ASSERT_FALSE(defence.patrol_enemies.empty());
  for (const Entity& attacker : defence.patrol_enemies) EXPECT_EQ(attacker.getOrderTarget(), mission().Patrol_stations[1]);

  // The crew beats the attack off; the convoy comes.
  for (const Entity& attacker : defence.patrol_enemies) session.destroy(attacker);
  session.step();
  EXPECT_EQ(defence.mission_state, PatrolState::DroneConvoy);
  EXPECT_TRUE(inLog("Investigate the convoy, but DO NOT ENGAGE"));
  ASSERT_GT(defence.convoy_enemies.size(), 1U);
  EXPECT_EQ(defence.convoy_enemies.front().ship.getOrder(), "Fly towards (ignore all)");
  EXPECT_EQ(talk(mission().Defence_station), "Your orders are to follow the convoy to see where it goes");
  convoyArrives();
  EXPECT_EQ(defence.tier2_mission_state, DroneNestState::PreStart);
  EXPECT_EQ(defence.mission_state, PatrolState::Done);
  EXPECT_TRUE(defence.convoy_enemies.empty());
  EXPECT_TRUE(inLog("Dock with the Defence Station to start another mission"));
  ASSERT_TRUE(mission().MockDroneShip.isValid());
  EXPECT_EQ(talk(mission().MockDroneShip), "Do not communicate on this channel.");
}

void ResearchBeltRun::droneNest() {
  DefenceFields& defence = mission().Defence_station;
  ASSERT_TRUE(dockAt(mission().Defence_station));
  const Entity own_ship = crew();
  EXPECT_TRUE(talk(mission().Defence_station, {"(Object) Isn't that a treaty violation!?"}).starts_with("(Objecting)"));
  EXPECT_TRUE(session.reply(own_ship, "Okay, we'll figure it out."));
  EXPECT_EQ(page(own_ship), "Good luck");
  ASSERT_EQ(crew(), mission().DroneShip);
  EXPECT_EQ(crew().getCallSign(), "DD007");
  EXPECT_EQ(crew().getFaction(), "Ghosts");
  EXPECT_FALSE(mission().MockDroneShip.isValid());
  EXPECT_TRUE(mission().PP1.isValid());
  EXPECT_FALSE(mission().CHEEVOS.ourship);
  EXPECT_EQ(defence.tier2_mission_state, DroneNestState::JoinConvoy);

  // The next convoy comes a minute later; the drone ship enters the nest beside one of its ships.
  session.run(60);
  ASSERT_FALSE(defence.convoy_enemies.empty());
  const Entity escort = defence.convoy_enemies.front().ship;
  put(escort, -78500, 30000);
  put(crew(), -79500, 30500);
  session.step();
  ASSERT_EQ(defence.tier2_mission_state, DroneNestState::Arrived);
  EXPECT_TRUE(defence.drones_think_were_friendly);
  EXPECT_FALSE(inLog("Our cover has been blown"));
  convoyArrives();
  EXPECT_FALSE(defence.convoy_enemies.empty()) << "the next convoy follows at once";

  // Each beacon is scanned from close by.
  for (const Entity& beacon : mission().Drone_artifacts) {
    jumpNear(beacon, 1500);
    session.step();
    session.scan(crew(), beacon);
    session.run(4);
    EXPECT_TRUE(beacon.isScannedBy(crew()));
  }
  EXPECT_TRUE(defence.all_beacons_scanned);
  EXPECT_FALSE(mission().CHEEVOS.DMCA);
  const Entity control = mission().Drone_control_station;
  EXPECT_TRUE(inLog("The drone control station is " + control.getCallSign()));

  // Two EMPs bring the shield down and the nuke finishes the control station, fired from where no
  // other nest station is close enough to take the crew for an intruder.
  jumpClearOfTheNest(control);
  fireMissile(0, "EMP", control);
  fireMissile(1, "EMP", control);
  session.run(8);
  EXPECT_EQ(crew().getFaction(), "Diver Uvud");
  fireMissile(0, "Nuke", control);
  ASSERT_TRUE(session.runWhile([&] { return control.isValid(); }, 10));
  EXPECT_EQ(defence.tier2_mission_state, DroneNestState::Done);
  EXPECT_EQ(defence.mission_state, PatrolState::Done);
  for (const Entity& station : mission().Drone_stations) EXPECT_FALSE(station.isValid());
  const Entity liquidation = mission().Liquidation_station;
  ASSERT_TRUE(liquidation.isValid());
  EXPECT_EQ(liquidation.getCallSign(), "DB-3");
  EXPECT_EQ(liquidation.getPosition(), (Vec2{mission().Drone_control_station.x, mission().Drone_control_station.y}));
  EXPECT_TRUE(inLog("DB-3 has a collection of spare parts"));
  EXPECT_NE(talk(mission().Defence_station).find("We are keeping the 007"), std::string::npos);

  // Back to the Propitious 1.
  ASSERT_TRUE(dockAt(mission().Defence_station));
  EXPECT_EQ(talk(mission().Defence_station, {"We'd rather crew the Propitious 1"}), "Very well. Good Hunting.");
  EXPECT_EQ(crew(), mission().PP1);
}

void ResearchBeltRun::spareParts() {
  WormholeFields& wormhole = mission().Wormhole_station;
  ASSERT_TRUE(dockAt(mission().Wormhole_station));
  const std::string briefing = talk(mission().Wormhole_station, {"Okay, we can help with that."});
  EXPECT_TRUE(briefing.starts_with("Great!")) << briefing;
  EXPECT_TRUE(briefing.ends_with("\nand we've given you some extra missiles to help get the job done.")) << briefing;
  EXPECT_EQ(crew().getWeaponStorage("Homing"), 6);
  EXPECT_EQ(wormhole.mission_state, SparePartsState::GetParts);

  // Through the wormhole to the far side.
  undock();
  put(crew(), belt_map::kWormholeMouth.x - 2000, belt_map::kWormholeMouth.y);
  ASSERT_TRUE(session.runWhile([&] { return distance(crew(), belt_map::kWormholeMouthExit.x, belt_map::kWormholeMouthExit.y) > 100; }, 30));

  // The first hit makes the station jump through the crewed ship.
  const Entity parts = mission().Parts_station;
  jumpNear(parts, -3000);
  const double reputation = crew().getReputationPoints().value_or(0);
  fireMissile(0, "Homing", parts);
  session.run(7);
  EXPECT_TRUE(inLog("Jump Defence Activated"));
  EXPECT_EQ(crew().getReputationPoints(), reputation + 1);
  EXPECT_LT(parts.getPosition()->x, crew().getPosition()->x) << "the station now lies west of the ship";
  for (int volley = 0; volley < 3 && parts.isValid(); ++volley) {
    fireMissile(0, "Homing", parts);
    if (crew().getWeaponStorage("Homing") > 0) fireMissile(1, "Homing", parts);
    session.run(8);
  }
  ASSERT_FALSE(parts.isValid());
  EXPECT_EQ(wormhole.mission_state, SparePartsState::ReturnParts);
  EXPECT_FALSE(mission().CHEEVOS.relic);
  EXPECT_TRUE(inLog("The Radadir are investigating our activities and have warned us not to escalate"));
  EXPECT_GT(mission().Kw_enemies.size(), 3U);
  EXPECT_EQ(mission().Kw_enemies.back().ship.getOrder(), "Stand Ground");

  // The parts are in the supply drop left where the station died.
  std::vector<Entity> drops;
  for (const Entity& object : session.host().getAllObjects<Entity>()) {
    if (object.has<Pickup>() && object.getFaction() == "Diver Uvud") drops.push_back(object);
  }
  ASSERT_EQ(drops.size(), 1U);
  put(crew(), drops[0].getPosition()->x, drops[0].getPosition()->y);
  session.run(0.5);
  EXPECT_TRUE(inLog("Return the spare parts to the Wormhole Station"));
  EXPECT_TRUE(crew().get<CrewedShipFields>()->hasSpareParts);

  // The Investigator follows the crew home through the wormhole.
  const bool near = distance(mission().Investigator, crew()) < 7000;
  EXPECT_EQ(mission().Investigator.getOrder(), near ? "Stand Ground" : "Fly towards (ignore all)");
  put(crew(), belt_map::kReturnWormhole.x + 2000, belt_map::kReturnWormhole.y);
  ASSERT_TRUE(session.runWhile([&] { return crew().getPosition()->y > 100000; }, 30));
  session.step();
  EXPECT_LT(distance(mission().Investigator, crew()), 11000);
  jumpNear(mission().Wormhole_station, -4000);
  session.step();
  EXPECT_TRUE(mission().Investigator.warned);
  EXPECT_TRUE(inLog("The Radadir seem hostile and have warned us to keep our distance"));
  EXPECT_EQ(mission().Investigator.getPosition(), (Vec2{377672, 540642}));
  EXPECT_EQ(wormhole.tier2_mission_state, RepairState::WaitForAttack);

  ASSERT_TRUE(dockAt(mission().Wormhole_station));
  EXPECT_EQ(talk(mission().Wormhole_station, {"We're so glad we could help"}), "We are too. Thanks a bunch.");
  EXPECT_EQ(wormhole.mission_state, SparePartsState::Done);
  EXPECT_EQ(wormhole.tier2_attack_countdown, 120);
}

void ResearchBeltRun::repair() {
  WormholeFields& wormhole = mission().Wormhole_station;
  EXPECT_EQ(talk(mission().Wormhole_station), "Thanks that was awesome");
  ASSERT_TRUE(session.runWhile([&] { return wormhole.tier2_mission_state == RepairState::WaitForAttack; }, 121));
  EXPECT_EQ(wormhole.tier2_mission_state, RepairState::Attack);
  EXPECT_EQ(mission().Wormhole_station.getFaction(), "Diver Uvud");
  EXPECT_TRUE(inLog("Defend the Wormhole Station"));
  EXPECT_EQ(talk(mission().Wormhole_station), "We're under attack. Help us!");
  for (const Entity& attacker : wormhole.repair_enemies) session.destroy(attacker);
  session.step();
  EXPECT_EQ(wormhole.tier2_mission_state, RepairState::Damaged);
  EXPECT_TRUE(inLog("Get the Vantrell Scanner from the Wormhole Station"));

  ASSERT_TRUE(dockAt(mission().Wormhole_station));
  EXPECT_TRUE(talk(mission().Wormhole_station, {"Any idea where we should take it?"})
                  .starts_with("One of the nebula researchers should be able to point you in the right direction."));
  EXPECT_EQ(wormhole.tier2_mission_state, RepairState::Rma);

  // The admin station and the colony's hints lead to Dr. Vevodiv.
  ASSERT_TRUE(dockAt(mission().Admin_station));
  EXPECT_EQ(talk(mission().Admin_station, {"Any idea where we can get a Vantrell Scanner fixed?"}),
            "Dr. Vevodiv, who you rescued earlier, is the leading expert on those scanners.");
  const Entity home = mission().Admin_station.vevodiv_station;
  const Entity neighbour = mission().Colony_stations[home == mission().Colony_stations[0] ? 1 : 0];
  const std::string hint = talk(neighbour, {"We're looking for Dr. Vevodiv"});
  const bool names_a_part = hint.find("-class station") != std::string::npos ||
                            hint.find("definitely has a '") != std::string::npos;
  EXPECT_TRUE(names_a_part) << hint;
  EXPECT_EQ(talk(neighbour, {"We're looking for Dr. Vevodiv"}), hint) << "a station keeps its first hint";
  EXPECT_FALSE(mission().CHEEVOS.eyeondr);
  ASSERT_TRUE(dockAt(home));
  EXPECT_TRUE(talk(home, {"We're looking for Dr. Vevodiv"}).starts_with("I am Dr. Vevodiv."));
  EXPECT_TRUE(session.reply(crew(), "Can you fix this Vantrell Scanner?"));
  EXPECT_TRUE(inLog("Find a Graviton Lens"));
  EXPECT_TRUE(mission().Admin_station.req_lens);

  ASSERT_TRUE(dockAt(mission().Liquidation_station));
  EXPECT_TRUE(talk(mission().Liquidation_station, {"Graviton Lens"}).starts_with("Ooooh, a requisition!"));
  EXPECT_EQ(wormhole.tier2_mission_state, RepairState::Fixed);
  ASSERT_TRUE(dockAt(mission().Wormhole_station));
  EXPECT_EQ(talk(mission().Wormhole_station, {"You're very welcome."}), "Goodbye captain. May peace be with you.");
  EXPECT_EQ(wormhole.tier2_mission_state, RepairState::Done);
}

TEST_F(ResearchBeltRun, FromTheFirstHailToTheChampagne) {
  session.run(1);
  for (void (ResearchBeltRun::*stage)() : {&ResearchBeltRun::lostShip, &ResearchBeltRun::patrolAndConvoy,
                                          &ResearchBeltRun::droneNest, &ResearchBeltRun::spareParts,
                                          &ResearchBeltRun::repair}) {
    fendOffRaiders();
    (this->*stage)();
    if (HasFatalFailure()) return;
  }

  // The admin station hails the crew once it has undocked.
  crew().commandCloseTextComm();
  session.run(1);
  EXPECT_FALSE(mission().Wormhole_station.victory_comms) << "still docked";
  undock();
  session.step();
  EXPECT_TRUE(mission().Wormhole_station.victory_comms);
  ASSERT_TRUE(crew().isCommsBeingHailed());
  ASSERT_TRUE(session.answerHail(crew()));
  const std::string summary = page();
  EXPECT_TRUE(summary.starts_with("VICTORY!\nYour tour of duty is complete")) << summary;
  for (const char* line : {"* Historical relic preservation - INCOMPLETE", "* Our ship is all we need - INCOMPLETE",
                           "* No DMCA violations - INCOMPLETE", "* Keep an eye on that doctor - INCOMPLETE",
                           "* Ban wormhole research - INCOMPLETE", "* Grand slam - INCOMPLETE"}) {
    EXPECT_NE(summary.find(line), std::string::npos) << line << " in:\n" << summary;
  }
  EXPECT_NE(summary.find("* Social distancing - SUCCESS!!!"), std::string::npos) << summary;
  EXPECT_TRUE(session.reply(crew(), "Hints for each CHEEVO"));
  EXPECT_TRUE(session.reply(crew(), "Grand Slam"));
  EXPECT_EQ(page(), "You can do it, but can you do it ALL?");
  EXPECT_TRUE(session.reply(crew(), "<- Back"));
  EXPECT_EQ(page(), summary);
  EXPECT_FALSE(session.winner());
  EXPECT_TRUE(session.reply(crew(), "Click here to lance the champagne!"));
  EXPECT_EQ(page(), "Booyah!!!");
  EXPECT_EQ(session.winner(), "Diver Uvud");
}

}  // namespace
}  // namespace tarnholm
