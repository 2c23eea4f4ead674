// The endgame in the Diver Uvud system: Dizede pirates raiding its stations, the Radadir diversion
// against the supply depot with the Diver Uvud defenders, the planet buster against the second
// planet's moon and then the planet, and the ends it decides.
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/mission_kit/entity_lists.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_47_vedivedaz/zavare_duzaverod.h"

namespace tarnholm {

using namespace scavenger;

namespace {

constexpr std::string_view kLog = "Radadir-shipLog";
constexpr std::string_view kOrders = "RadadirOrders-comms";
constexpr std::string_view kScreen = "msgMainscreen";

constexpr double kPirateRetarget = 7;
constexpr double kAdjustment = 5;
constexpr double kDiversionCheck = 30;
constexpr double kBusterStart = 300;
constexpr double kBusterCheck = 60;
// A Radadir ship this close to the depot sabotages it; this close to a body it counts as near it.
constexpr double kCloseIn = 1500;
// The diversion is held once Radadir ships gather this near the depot at this danger.
constexpr double kDiversionWatch = 7500;
constexpr double kDiversionHeld = 10;
// A destroyed planet buster fleet raises the danger; past this the planet can be saved.
constexpr double kPlanetSavedAbove = 10;

void flyAll(const std::vector<Entity>& fleet, Vec2 at) {
  for (const Entity ship : fleet) {
    if (ship.isValid()) ship.orderFlyTowards(at.x, at.y);
  }
}

}  // namespace

Vec2 ZavareDuzaverod::beyondSensorRange(Vec2 target) {
  const double range = player.isValid() ? player.getLongRangeRadarRange() : 0;
  // The nearest reach grows every try, so the draw soon leaves the radar's circle.
  for (double nearest = 10000;; nearest += 1000) {
    const double angle = random(0, 360);
    const double reach = random(nearest, range + nearest);
    const Vec2 at = target + vectorFromAngle(angle, reach);
    if (!player.isValid() || distance(player, at.x, at.y) > range) return at;
  }
}

std::vector<Entity> ZavareDuzaverod::radadirShipsNear(Vec2 at, double radius) {
  std::vector<Entity> found;
  for (const Entity object : getObjectsInRadius(at.x, at.y, radius)) {
    if (isObjectType(object, "CpuShip") && object.getFaction() == "Radadir") found.push_back(object);
  }
  return found;
}

// ---- the pirates -----------------------------------------------------------------------------------

std::optional<Entity> ZavareDuzaverod::pirateTarget() {
  std::vector<Entity> stations;
  for (const Entity station : final_system_station_list) {
    if (station.isValid()) stations.push_back(station);
  }
  return tableRemoveRandom(*this, stations);
}

void ZavareDuzaverod::opportunisticPirates(double) {
  const double now = getScenarioTime();
  if (!greedy_pirate_fleet) {
    greedy_pirate_danger = greedy_pirate_danger ? *greedy_pirate_danger + 1 : 1;
    const std::optional<Entity> target = pirateTarget();
    const Vec2 point = target ? *target->getPosition() : Vec2{star_x, star_y};
    const double angle = random(0, 360);
    const double reach = random(10000, 30000);
    const Vec2 from = point + vectorFromAngle(angle, reach);
    greedy_pirate_fleet = spawnEnemies(from.x, from.y, *greedy_pirate_danger, "Dizede");
    flyAll(*greedy_pirate_fleet, point);
    return;
  }
  if (!pirate_adjust_time) pirate_adjust_time = now + kPirateRetarget;
  if (now > *pirate_adjust_time) {
    pirate_adjust_time = now + kPirateRetarget;
    const std::optional<Entity> target = pirateTarget();
    for (const Entity ship : *greedy_pirate_fleet) {
      if (!ship.isValid()) continue;
      if (target) {
        ship.orderAttack(*target);
      } else {
        ship.orderRoaming();
      }
    }
  }
  if (countValid(*greedy_pirate_fleet) == 0) {
    // A lull of about 5000 ticks before the next, stronger fleet.
    const double lull = random(0, 5000);
    if (lull <= 1) greedy_pirate_fleet.reset();
  }
}

// ---- the diversion ---------------------------------------------------------------------------------

void ZavareDuzaverod::radadirDiversionarySabotage(double) {
  if (!radadir_diversion_danger) radadir_diversion_danger = 3;
  const bool depot_exists = supply_depot_station && supply_depot_station->isValid();
  std::optional<Vec2> target;
  if (depot_exists) {
    target = supply_depot_station->getPosition();
  } else if (planet_secondus_moon.isValid()) {
    target = planet_secondus_moon.getPosition();
  } else if (planet_secondus.isValid()) {
    target = planet_secondus.getPosition();
  }
  // Nothing left to aim at: the world end decides the game.
  if (!target) return;
  adjustDiversion(*target, depot_exists);
  checkDiversion(*target, depot_exists);
}

void ZavareDuzaverod::startPlanetBuster() {
  if (radadir_planet_buster_time) return;
  radadir_planet_buster_time = getScenarioTime() + kBusterStart;
  plot6 = &ZavareDuzaverod::radadirPlanetBuster;
}

void ZavareDuzaverod::adjustDiversion(Vec2 target, bool depot_exists) {
  if (!diversionary_sabotage_fleet) return;
  const double now = getScenarioTime();
  if (!diversionary_sabotage_fleet_adjust_time) diversionary_sabotage_fleet_adjust_time = now + kAdjustment;
  if (now <= *diversionary_sabotage_fleet_adjust_time) return;
  diversionary_sabotage_fleet_adjust_time.reset();
  std::size_t near = 0;
  if (depot_exists) {
    const std::vector<Entity> close = radadirShipsNear(target, kDiversionWatch);
    near = close.size();
    const Entity depot = *supply_depot_station;
    if (std::ranges::any_of(close, [&](Entity ship) { return distance(ship, depot) < kCloseIn; })) {
      stationFieldsOf(depot).sabotaged = true;
      startPlanetBuster();
    }
  } else {
    startPlanetBuster();
  }
  flyAll(*diversionary_sabotage_fleet, target);
  if (*radadir_diversion_danger >= kDiversionHeld && near > 0 && !plot6) {
    globalMessage(_(kScreen, "You successfully handled the Radadir threat"));
    victory("Diver Uvud");
  }
}

void ZavareDuzaverod::checkDiversion(Vec2 target, bool depot_exists) {
  const double now = getScenarioTime();
  if (!radadir_sabotage_diversion_time) {
    radadir_sabotage_diversion_interval = kDiversionCheck;
    radadir_sabotage_diversion_time = now + *radadir_sabotage_diversion_interval;
  }
  if (now <= *radadir_sabotage_diversion_time) return;
  radadir_sabotage_diversion_time = now + *radadir_sabotage_diversion_interval;
  PlayerFields& fields = fieldsOf(player);
  if (!fields.diversion_orders) {
    fields.diversion_orders = "sent";
    player.addToShipLog(_(kLog, "[Diver Uvud Regional Headquarters] All Diver Uvud vessels are hereby ordered to "
                                "assist in the repelling of inbound Radadir ships. We are not sure of their intent, "
                                "but we are sure it is not good. Destroy them before they can destroy us"),
                        "Red");
    player.addToShipLog(format(_(kLog, "This includes you, %s"), player.getCallSign()), "Magenta");
    primaryOrders = _(kOrders, "Repel Radadir");
  }
  if (!diversionary_sabotage_fleet) {
    // Once the moon is gone the diversion sends no new fleet.
    if (!planet_secondus_moon.isValid()) return;
    const Vec2 from = beyondSensorRange(target);
    diversionary_sabotage_fleet = spawnEnemies(from.x, from.y, *radadir_diversion_danger, "Radadir");
    flyAll(*diversionary_sabotage_fleet, target);
    return;
  }
  std::vector<Entity>& fleet = *diversionary_sabotage_fleet;
  const std::size_t valid = countValid(fleet);
  if (valid == 0) {
    radadir_diversion_danger = *radadir_diversion_danger + 1;
    diversionary_sabotage_fleet.reset();
    return;
  }
  if (static_cast<double>(valid) < 10 * difficulty()) {
    const bool any_close = std::ranges::any_of(fleet, [&](Entity ship) {
      return ship.isValid() && distance(ship, target.x, target.y) < kCloseIn;
    });
    if (any_close) return;
    radadir_diversion_danger = *radadir_diversion_danger + 1;
    for (const Entity ship : spawnEnemies(target.x, target.y, *radadir_diversion_danger, "Radadir")) {
      const double angle = random(0, 360);
      const double reach = random(10000, 20000);
      const Vec2 at = target + vectorFromAngle(angle, reach);
      ship.setPosition(at.x, at.y);
      ship.orderFlyTowards(target.x, target.y);
      fleet.push_back(ship);
    }
    return;
  }
  const double friendly_danger = *radadir_diversion_danger - 2;
  if (!defend_against_radadir_fleet) {
    defend_against_radadir_fleet = spawnEnemies(target.x, target.y, friendly_danger, "Diver Uvud");
    ringDefenders(*defend_against_radadir_fleet, target, depot_exists);
  } else if (static_cast<double>(countValid(*defend_against_radadir_fleet)) < static_cast<double>(valid) / 3) {
    more_friendlies = spawnEnemies(target.x, target.y, friendly_danger, "Diver Uvud");
    ringDefenders(more_friendlies, target, depot_exists);
    defend_against_radadir_fleet->insert(defend_against_radadir_fleet->end(), more_friendlies.begin(),
                                         more_friendlies.end());
  }
}

void ZavareDuzaverod::ringDefenders(const std::vector<Entity>& group, Vec2 target, bool depot_exists) {
  if (group.empty()) return;
  double radius = planet_secondus_radius + 500;
  Entity guarded = player;
  if (depot_exists) {
    radius = 1200;
    guarded = *supply_depot_station;
  } else if (planet_secondus_moon.isValid()) {
    radius = secondus_moon_radius + 500;
  }
  const double start = random(0, 360);
  const double spacing = 360.0 / static_cast<double>(group.size());
  for (std::size_t i = 0; i < group.size(); ++i) {
    const Vec2 at = target + vectorFromAngle(start + spacing * static_cast<double>(i), radius);
    group[i].setPosition(at.x, at.y);
    group[i].orderDefendTarget(guarded);
  }
}

// ---- the planet buster -----------------------------------------------------------------------------

void ZavareDuzaverod::radadirPlanetBuster(double) {
  const double now = getScenarioTime();
  const bool moon = planet_secondus_moon.isValid();
  if (!moon && !planet_secondus.isValid()) return;
  const Entity body = moon ? planet_secondus_moon : planet_secondus;
  const double body_radius = moon ? secondus_moon_radius : planet_secondus_radius;
  const Vec2 target = *body.getPosition();
  if (planetary_attack_fleet) {
    if (!planetary_attack_fleet_adjust_time) planetary_attack_fleet_adjust_time = now + kAdjustment;
    if (now > *planetary_attack_fleet_adjust_time) {
      planetary_attack_fleet_adjust_time.reset();
      const std::size_t near = radadirShipsNear(target, kCloseIn + body_radius).size();
      flyAll(*planetary_attack_fleet, target);
      if (moon && near > 0) {
        burstMoon();
      } else if (planet_secondus.isValid()) {
        burstPlanet(static_cast<int>(near));
        if (plot6 != &ZavareDuzaverod::radadirPlanetBuster) return;
      }
    }
  }
  if (!radadir_planet_buster_time || now <= *radadir_planet_buster_time) return;
  radadir_planet_buster_timer_interval = kBusterCheck;
  radadir_planet_buster_time = now + *radadir_planet_buster_timer_interval;
  if (!radadir_planetary_danger) radadir_planetary_danger = 4;
  if (!planetary_attack_fleet) {
    const Vec2 from = beyondSensorRange(target);
    planetary_attack_fleet = spawnEnemies(from.x, from.y, *radadir_planetary_danger, "Radadir");
    flyAll(*planetary_attack_fleet, target);
  } else if (countValid(*planetary_attack_fleet) == 0) {
    radadir_planetary_danger = *radadir_planetary_danger + 1;
    planetary_attack_fleet.reset();
  }
}

void ZavareDuzaverod::burstMoon() {
  const double now = getScenarioTime();
  const Vec2 at = *planet_secondus_moon.getPosition();
  const std::string moon_name = planet_secondus_moon.getCallSign();
  planet_secondus_moon.destroy();
  ExplosionEffect().setPosition(at.x, at.y).setSize(2 * secondus_moon_radius);
  exploding_planet_x = at.x;
  exploding_planet_y = at.y;
  exploding_planet_time = now + 5;
  planetary_attack_fleet_adjust_time = now + 30;
  plot7 = &ZavareDuzaverod::explodingPlanetDebris;
  const std::string planet = planet_secondus.getCallSign();
  player.addToShipLog(format(_(kLog, "Looks like the Radadir have developed some kind of planet busting weapon. They "
                                     "just destroyed %s with it. Keep them away from %s!"),
                             moon_name, planet),
                      "Magenta");
  primaryOrders = format(_(kOrders, "Save planet %s from Radadir destruction like they destroyed %s by keeping the "
                                    "Radadir away from %s."),
                         planet, moon_name, planet);
}

void ZavareDuzaverod::burstPlanet(int near) {
  if (near > 3) {
    const double now = getScenarioTime();
    const Vec2 at = *planet_secondus.getPosition();
    planet_name = planet_secondus.getCallSign();
    planet_secondus.destroy();
    ExplosionEffect().setPosition(at.x, at.y).setSize(2 * planet_secondus_radius);
    exploding_planet_x = at.x;
    exploding_planet_y = at.y;
    exploding_planet_time = now + 4;
    plot7 = &ZavareDuzaverod::explodingPlanetDebris;
    plot6 = &ZavareDuzaverod::worldEnd;
    world_end_time = now + 5;
    player.addToShipLog(format(_(kLog, "Oops, there goes %s"), planet_name), "Magenta");
    return;
  }
  if (near >= 2 && radadir_planetary_danger && *radadir_planetary_danger > kPlanetSavedAbove) {
    globalMessage(format(_(kScreen, "You've saved planet %s"), planet_secondus.getCallSign()));
    victory("Diver Uvud");
  }
}

void ZavareDuzaverod::worldEnd(double) {
  if (!world_end_time || getScenarioTime() <= *world_end_time) return;
  globalMessage(format(_(kScreen, "Planet %s was destroyed"), planet_name));
  victory("Radadir");
}

}  // namespace tarnholm
