// Stations of all ten factions with their defence fleets and service prices, freighters that
// travel between them, and the upkeep of both for the rest of the game.
#include <algorithm>

#include "libs/mission_kit/freighters.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_32_devour/comms_helpers.h"
#include "scenarios/scenario_32_devour/rizuri_rorurido.h"

namespace tarnholm {

namespace {

using devour::positionOf;

struct DefenceDistance {
  std::string_view size;
  double distance;
};
constexpr DefenceDistance kDefenceDistances[] = {
    {"Small Station", 2800}, {"Medium Station", 4200}, {"Large Station", 4800}, {"Huge Station", 5200}};

constexpr double kStationsApart = 16000;
constexpr double kFleetStrength = 35;
constexpr double kFleetReplacementDelay = 30;
constexpr double kEnemiesNear = 10000;
constexpr double kFreighterSpace = 600;

constexpr std::string_view kFactions[] = {"Diver Uvud", "Independent", "Radadir", "Devudored", "Dizede",
                                          "Ghosts",     "Vedodoza",    "TSN",     "USN",       "CUF"};
constexpr std::string_view kCargoKinds[] = {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};

double defenceDistanceOf(std::string_view size) {
  const auto it = std::ranges::find(kDefenceDistances, size, &DefenceDistance::size);
  return it == std::end(kDefenceDistances) ? kDefenceDistances[0].distance : it->distance;
}

}  // namespace

bool RizuriRorurido::factionIsEnemy(std::string_view faction, std::string_view other) {
  const Entity one = createEntity().setFaction(faction);
  const Entity two = createEntity().setFaction(other);
  const bool enemy = one.isEnemy(two);
  one.destroy();
  two.destroy();
  return enemy;
}

std::optional<Entity> RizuriRorurido::placeEnvironmentStation() {
  const std::string size = placement_.szt();
  const double defence = defenceDistanceOf(size);
  const auto spot = environmentObject(center_x, center_y, defence);
  if (!spot) return std::nullopt;
  const bool crowded = std::ranges::any_of(
      station_list, [&](const Entity& other) { return distance(other, spot->x, spot->y) < kStationsApart; });
  if (crowded) {
    placeAsteroid();
    return std::nullopt;
  }
  if (faction_spread.empty()) faction_spread.assign(std::begin(kFactions), std::end(kFactions));
  const std::string faction = *tableRemoveRandom(*this, faction_spread);
  const std::string_view group = factionIsEnemy(faction, player_faction) ? "Sinister" : "RandomHumanNeutral";
  const std::optional<Entity> placed = placement_.placeStation(spot->x, spot->y, group, faction, size);
  if (!placed) return std::nullopt;
  const Entity station = *placed;
  reserve(station, defence);
  station_list.push_back(station);
  CommsData& record = *station.getOrCreate<CommsData>();
  record.service_cost = {};
  record.service_cost["supplydrop"] = irandom(90, 110);
  record.service_cost["reinforcements"] = irandom(140, 160);
  record.service_cost["hornet_reinforcements"] = irandom(75, 125);
  record.service_cost["phobos_reinforcements"] = irandom(175, 225);
  record.service_cost["amk3_reinforcements"] = irandom(75, 125);
  record.service_cost["amk8_reinforcements"] = irandom(150, 200);
  record.service_cost["shield_overcharge"] = irandom(1, 5) * 5;
  for (const std::string_view repair :
       {"scan_repair", "hack_repair", "probe_launch_repair", "self_destruct_repair", "combat_maneuver_repair",
        "tube_slow_down_repair"}) {
    record.service_cost[std::string(repair)] = irandom(2, 7);
  }
  station.getOrCreate<devour::StationDefence>()->defense_fleet = defenceFleet(station, kFleetStrength);
  return station;
}

std::vector<Entity> RizuriRorurido::defenceFleet(Entity station, std::optional<double> strength) {
  const Vec2 at = positionOf(station);
  const std::string faction = station.getFaction().value_or("");
  Group group = spawnEnemies(at.x, at.y, 1, faction, strength);
  for (const Entity& ship : group.ships) {
    ship.orderDefendTarget(station).setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
  }
  return group.ships;
}

void RizuriRorurido::placeTransport() {
  const auto spot = environmentObject(center_x, center_y, kFreighterSpace);
  if (!spot) return;
  const Entity ship = randomTransportType().ship;
  std::size_t ours = 0;
  std::size_t others = 0;
  for (const Entity& freighter : transport_list) {
    if (!freighter.isValid()) continue;
    if (freighter.getFaction() == player_faction) {
      ++ours;
    } else {
      ++others;
    }
  }
  std::string faction = irandom(1, 2) == 1 ? player_faction : std::string("Independent");
  if (ours >= 4) {
    faction = "Independent";
  } else if (others >= 8) {
    faction = player_faction;
  }
  ship.setPosition(spot->x, spot->y).setFaction(faction).setCallSign(call_signs_.generateCallSign(std::nullopt, faction));
  reserve(ship, kFreighterSpace);
  transport_list.push_back(ship);
}

RizuriRorurido::Transport RizuriRorurido::randomTransportType() {
  const int kind = irandom(1, 5);
  std::string engine = "Freighter";
  int size = 0;
  if (random(1, 100) < 30) {
    engine = "Jump Freighter";
    size = irandom(3, 5);
  } else {
    size = irandom(1, 5);
  }
  const std::string name =
      std::string(kCargoKinds[static_cast<std::size_t>(kind - 1)]) + " " + engine + " " + std::to_string(size);
  const Entity ship = CpuShip().setTemplate(name).setCommsScript("").setCommsFunction(
      [this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
  return {ship, size};
}

void RizuriRorurido::defenseMaintenance(double) {
  maintenancePlot = &RizuriRorurido::transportCommerceMaintenance;
  for (std::size_t i = 0; i < station_list.size(); ++i) {
    const Entity station = station_list[i];
    if (!station.isValid()) {
      station_list[i] = station_list.back();
      station_list.pop_back();
      return;
    }
    devour::StationDefence& defence = *station.getOrCreate<devour::StationDefence>();
    std::vector<Entity>& fleet = defence.defense_fleet;
    std::size_t standing = 0;
    bool removed = false;
    for (std::size_t s = 0; s < fleet.size(); ++s) {
      if (fleet[s].isValid()) {
        ++standing;
        continue;
      }
      fleet[s] = fleet.back();
      fleet.pop_back();
      removed = true;
      break;
    }
    if (standing > 0 || removed) continue;
    const double now = getScenarioTime();
    if (!defence.defense_fleet_timer) {
      defence.defense_fleet_timer = now + kFleetReplacementDelay;
    } else if (now > *defence.defense_fleet_timer) {
      if (station.areEnemiesInRange(kEnemiesNear)) {
        defence.defense_fleet_timer.reset();
        defence.defense_fleet = defenceFleet(station, std::nullopt);
      } else {
        defence.defense_fleet_timer = now + kFleetReplacementDelay;
      }
    }
  }
}

void RizuriRorurido::transportCommerceMaintenance(double) {
  maintenancePlot = &RizuriRorurido::warpJammerMaintenance;
  const double now = getScenarioTime();
  for (std::size_t i = 0; i < transport_list.size(); ++i) {
    const Entity freighter = transport_list[i];
    if (!freighter.isValid()) {
      transport_list[i] = transport_list.back();
      transport_list.pop_back();
      return;
    }
    if (freighter.getDockedWith()) {
      devour::FreighterFields& fields = *freighter.getOrCreate<devour::FreighterFields>();
      if (!fields.undock_timer) {
        fields.undock_timer = now + random(10, 25);
      } else if (now > *fields.undock_timer) {
        fields.undock_timer.reset();
        const auto target = pickTransportTarget(*this, station_list, freighter, mission.max_repeat_loop);
        if (target) freighter.orderDock(*target);
      }
      continue;
    }
    if (devour::dockingTarget(freighter)) continue;
    const auto station = pickTransportTarget(*this, station_list, freighter, mission.max_repeat_loop);
    if (station) freighter.orderDock(*station);
  }
}

}  // namespace tarnholm
