// The nest's proximity defence, and the security beacons that name the control station.
#include <string>

#include "host/format.h"
#include "libs/utils.h"
#include "scenarios/scenario_30_zevezevidev/zeveze_videv.h"

namespace tarnholm {

namespace {

// The walk of the nest stations ends at the first one further than this from the crewed ship.
constexpr double kProximityWalkReach = 80000;
// A nest station this close fires its proximity defence; its group lands within this of the
// point opposite the station through the ship, on each axis.
constexpr double kProximityReach = 2000;
constexpr int kProximityScatter = 2000;
// A beacon can be scanned from this close.
constexpr double kBeaconReach = 2500;

}  // namespace

void ZevezeVidev::UpdateDroneStations() {
  if (!Defence_station.drones_think_were_friendly && !proximityDefence()) return;
  if (Defence_station.tier2_mission_state != DroneNestState::Unset && !Defence_station.all_beacons_scanned) scanBeacons();
}

bool ZevezeVidev::proximityDefence() {
  for (const Entity& station : Drone_stations) {
    if (!station.isValid()) continue;
    const double apart = distance(station, Player);
    if (apart > kProximityWalkReach) return false;
    NestStationFields* nest = station.getOrCreate<NestStationFields>();
    if (apart >= kProximityReach || nest->prox_spawned) continue;
    nest->prox_spawned = true;
    const Vec2 ship = Player.getPosition().value_or(Vec2{});
    const Vec2 at = station.getPosition().value_or(Vec2{});
    const double danger = random(0.1, 0.3);
    const int dx = irandom(-kProximityScatter, kProximityScatter);
    const int dy = irandom(-kProximityScatter, kProximityScatter);
    for (const Entity& defender : SpawnEnemies(2 * ship.x - at.x + dx, 2 * ship.y - at.y + dy, danger, "Ghosts")) {
      defender.orderAttack(Player);
      Defence_station.ghost_defenders.push_back(defender);
    }
    incomingCall(station, _("drone-incCall", "PROXIMITY DEFENCE SYSTEM ACTIVATED"));
    logOnPlayer(_("drone-shipLog", "We got too close to a drone station and it launched defences."), "Red");
    CHEEVOS.distancing = false;
  }
  return true;
}

void ZevezeVidev::scanBeacons() {
  constexpr std::string_view kContext = "scienceDescription-beacons";
  const std::string unscanned = _(kContext,
                                  "The Ghosts drone security beacons. If we scan them all, we should be able to find "
                                  "the control station. We'll need to get pretty close.");
  const std::string faction = Player.getFaction().value_or("");
  std::size_t scanned = 0;
  for (const Entity& beacon : Drone_artifacts) {
    BeaconFields* fields = beacon.getOrCreate<BeaconFields>();
    if (!fields) continue;
    if (beacon.isScannedByFaction(faction)) {
      CHEEVOS.DMCA = false;
      ++scanned;
    } else if (distance(beacon, Player) < kBeaconReach) {
      if (fields->close_latch) continue;
      fields->close_latch = true;
      beacon
          .setDescriptions(unscanned, _(kContext,
                                        "The beamforming configuration from this beacon will help the boffins "
                                        "triangulate the location of the central control."))
          .setScanningParameters(1, 1);
    } else {
      fields->close_latch = false;
      beacon.setDescriptions(unscanned, "").setScanningParameters(0, 0);
    }
  }
  if (scanned < Drone_artifacts.size()) return;
  Defence_station.all_beacons_scanned = true;
  const std::string control = Drone_control_station.getCallSign();
  incomingCall(Defence_station,
               format(_("defenceStn-incCall",
                        "Great work!\nOur boffins were able to piece together the data and figure out where the "
                        "commands are coming from.\nYou must destroy station %s"),
                      control));
  logOnPlayer(format(_("defenceStn-shipLog", "The drone control station is %s"), control), "Green");
}

}  // namespace tarnholm
