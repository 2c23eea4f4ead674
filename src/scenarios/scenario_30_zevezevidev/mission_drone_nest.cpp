// The drone-nest mission: the crew takes a captured drone ship into the nest with a convoy, scans
// the security beacons and destroys the control station; the nest falls and "DB-3" takes its place.
#include <string_view>

#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// A convoy ship this close makes the crewed ship one of the convoy.
constexpr double kConvoyCompany = 5000;
// After this long without a convoy under way, one is sent.
constexpr double kConvoyWait = 60;
// The nest area around its sector corner, bounds excluded.
constexpr double kNestWest = -2500;
constexpr double kNestEast = 42500;
constexpr double kNestNorth = -2500;
constexpr double kNestSouth = 22500;
// Where the CPU drone ship is put out of the way before it is removed.
constexpr double kOutOfTheWay = 500;

}  // namespace

void ZevezeVidev::StartMissionDroneNest() {
  setCommsMessage(_("defenceStn-comms", "Good luck"));
  SpawnMockDroneShip();
  TransferToDrone();
  Defence_station.convoy_timer = getScenarioTime();
  Defence_station.tier2_mission_state = DroneNestState::JoinConvoy;
}

void ZevezeVidev::TransferToDrone() {
  if (!MockDroneShip.isValid()) {
    // Started again after the CPU drone ship was replaced: the crew boards the drone ship it has.
    if (DroneShip.isValid() && Player != DroneShip) moveCrewTo(DroneShip);
    return;
  }
  const Vec2 at = MockDroneShip.getPosition().value_or(Vec2{});
  const double rotation = MockDroneShip.getRotation().value_or(0.0);
  MockDroneShip.setPosition(kOutOfTheWay, kOutOfTheWay);
  DroneShip = PlayerSpaceship()
                  .setFaction("Ghosts")
                  .setTemplate("Marrowick")
                  .setCallSign("DD007")
                  .setPosition(at.x, at.y)
                  .setRotation(rotation)
                  .commandTargetRotation(rotation);
  MockDroneShip.destroy();
  DroneShip.setWeaponStorage("Homing", 3)
      .setWeaponStorageMax("Homing", 6)
      .setWeaponStorage("HVLI", 6)
      .setWeaponStorage("Nuke", 2)
      .setWeaponStorageMax("Nuke", 2)
      .setWeaponStorage("EMP", 2)
      .setWarpDrive(true)
      .setWarpSpeed(400)
      .setJumpDrive(false);
  moveCrewTo(DroneShip);
  CHEEVOS.ourship = false;
  logOnPlayer(_("drone-shipLog",
                "This ship will not activate the drone station proximity defences as long as you arrive with a "
                "convoy."),
              "Yellow");
}

bool ZevezeVidev::crewedShipTravelsWithConvoy() const {
  for (const ConvoyShip& ship : Defence_station.convoy_enemies) {
    if (ship.ship.isValid() && distance(ship.ship, Player) < kConvoyCompany) return true;
  }
  return false;
}

bool ZevezeVidev::insideNestArea(Entity object) const {
  const auto at = object.getPosition();
  if (!at) return false;
  return at->x > nest_corner_.x + kNestWest && at->x < nest_corner_.x + kNestEast &&
         at->y > nest_corner_.y + kNestNorth && at->y < nest_corner_.y + kNestSouth;
}

void ZevezeVidev::UpdateMissionDroneNest() {
  DefenceFields& defence = Defence_station;
  if (defence.tier2_mission_state == DroneNestState::JoinConvoy) {
    if (getScenarioTime() - defence.convoy_timer >= kConvoyWait && defence.convoy_enemies.empty()) SpawnConvoyEnemies();
    bool with_convoy = false;
    if (!defence.convoy_enemies.empty()) {
      CheckConvoyArrived();
      with_convoy = crewedShipTravelsWithConvoy();
    }
    if (insideNestArea(Player)) {
      if (with_convoy && Player.getFaction() == "Ghosts" && !defence.cover_blown) {
        defence.tier2_mission_state = DroneNestState::Arrived;
        defence.drones_think_were_friendly = true;
        incomingCall(Defence_station, _("defenceStn-incCall", "Arrived, scan the security beacons"));
      } else if (!defence.cover_blown) {
        defence.cover_blown = true;
        incomingCall(Defence_station,
                     _("defenceStn-incCall",
                       "Your cover has been blown and the proximity defence system remains active. We suggest "
                       "leaving and trying again to arrive with a future convoy."));
        logOnPlayer(_("defenceStn-shipLog", "Our cover has been blown"), "Red");
      }
    } else if (defence.cover_blown) {
      logOnPlayer(_("defenceStn-shipLog", "We should be good to try again"), "Green");
      defence.cover_blown = false;
    }
  }
  if (defence.tier2_mission_state == DroneNestState::Arrived) CheckConvoyArrived();
}

void ZevezeVidev::FinishMissionDroneNest() {
  MockDroneShip.destroy();
  for (const ConvoyShip& ship : Defence_station.convoy_enemies) {
    if (Difficulty == 5) {
      ship.ship.orderRoaming();
    } else {
      ship.ship.orderIdle();
    }
  }
  // Its own removal must not finish the mission again.
  Drone_control_station.onDestroyed([](EntityHandle) {});
  for (const Entity& station : Drone_stations) station.destroy();
  Player.setFaction("Diver Uvud");

  Liquidation_station = SpaceStation()
                            .setTemplate("Small Station")
                            .setFaction("Diver Uvud")
                            .setCallSign("DB-3")
                            .setPosition(Drone_control_station.x, Drone_control_station.y)
                            .setCommsFunction(bound(&ZevezeVidev::CommsDroneStation));
  callsForHelp(Liquidation_station);
  incomingCall(Liquidation_station,
               _("drone-incCall",
                 "Great work, Captain!\n\nWe have taken control of this station and will be liquidating spare parts "
                 "from the wreckage."));
  logOnPlayer(_("drone-shipLog", "DB-3 has a collection of spare parts"), "Green");
  pay(20);

  WormholeFields& wormhole = Wormhole_station;
  if (Admin_station.mission_state == LostShipState::Done && wormhole.mission_state == SparePartsState::Done &&
      wormhole.tier2_attack_countdown && *wormhole.tier2_attack_countdown > kShortAttackCountdown) {
    wormhole.tier2_attack_countdown = kShortAttackCountdown;
  }
  Defence_station.tier2_mission_state = DroneNestState::Done;
  Defence_station.mission_state = PatrolState::Done;
}

}  // namespace tarnholm
