// The fighting: enemy groups of the missions table with the freighter escort of level 8, the
// formal war's waves, and groups drawn from the mission's ship kinds.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/player_ships.h"
#include "libs/mission_kit/pooled_fleet.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"
#include "scenarios/scenario_34_cadet/cadet_patrol.h"

namespace tarnholm {

namespace {

constexpr std::string_view kIncomingCall = "centralcommandGoal-incCall";
constexpr std::string_view kIncomingVoices[] = {"EnemyVesselsDetected", "HostileShips", "IncomingEnemyVessels",
                                                "WarshipsIdentified"};
constexpr std::string_view kMissileTypes[] = {"Homing", "Nuke", "Mine", "EMP", "HVLI"};
constexpr int kEscortLevel = 8;
constexpr double kEscortHome = 1500;
constexpr double kPursuitStrength = 15;
constexpr double kPursuitDistance = 40000;
constexpr double kFreighterStart = 15000;
constexpr double kFirstWave = 35;
constexpr double kWaveGrowth = 5;
constexpr double kRespite = 120;
constexpr double kWaveDistance = 10000;

PoolSelectivity selectivityOf(std::string_view selectivity) {
  if (selectivity == "less/heavy") return PoolSelectivity::less_heavy;
  if (selectivity == "more/light") return PoolSelectivity::more_light;
  return PoolSelectivity::full;
}

bool missiler(Entity ship) {
  const FleetTemplate* row = findRow(cadet::shipTemplates(), ship.getTypeName().value_or(""));
  return row && std::ranges::find(row->roles, FleetRole::missiler) != row->roles.end();
}

}  // namespace

std::vector<std::string_view> CadetPatrol::getTemplatePool(double max_strength) {
  return tarnholm::getTemplatePool(
      cadet::shipTemplates(), max_strength,
      {.selectivity = selectivityOf(pool_selectivity),
       .size = template_pool_size,
       .full_strongest_first = true,
       .by_composition = true,
       .composition = fleetComposition});
}

std::vector<Entity> CadetPatrol::spawnRandomArmed(double x, double y, double strength) {
  std::string prefix;
  const auto pool = [&] {
    std::vector<std::string_view> names = getTemplatePool(strength);
    if (!names.empty()) prefix = call_signs_.generateCallSignPrefix();
    return names;
  };
  const auto make = [&](const FleetTemplate& row, Vec2 at, double) {
    const Entity ship = (variants_.*(row.create))("Radadir", row.name);
    ship.setCallSign(call_signs_.generateCallSign(prefix)).orderRoaming();
    ship.setPosition(at.x, at.y);
    return ship;
  };
  return spawnPooledFleet(*this, {.origin = {x, y},
                                  .strength = strength,
                                  .rows = cadet::shipTemplates(),
                                  .spacing = {DrawKind::real, 500, 1000},
                                  .pool = pool,
                                  .make = make});
}

std::vector<Entity> CadetPatrol::spawnGroup(std::string_view composition, Vec2 at, double strength,
                                            std::string_view faction) {
  fleetComposition = std::string(composition);
  std::vector<Entity> fleet = spawnRandomArmed(at.x, at.y, strength);
  for (const Entity& ship : fleet) ship.setFaction(faction).orderFlyTowards(center_x, center_y);
  return fleet;
}

void CadetPatrol::missionAgainstEnemies(cadet::MissionRow& row) {
  cadet::PlayerFields& fields = fieldsOf(player);
  const Vec2 home = home_station.getPosition().value_or(Vec2{center_x, center_y});
  if (!row.fleet) {
    row.spawn_angle = random(0, 360);
    const double reach = random(row.lo, row.hi);
    row.fleet = spawnGroup(row.comp, home + vectorFromAngleNorth(row.spawn_angle, reach), row.strength, row.faction);
    if (row.level == kEscortLevel) {
      const Vec2 at = home + vectorFromAngleNorth(row.spawn_angle, kFreighterStart);
      row.freighter = CpuShip()
                          .setTemplate("Goods Freighter 5")
                          .setPosition(at.x, at.y)
                          .setScanStateByFaction("Diver Uvud", "simplescan")
                          .setFaction("Devudored")
                          .orderDock(home_station);
      row.freighter.setCallSign(call_signs_.getFactionPrefix("Devudored"));
    }
  } else if (!row.fleet->empty()) {
    for (Entity& ship : *row.fleet) {
      if (ship.isValid()) continue;
      ship = row.fleet->back();
      row.fleet->pop_back();
      break;
    }
  } else if (row.level != kEscortLevel) {
    row.fleet.reset();
    row.result = true;
    fields.level = *fields.level + 1;
  } else if (!row.freighter.isValid()) {
    globalMessage(_("msgMainscreen", "Devudored resupply freighter destroyed"));
    victory("Radadir");
  } else if (distance(row.freighter, home_station) < kEscortHome) {
    row.fleet.reset();
    row.result = true;
    fields.level = *fields.level + 2;
    fields.rescued_freighter = true;
  } else {
    row.fleet = spawnGroup("Chasers", home + vectorFromAngleNorth(row.spawn_angle, kPursuitDistance), kPursuitStrength,
                           row.faction);
  }
  if (row.message_sent || !availableForComms(player)) return;
  std::string text = format(_(kIncomingCall,
                              "Our sensors detect one or more ships approaching from bearing %.1f. "
                              "Please investigate."),
                            row.spawn_angle);
  if (row.level == 0) {
    text = format(_(kIncomingCall, "Welcome to your first patrol mission, cadets.\n%s"), text);
  } else if (row.level == kEscortLevel) {
    text = format(_(kIncomingCall,
                    "%s\nMake sure Devudored freighter %s arrives safely. They have critical supplies "
                    "for us."),
                  text, row.freighter.getCallSign());
    playVoice("MakeSureThatFreighterGetsHere");
  } else {
    if (incoming_voices.empty()) incoming_voices.assign(std::begin(kIncomingVoices), std::end(kIncomingVoices));
    playVoice(*tableRemoveRandom(*this, incoming_voices));
  }
  homeStationHails(text);
  row.message_sent = true;
}

void CadetPatrol::formalWar() {
  const auto spawnWave = [this] {
    fleet_strength = fleet_strength ? *fleet_strength + kWaveGrowth : kFirstWave;
    const Vec2 at = nemesis_station.getPosition().value_or(Vec2{}) +
                    vectorFromAngle(angleHeading(nemesis_station, home_station), kWaveDistance);
    return spawnGroup("Random", at, *fleet_strength, "Radadir");
  };
  if (!attack_fleet) {
    if (nemesis_station.isValid()) attack_fleet = spawnWave();
    return;
  }
  bool due = attack_fleet->empty();
  if (!due) {
    std::size_t missile_ships = 0;
    bool removed = false;
    for (Entity& ship : *attack_fleet) {
      if (!ship.isValid()) {
        ship = attack_fleet->back();
        attack_fleet->pop_back();
        removed = true;
        break;
      }
      if (missiler(ship)) ++missile_ships;
    }
    if (!removed && missile_ships == attack_fleet->size()) {
      const bool armed = std::ranges::any_of(*attack_fleet, [](Entity ship) {
        return std::ranges::any_of(kMissileTypes, [ship](std::string_view type) {
          return ship.getWeaponStorageMax(type) > 0 && ship.getWeaponStorage(type) > 0;
        });
      });
      if (!armed) {
        due = true;
        for (const Entity& ship : *attack_fleet) {
          for (const std::string_view type : kMissileTypes) {
            const int capacity = ship.getWeaponStorageMax(type);
            if (capacity > 0 && ship.getWeaponStorage(type) < 1) ship.setWeaponStorage(type, capacity);
          }
        }
      }
    }
  }
  if (due && !respite_time) respite_time = getScenarioTime() + kRespite + fleet_strength.value_or(0);
  if (!respite_time || !(getScenarioTime() > *respite_time) || !nemesis_station.isValid()) return;
  respite_time.reset();
  for (const Entity& ship : spawnWave()) attack_fleet->push_back(ship);
}

}  // namespace tarnholm
