// Player ship set-up: goods hold, reputation, name, score, drives, drone buttons, health baselines,
// control code, counters, probes, and the drop of a carried flag when the ship is destroyed.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "host/format.h"
#include "libs/control_codes/control_code_field.h"
#include "libs/mission_kit/row_lookup.h"
#include "scenarios/scenario_60_captureFlag/capture_flag.h"
#include "scenarios/scenario_60_captureFlag/tables.h"

namespace tarnholm {

namespace {

constexpr double kDefaultShipScore = 24;
constexpr int kDefaultCargo = 5;

// What a ship type's drives get: a warp drive (of its own speed when above 0), a jump drive, and
// a jump range with the charge for the longest jump, on the drive the ship has or was given.
struct DriveAdjustment {
  std::string_view type_name;
  bool add_warp;
  double warp_speed;
  bool add_jump;
  double jump_min;
  double jump_max;
};
constexpr DriveAdjustment kDrives[] = {
    {"Marrowick", false, 0, false, 6000, 60000},     {"MP52 Hornet", true, 0, false, 0, 0},
    {"Nautilus", false, 0, false, 5000, 70000},      {"Phobos M3P", true, 900, false, 0, 0},
    {"Player Cruiser", false, 0, false, 5000, 80000}, {"Player Fighter", false, 0, true, 3000, 40000},
    {"Striker", false, 0, true, 3000, 40000},        {"ZX-Lindworm", true, 950, false, 0, 0},
};

// One drone console button: console, key format, caption and its context, and which report.
enum class DroneAction { Deploy5, Deploy10, Count, Hulls, Locations };
struct DroneButton {
  std::string_view console;
  std::string_view key;
  std::string_view caption;
  std::string_view context;
  DroneAction action;
};
constexpr DroneButton kDroneButtons[] = {
    {"Weapons", "%sdeploy5weapons", "5 Drones", "drones-buttonWeapons", DroneAction::Deploy5},
    {"Tactical", "%sdeploy5tactical", "5 Drones", "drones-buttonTactical", DroneAction::Deploy5},
    {"Weapons", "%sdeploy10weapons", "10 Drones", "drones-buttonWeapons", DroneAction::Deploy10},
    {"Tactical", "%sdeploy10tactical", "10 Drones", "drones-buttonTactical", DroneAction::Deploy10},
    {"Weapons", "%scountWeapons", "Count Drones", "drones-buttonWeapons", DroneAction::Count},
    {"Tactical", "%scountTactical", "Count Drones", "drones-buttonTactical", DroneAction::Count},
    {"Engineering", "%shullEngineering", "Drone Hulls", "drones-buttonEngineer", DroneAction::Hulls},
    {"Engineering+", "%shullEngineeringPlus", "Drone Hulls", "drones-buttonEngineer+", DroneAction::Hulls},
    {"Helms", "%slocationHelm", "Drone Locations", "drones-buttonHelms", DroneAction::Locations},
    {"Tactical", "%slocationTactical", "Drone Locations", "drones-buttonTactical", DroneAction::Locations},
};

}  // namespace

void CaptureFlag::setupBarteringGoods() {
  goodsList.clear();
  for (const std::string_view good : capture_flag::goodsNames()) goodsList.push_back({std::string(good), 0});
}

void CaptureFlag::setPlayer(Entity ship, int playerIndex) {
  goods[ship] = &goodsList;
  ship.addReputationPoints(150);
  ShipRecord& record = *recordOf(ship);
  record.nameAssigned = true;
  const std::string type_name = ship.getTypeName().value_or("");
  const PlayerShipStats* stats = findRow(player_ship_stats, type_name);
  record.shipScore = stats ? stats->strength : kDefaultShipScore;
  record.maxCargo = stats ? stats->cargo : kDefaultCargo;
  record.template_type = type_name;
  namePlayer(ship, type_name);
  adjustDrives(ship, type_name);
  if (dronesAreAllowed) {
    record.droneButton = true;
    record.dronePool = static_cast<int>(uniform_drone_carrying_capacity);
    const std::string call_sign = ship.getCallSign();
    for (const DroneButton& button : kDroneButtons) {
      ship.addCustomButton(button.console, format(button.key, call_sign), _(button.context, button.caption),
                           [this, playerIndex, action = button.action] {
                             switch (action) {
                               case DroneAction::Deploy5: return launchDronesFor(playerIndex, 5);
                               case DroneAction::Deploy10: return launchDronesFor(playerIndex, 10);
                               case DroneAction::Count: return countDrones(playerIndex);
                               case DroneAction::Hulls: return droneHullStatus(playerIndex);
                               case DroneAction::Locations: return droneLocations(playerIndex);
                             }
                           });
    }
  }
  record.cargo = record.maxCargo;
  record.maxRepairCrew = ship.getRepairCrewCount();
  crew_health_.trackSystems(ship);
  giveControlCode(ship, controlCode());
  record.tagged_count = 0;
  record.pick_up_count = 0;
  if (stats) ship.setMaxScanProbeCount(stats->probes).setScanProbeCount(stats->probes);
  ship.onDestroyed([this](Entity destroyed) { onPlayerDestroyed(destroyed); });
}

void CaptureFlag::adjustDrives(Entity ship, std::string_view type_name) {
  const auto* row = std::ranges::find(kDrives, type_name, &DriveAdjustment::type_name);
  if (row == std::end(kDrives)) {
    if (!ship.hasWarpDrive() && !ship.hasJumpDrive()) ship.setWarpDrive(true);
    return;
  }
  if (row->add_warp) ship.setWarpDrive(true);
  if (row->warp_speed > 0) ship.setWarpSpeed(row->warp_speed);
  if (row->add_jump) ship.setJumpDrive(true);
  if (row->jump_max > 0) ship.setJumpDriveRange(row->jump_min, row->jump_max).setJumpDriveCharge(row->jump_max);
}

std::string CaptureFlag::controlCode() {
  // Once every word is used, a code is its number alone.
  std::string word;
  if (!control_code_stem.empty()) {
    const std::size_t pick = static_cast<std::size_t>(irandom(1, static_cast<int>(control_code_stem.size())));
    word = control_code_stem[pick - 1];
    control_code_stem.erase(control_code_stem.begin() + static_cast<std::ptrdiff_t>(pick - 1));
  }
  const int number = irandom(100, 999);
  return word + std::to_string(number);
}

void CaptureFlag::onPlayerDestroyed(Entity ship) {
  ShipRecord& record = *recordOf(ship);
  record.point_of_destruction = ship.getPosition();
  const bool carried = record.flag;
  record.flag = false;
  // The record goes with the ship; what later steps read of it stays here.
  wreck_records[ship] = record;
  const std::optional<int> team = teamOfFaction(ship);
  if (carried && team) dropCarriedFlag(ship, 1 - *team, wreck_records[ship].point_of_destruction.value_or(Vec2{}), false);
}

const CaptureFlag::ShipRecord* CaptureFlag::recordOrWreck(Entity ship) const {
  if (const ShipRecord* live = ship.get<ShipRecord>()) return live;
  const auto wreck = wreck_records.find(ship);
  return wreck == wreck_records.end() ? nullptr : &wreck->second;
}

void CaptureFlag::countDrones(int playerIndex) {
  const std::optional<Entity> ship = getPlayerShip(playerIndex);
  if (!ship) return;
  const std::string call_sign = ship->getCallSign();
  const int pool = recordOf(*ship)->dronePool.value_or(0);
  ship->addCustomMessage("Weapons", format("weaponsDroneCount%s", call_sign),
                         format(_("drones-msgWeapons", "You have %i drones to deploy"), pool));
  ship->addCustomMessage("Tactical", format("tacticalDroneCount%s", call_sign),
                         format(_("drones-msgTactical", "You have %i drones to deploy"), pool));
}

void CaptureFlag::droneHullStatus(int playerIndex) {
  const std::optional<Entity> ship = getPlayerShip(playerIndex);
  if (!ship) return;
  const std::string report =
      droneReport(*ship, _("drones-", "> > > > > > > > Drone Hull Status Report: < < < < < < < <"), false);
  const std::string call_sign = ship->getCallSign();
  if (ship->hasPlayerAtPosition("Engineering")) {
    ship->addCustomMessage("Engineering", format("%sengineeringdronesstatus", call_sign), report);
  }
  if (ship->hasPlayerAtPosition("Engineering+")) {
    ship->addCustomMessage("Engineering+", format("%sengineeringplusdronesstatus", call_sign), report);
  }
}

void CaptureFlag::droneLocations(int playerIndex) {
  const std::optional<Entity> ship = getPlayerShip(playerIndex);
  if (!ship) return;
  const std::string report = droneReport(*ship, _("drones-", "> > > > > > > > Drone Location Report: < < < < < < < <"), true);
  const std::string call_sign = ship->getCallSign();
  if (ship->hasPlayerAtPosition("Helms")) {
    ship->addCustomMessage("Helms", format("%shelmdroneslocation", call_sign), report);
  }
  if (ship->hasPlayerAtPosition("Tactical")) {
    ship->addCustomMessage("Tactical", format("%stacticaldroneslocation", call_sign), report);
  }
}

std::string CaptureFlag::droneReport(Entity ship, std::string_view heading, bool locations) {
  std::string report(heading);
  int squads = 0;
  int live = 0;
  if (const auto& squad_map = recordOf(ship)->droneSquads) {
    for (const auto& [squad_name, drones] : *squad_map) {
      ++squads;
      report += _("drones-", "\n        Drone Squad: ") + squad_name;
      std::string lines;
      int squad_live = 0;
      for (std::size_t i = 0; i < drones.size(); ++i) {
        const Entity& drone = drones[i];
        const int number = static_cast<int>(i + 1);
        if (!drone.isValid()) {
          lines += format(_("drones-", "\n            Drone %i --Destroyed--"), number);
          continue;
        }
        ++squad_live;
        if (locations) {
          const Vec2 at = drone.getPosition().value_or(Vec2{});
          lines += format(_("drones-", "\n            Drone %i (%s) Sector %s, X: %7.0f, Y: %7.0f"), number,
                          drone.getCallSign(), drone.getSectorName(), at.x, at.y);
        } else {
          lines += format(_("drones-", "\n            Drone %i (%s) Hull: %i/%i"), number, drone.getCallSign(),
                          static_cast<long long>(std::floor(drone.getHull())),
                          static_cast<long long>(std::floor(drone.getHullMax())));
        }
      }
      live += squad_live;
      report += squad_live == 0 ? _("drones-", " --Destroyed--") : lines;
    }
  }
  const std::string_view context = locations ? "drones-msgHelms&Tactical" : "drones-msgEngineer&Engineer+";
  report += _(context, "\n    Number of deployed drone squadrons: ") + std::to_string(squads);
  report += _(context, "\n    Current number of live deployed drones: ") + std::to_string(live);
  return report;
}

}  // namespace tarnholm
