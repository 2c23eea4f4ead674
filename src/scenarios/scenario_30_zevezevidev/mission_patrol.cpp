// The patrol mission of the Defence station: dock at the four checkpoints in order, beat off the
// attack on the SW checkpoint, then watch the drone convoy fly into the nest.
#include <cstddef>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// A convoy ship this close to its destination has flown into the nest.
constexpr double kConvoyArrival = 1000;

}  // namespace

void ZevezeVidev::StartMissionPatrol() {
  setCommsMessage(_("defenceStn-comms",
                    "Great!\n\nStart at the checkpoint in the North West. You'll need to dock at each station before "
                    "proceeding to the next."));
  Defence_station.patrol_index = 1;
  Defence_station.next_station = Patrol_stations.front().getCallSign();
  Defence_station.mission_state = PatrolState::Patrolling;
}

void ZevezeVidev::UpdateMissionPatrol() {
  DefenceFields& defence = Defence_station;
  if (defence.mission_state == PatrolState::Unset || defence.mission_state == PatrolState::Done) return;
  if (defence.mission_state == PatrolState::Patrolling &&
      Player.isDocked(Patrol_stations[static_cast<std::size_t>(defence.patrol_index - 1)])) {
    ++defence.patrol_index;
    if (defence.patrol_index > static_cast<int>(Patrol_stations.size())) {
      defence.patrol_index = 1;
      defence.patrol_second_round = true;
    }
    defence.next_station = Patrol_stations[static_cast<std::size_t>(defence.patrol_index - 1)].getCallSign();
    if (defence.patrol_second_round && defence.patrol_index == 1) {
      defence.mission_state = PatrolState::PatrolAttack;
      SpawnPatrolEnemies();
    } else {
      incomingCall(Defence_station, format(_("defenceStn-incCall", "Please proceed to %s"), defence.next_station));
      logOnPlayer(format(_("defenceStn-shipLog", "Please proceed to %s"), defence.next_station), "Green");
    }
    pay(2);
  }
  if (defence.mission_state == PatrolState::PatrolAttack && !pressTheAttack(defence.patrol_enemies, Patrol_stations[1])) {
    incomingCall(Defence_station,
                 _("defenceStn-incCall",
                   "Great work captain!\n\n"
                   "The attackers have been repelled and the SW Checkpoint is safe for now. But intelligence "
                   "reports show a huge drone convoy in your vicinity, to the NW.\n\n"
                   "INVESTIGATE BUT DO NOT ENGAGE! Attacking the convoy is extremely risky: keep your distance, but "
                   "find out where it is going."));
    logOnPlayer(_("defenceStn-shipLog", "Investigate the convoy, but DO NOT ENGAGE"), "Red");
    defence.mission_state = PatrolState::DroneConvoy;
    SpawnConvoyEnemies();
  }
  if (defence.mission_state == PatrolState::DroneConvoy) CheckConvoyArrived();
}

void ZevezeVidev::CheckConvoyArrived() {
  DefenceFields& defence = Defence_station;
  for (ConvoyShip& ship : defence.convoy_enemies) {
    if (ship.ship.isValid()) {
      if (!ship.goneAggro && distance(ship.ship, ship.dx, ship.dy) < kConvoyArrival) ship.ship.destroy();
    } else if (!ship.arrived) {
      // Destroyed by anyone, or removed on arrival at an earlier check.
      ship.arrived = true;
      ++defence.convites_arrived;
    }
  }
  const int size = static_cast<int>(defence.convoy_enemies.size());
  if (2 * defence.convites_arrived > size && defence.tier2_mission_state == DroneNestState::Unset) {
    defence.tier2_mission_state = DroneNestState::PreStart;
    incomingCall(Defence_station,
                 _("defenceStn-incCall",
                   "Come in, Captain.\nWe have the info we need about that convoy and strongly discourage any further "
                   "engagement.\nYour assistance is required with a secret mission. Dock with us to receive further "
                   "instructions when you're ready."));
    logOnPlayer(_("defenceStn-shipLog", "Dock with the Defence Station to start another mission"), "Green");
    SpawnMockDroneShip();
  }
  if (defence.convites_arrived == size) {
    defence.mission_state = PatrolState::Done;
    defence.convoy_enemies.clear();
    if (defence.tier2_mission_state == DroneNestState::JoinConvoy ||
        defence.tier2_mission_state == DroneNestState::Arrived) {
      SpawnConvoyEnemies();
    }
  }
}

}  // namespace tarnholm
