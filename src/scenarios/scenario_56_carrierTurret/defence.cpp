// The stations' own defence: a Diver Uvud or Independent station with enemies near raises a fleet
// of its faction, whose ships guard it, go in to dock when damaged or short of missiles, and after
// the fleet's end a new one can be raised once a pause has passed.
#include "host/components/identity.h"
#include "scenarios/scenario_56_carrierTurret/carrier_fighters.h"

namespace tarnholm {

using carrier::DefenderFields;
using carrier::StationFields;

namespace {

constexpr double kThreatRange = 10000;
constexpr double kRestockSafety = 15000;

constexpr std::string_view kAlwaysChecked[] = {"reactor", "impulse", "maneuver"};

bool hurt(Entity ship, std::string_view system) { return ship.getSystemHealth(system) < ship.getSystemHealthMax(system); }

bool shipHealthy(Entity ship) {
  if (ship.getHull() < ship.getHullMax()) return false;
  for (const std::string_view system : kAlwaysChecked) {
    if (hurt(ship, system)) return false;
  }
  if (ship.getBeamWeaponRange(0) > 0 && hurt(ship, "beamweapons")) return false;
  if (ship.getWeaponTubeCount() > 0 && hurt(ship, "missilesystem")) return false;
  if (ship.hasWarpDrive() && hurt(ship, "warp")) return false;
  if (ship.hasJumpDrive() && hurt(ship, "jumpdrive")) return false;
  if (ship.getShieldCount() >= 1 && hurt(ship, "frontshield")) return false;
  return ship.getShieldCount() < 2 || !hurt(ship, "rearshield");
}

bool shipFull(Entity ship) {
  if (ship.getWeaponTubeCount() < 1) return true;
  for (const std::string_view type : {"Homing", "HVLI", "EMP", "Nuke"}) {
    if (ship.getWeaponStorage(type) < ship.getWeaponStorageMax(type)) return false;
  }
  return true;
}

AiOrder orderOf(Entity ship) {
  const auto* ai = ship.get<AiController>();
  return ai ? ai->orders : AiOrder::Idle;
}

}  // namespace

void CarrierFighters::friendlyDefense() {
  const double now = getScenarioTime();
  for (std::size_t n = 0; n < stationList.size(); ++n) {
    const Entity station = stationList[n];
    if (!station.isValid()) {
      stationList[n] = stationList.back();
      stationList.pop_back();
      return;
    }
    StationFields& fields = *station.getOrCreate<StationFields>();
    if (!fields.defense_fleet && station.areEnemiesInRange(kThreatRange)) raiseDefenseFleet(station);
    if (!fields.defense_fleet) continue;
    std::vector<Entity>& fleet = *station.getOrCreate<StationFields>()->defense_fleet;
    if (!fleet.empty()) {
      for (std::size_t k = 0; k < fleet.size(); ++k) {
        if (!fleet[k].isValid()) {
          fleet[k] = fleet.back();
          fleet.pop_back();
          break;
        }
        defenderDecision(fleet[k], station, now);
      }
      continue;
    }
    StationFields& spent = *station.getOrCreate<StationFields>();
    if (!spent.respawn_defense_fleet_time) {
      const double pause = random(1, 60);
      spent.respawn_defense_fleet_time = now + 120 + pause;
    } else if (now > *spent.respawn_defense_fleet_time) {
      spent.respawn_defense_fleet_time.reset();
      spent.defense_fleet.reset();
    }
  }
}

void CarrierFighters::raiseDefenseFleet(Entity station) {
  const Vec2 at = station.getPosition().value_or(Vec2{});
  const std::vector<Entity> fleet = spawnEnemies(at.x, at.y, 1, station.getFaction().value_or("Independent"));
  const std::optional<Entity> player = getPlayerShip(-1);
  for (const Entity ship : fleet) {
    ship.orderDefendTarget(station);
    ship.setCommsFunction([this](Entity source, Entity target) { commsDefendShip(source, target); });
    ship.getOrCreate<DefenderFields>()->my_station = station;
    if (player && player->isValid() && ship.isFriendly(*player)) ship.setScanStateByFaction("Diver Uvud", "simplescan");
  }
  station.getOrCreate<StationFields>()->defense_fleet = fleet;
}

void CarrierFighters::defenderDecision(Entity ship, Entity station, double now) {
  DefenderFields& fields = *ship.getOrCreate<DefenderFields>();
  if (!fields.self_preservation_decision_time) {
    const double wait = random(4, 9);
    fields.self_preservation_decision_time = now + wait;
  }
  if (now <= *fields.self_preservation_decision_time) return;
  fields.self_preservation_decision_time.reset();
  const bool threatened = station.areEnemiesInRange(kThreatRange);
  if (ship.isDocked(station)) {
    if (threatened || (shipHealthy(ship) && shipFull(ship))) ship.orderDefendTarget(station);
    return;
  }
  if (threatened) {
    if (orderOf(ship) != AiOrder::DefendTarget) ship.orderDefendTarget(station);
  } else if (!shipHealthy(ship) || (!shipFull(ship) && !station.areEnemiesInRange(kRestockSafety))) {
    if (orderOf(ship) != AiOrder::Dock) ship.orderDock(station);
  }
}

}  // namespace tarnholm
