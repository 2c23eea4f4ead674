// The stations and fleets of both sides: the station placement of the border war, groups whose
// strength follows the player ships', the defence fleets at the start and the marks of the
// Radadir stations' defences.
#include <algorithm>

#include "host/format.h"
#include "host/players.h"
#include "libs/comms_data.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_59_border/border_war.h"

namespace tarnholm {

using namespace border;

namespace {

constexpr int kDefenceFleets = 5;
constexpr double kRadadirFleetsBase = 300;
constexpr double kRadadirFleetsPerPower = 200;
constexpr double kHumanFleets = 500;
constexpr double kIdleFleetChance = 70;
constexpr double kIdleFleetChancePerPower = 20;

// A roll from 1 to 100 in steps of ten picks a Radadir station's defence.
constexpr std::string_view kDefenseTypes[] = {"fighterFleet", "zoneDamage", "callInHelp",     "minefield",
                                              "wormhole",     "transport",  "weaponPlatform", "jammerFleet",
                                              "ambush",       "droneFleet"};

Vec2 positionOf(Entity e) { return e.getPosition().value_or(Vec2{}); }

}  // namespace

std::vector<Entity> BorderWar::spawnEnemies(double x, double y, double danger, std::string_view faction,
                                            std::optional<double> strength, std::optional<std::string_view> shape) {
  const auto score = [](Entity p) -> std::optional<double> {
    const auto* fields = p.get<PlayerFields>();
    return fields ? std::optional(fields->shipScore) : std::nullopt;
  };
  const double total = strength.value_or(
      fleetStrength(danger, enemy_power, playerPower(*this, score, {.slots = PlayerRegistry::kSlotCount})));
  const bool radadir = faction == "Radadir";
  PooledFleetDef def{
      .origin = {x, y},
      .strength = total,
      .rows = shipTemplates(),
      .pool = [total] { return getTemplatePool(shipTemplates(), total, {}); },
      .make =
          [&](const FleetTemplate& row, Vec2 at, double) {
            const Entity ship = (variants_.*row.create)(faction, row.name);
            ship.setPosition(at.x, at.y);
            ship.setCommsFunction([this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
            if (radadir) {
              ship.onDestroyed([this](Entity gone) { enemyVesselDestroyed(gone, instigatorOf(gone)); });
              enemyFleetList.push_back(ship);
              rawRadadirShipStrength += row.strength;
            } else {
              ship.onDestroyed([this](Entity gone) { friendlyVesselDestroyed(gone, instigatorOf(gone)); });
              friendlyFleetList.push_back(ship);
              rawHumanShipStrength += row.strength;
            }
            return ship;
          }};
  if (shape == "square") def.formation = squareFormation();
  if (shape == "hexagonal") def.formation = hexagonalFormation();
  return spawnPooledFleet(*this, def);
}

Entity BorderWar::instigatorOf(Entity ship) {
  const auto* damage = ship.get<DamageInstigator>();
  return damage ? damage->damage_instigator : Entity();
}

std::optional<Entity> BorderWar::placeBFStation(double x, double y, std::optional<std::string_view> name,
                                                std::string_view faction, std::optional<std::string_view> size) {
  const std::optional<Entity> station = placement_.placeStation(x, y, name, faction, size);
  if (!station) return std::nullopt;
  CommsData& record = *station->getOrCreate<CommsData>();
  record.system_repair.clear();
  record.coolant_pump_repair.clear();
  return station;
}

void BorderWar::setFleets() {
  // Each side's fleets defend different stations; a base is drawn again until a new one comes up.
  const auto pickBases = [this](const std::vector<Entity>& stations) {
    std::vector<Entity> bases;
    while (bases.size() < kDefenceFleets && bases.size() < stations.size()) {
      Entity base = stations[randomIndex(*this, stations.size())];
      for (int tries = 0; std::ranges::find(bases, base) != bases.end(); ++tries) {
        if (tries >= repeatExitBoundary) {
          base = *std::ranges::find_if(stations, [&](Entity s) { return std::ranges::find(bases, s) == bases.end(); });
          break;
        }
        base = stations[randomIndex(*this, stations.size())];
      }
      bases.push_back(base);
    }
    return bases;
  };
  const auto defend = [this](Entity base, std::string_view faction, double strength) {
    const Vec2 at = positionOf(base);
    for (const Entity ship : spawnEnemies(at.x, at.y, 1, faction, strength)) ship.orderDefendTarget(base);
  };

  radadirFleetBases = pickBases(radadirStationList);
  const double radadir_strength = (kRadadirFleetsBase + kRadadirFleetsPerPower * enemy_power) / kDefenceFleets;
  for (std::size_t n = 0; n < radadirFleetBases.size(); ++n) {
    const Entity base = radadirFleetBases[n];
    defend(base, "Radadir", radadir_strength);
    if (n >= intelGatherArtifacts.size()) continue;
    const std::string sector = base.getSectorName();
    const Entity buoy = intelGatherArtifacts[n];
    buoy.setDescriptions(_("scienceDescription-artifact", "Scan to gather intelligence"),
                         format(_("scienceDescription-artifact", "Enemy fleet detected in sector %s"), sector));
    buoy.getOrCreate<BuoyFields>()->startSector = sector;
  }
  humanFleetBases = pickBases(humanStationList);
  for (const Entity base : humanFleetBases) defend(base, "Diver Uvud", kHumanFleets / kDefenceFleets);

  const double idle_chance = kIdleFleetChance - kIdleFleetChancePerPower * enemy_power;
  for (const Entity station : humanStationList) {
    const double roll = random(1, 100);
    if (roll >= idle_chance) continue;
    CommsData::Map<std::string> fleet;
    const auto kinds = idleDefenseFleet();
    for (std::size_t i = 0; i < kinds.size(); ++i) fleet["DF" + std::to_string(i + 1)] = std::string(kinds[i]);
    station.getOrCreate<CommsData>()->idle_defense_fleet = std::move(fleet);
  }
}

void BorderWar::setEnemyStationDefenses() {
  for (const Entity station : radadirStationList) {
    StationFields& fields = *station.getOrCreate<StationFields>();
    if (std::ranges::find(radadirFleetBases, station) != radadirFleetBases.end()) {
      fields.defenseDeployed = true;
      continue;
    }
    fields.defenseDeployed = false;
    const double roll = random(1, 100);
    const auto kind = std::min<std::size_t>(static_cast<std::size_t>(roll / 10), std::size(kDefenseTypes) - 1);
    fields.defenseType = std::string(kDefenseTypes[kind]);
    fields.defenseTriggerDistance = random(2000, 5000);
  }
}

}  // namespace tarnholm
