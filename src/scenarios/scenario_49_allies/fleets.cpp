// The fleets: five defensive fleets for each territorial faction, each guarding a station of
// its own, and the attack groups of the missions, sized by the player ships' scores. Both
// spawners draw from the scored template list.
#include <algorithm>

#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/mission_kit/scored_fleet.h"
#include "libs/mission_kit/template_pool.h"
#include "scenarios/scenario_49_allies/faction_territories.h"

namespace tarnholm {

using namespace territories;

namespace {

// A fleet larger than its formation sets out its next lap this many spacings further east.
constexpr double kLapStep = 13;
constexpr double kFloor = 5;

// The Radadir, Dizede and Devudored sets, whose budget grows with the difficulty, and the Diver
// Uvud set, whose budget does not.
constexpr double kEnemyBudgetBase = 100;
constexpr double kEnemyBudgetPerDifficulty = 200;
constexpr double kHumanBudget = 300;

}  // namespace

void FactionTerritories::recordVessel(Losses& losses, Entity ship) {
  losses.names.push_back(ship.getCallSign());
  const std::string type = ship.getTypeName().value_or("");
  losses.types.push_back(type);
  if (const ScoredTemplate* row = findRow(scoredTemplates(), type)) losses.values.push_back(row->score);
}

void FactionTerritories::recordStation(Losses& losses, Entity station) {
  losses.names.push_back(station.getCallSign());
  losses.values.push_back(stationOf(station).strength);
}

double FactionTerritories::playerPower() {
  return tarnholm::playerPower(
      *this, [](Entity ship) { return fieldsOf(ship).shipScore; }, {.slots = 8, .unscored = 24});
}

std::vector<Entity> FactionTerritories::spawnEnemies(double xOrigin, double yOrigin, double danger,
                                                     std::string_view enemyFaction) {
  return spawnFleet({xOrigin, yOrigin}, fleetStrength(danger, difficulty, playerPower()), enemyFaction).ships;
}

FactionTerritories::Fleet FactionTerritories::spawnEnemyFleet(double xOrigin, double yOrigin, double power,
                                                              double danger, std::string_view enemyFaction) {
  Fleet fleet = spawnFleet({xOrigin, yOrigin}, std::max(power * danger * difficulty, kFloor), enemyFaction);
  fleet.power = std::max(fleet.power / danger / difficulty, kFloor);
  return fleet;
}

FactionTerritories::Fleet FactionTerritories::spawnFleet(Vec2 origin, double strength, std::string_view enemyFaction) {
  struct Tally {
    double* raw;
    Losses* losses;
  };
  std::optional<Tally> tally;
  if (enemyFaction == "Radadir") tally = Tally{&rawRadadirShipStrength, &radadirVesselDestroyed};
  if (enemyFaction == "Dizede") tally = Tally{&rawDizedeShipStrength, &dizedeVesselDestroyed};
  if (enemyFaction == "Diver Uvud") tally = Tally{&rawHumanShipStrength, &humanVesselDestroyed};
  if (enemyFaction == "Devudored") tally = Tally{&rawDevudoreDhipStrength, &devudoredVesselDestroyed};
  double made = 0;
  ScoredFleetDef def{.origin = origin,
                     .strength = strength,
                     .faction = enemyFaction,
                     .spacing = {DrawKind::whole, 400, 900},
                     .lap_step = kLapStep,
                     .fit_out = [&](Entity ship, const ScoredTemplate& row) {
                       made += row.score;
                       if (tally) {
                         *tally->raw += row.score;
                         Losses* losses = tally->losses;
                         ship.onDestruction([losses](Entity gone, Entity) { recordVessel(*losses, gone); });
                       }
                       ship.setCommsScript("").setCommsFunction(
                           [this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); });
                     }};
  Fleet fleet;
  fleet.ships = spawnScoredFleet(*this, def);
  fleet.power = made;
  return fleet;
}

void FactionTerritories::setDefensiveFleets(std::string_view faction, const std::vector<Entity>& stations,
                                            const DefenceRule& rule, std::array<std::vector<Entity>, 5>& fleets,
                                            std::array<Entity, 5>& bases,
                                            std::vector<std::vector<Entity>>& fleet_list) {
  if (stations.empty()) {
    print("setFleets: the", faction, "have no station to defend; they get no fleets");
    return;
  }
  double budget = rule.budget;
  for (std::size_t k = 0; k < fleets.size(); ++k) {
    Entity base = pickFrom(*this, stations);
    const auto taken = [&](Entity station) { return std::find(bases.begin(), bases.begin() + k, station) != bases.begin() + k; };
    for (int draw = 1; taken(base); ++draw) {
      if (draw > repeatExitBoundary) {
        print("setFleets: the", faction, "have no station left without a fleet; fleet", k + 1, "shares a base");
        break;
      }
      base = pickFrom(*this, stations);
    }
    double power = 0;
    if (k == 0) {
      power = random(rule.first_low, rule.first_high);
    } else if (k < 3) {
      power = budget > rule.next_high ? random(rule.next_low, rule.next_high) : rule.next_high;
    } else if (k == 3) {
      power = budget / 2;
    } else {
      power = budget;
    }
    const Vec2 at = base.getPosition().value_or(Vec2{});
    const Fleet fleet = spawnEnemyFleet(at.x, at.y, power, 1, faction);
    if (k < 4) budget -= fleet.power;
    for (const Entity ship : fleet.ships) {
      ship.orderDefendTarget(base);
      if (faction == "Diver Uvud") ship.setScanned(true);
    }
    bases[k] = base;
    fleets[k] = fleet.ships;
    fleet_list.push_back(fleet.ships);
  }
}

void FactionTerritories::setFleets() {
  rawRadadirShipStrength = rawDizedeShipStrength = rawHumanShipStrength = rawDevudoreDhipStrength = 0;
  radadirVesselDestroyed = dizedeVesselDestroyed = humanVesselDestroyed = devudoredVesselDestroyed = {};
  const double enemy_budget = kEnemyBudgetBase + kEnemyBudgetPerDifficulty * difficulty;
  const DefenceRule enemies{enemy_budget, 90, 130, 80, 120};
  setDefensiveFleets("Radadir", radadirStationList, enemies, radadirFleet, radadirFleetBase, radadirFleetList);
  setDefensiveFleets("Dizede", dizedeStationList, enemies, dizedeFleet, dizedeFleetBase, dizedeFleetList);
  setDefensiveFleets("Diver Uvud", humanStationList, {kHumanBudget, 30, 70, 40, 60}, humanFleet, humanFleetBase,
                     humanFleetList);
  setDefensiveFleets("Devudored", devudoreDtationList, enemies, devudoredFleet, devudoredFleetBase,
                     devudoredFleetList);
  devudored_fleet_base_2_name = devudoredFleetBase[1].getCallSign();
}

}  // namespace tarnholm
