// The station dialogue's entry: default terms, refusals, emergencies, and the kind test.
#include <string_view>

#include "api/environment.h"
#include "host/components/all.h"
#include "libs/comms_data.h"
#include "libs/comms_library/comms_library.h"
#include "libs/comms_library/library_texts.h"
#include "libs/mission_state.h"
#include "libs/utils.h"

namespace tarnholm {

namespace {

struct MissileTerms {
  std::string_view type;
  /// Available while the difficulty is unset when a draw from 1 to 10 is at most this.
  double availability;
  /// Available once the difficulty is set when a draw from 1 to 13 is at most this minus it.
  double availability_by_difficulty;
  int cost_min;
  int cost_max;
  int fixed_cost;
  /// The standing a ship needs to buy the type.
  std::string_view standing;
};

constexpr MissileTerms kMissileTerms[] = {
    {"Homing", 7, 9, 1, 4, 2, "neutral"}, {"HVLI", 8, 10, 1, 3, 2, "neutral"}, {"Mine", 6, 8, 2, 5, 2, "neutral"},
    {"Nuke", 4, 6, 12, 18, 15, "friend"}, {"EMP", 5, 7, 7, 13, 10, "friend"},
};

struct ServiceTerms {
  std::string_view key;
  int cost_min;
  int cost_max;
  int fixed_cost;
};

constexpr ServiceTerms kServiceTerms[] = {
    {"supplydrop", 80, 120, 100},
    {"jumpsupplydrop", 110, 140, 125},
    {"flingsupplydrop", 140, 170, 155},
    {"reinforcements", 125, 175, 150},
    {"phobos_reinforcements", 200, 250, 225},
    {"stalker_reinforcements", 275, 325, 300},
    {"amk3_reinforcements", 85, 115, 100},
    {"hornet_reinforcements", 85, 115, 100},
    {"amk8_reinforcements", 180, 220, 200},
    {"activatedefensefleet", 15, 30, 20},
};

const CommsData::Map<std::string> kServiceStandings{{"supplydrop", "friend"},
                                                    {"jumpsupplydrop", "friend"},
                                                    {"flingsupplydrop", "friend"},
                                                    {"reinforcements", "friend"},
                                                    {"activatedefensefleet", "neutral"}};

constexpr double kEmergencyRadius = 5000;

struct KindTest {
  std::string_view kind;
  bool (*test)(Entity, const CommsConfig&);
};

// The kinds as the entity's components tell them. An asteroid is told by its mesh and, unlike a
// visual asteroid, by its body, unless the scenario counts visual asteroids too.
constexpr KindTest kKindTests[] = {
    {"SpaceStation",
     [](Entity e, const CommsConfig&) {
       const auto* physics = e.get<Physics>();
       return e.has<DockingBay>() && physics && physics->type == PhysicsType::Static;
     }},
    {"PlayerSpaceship", [](Entity e, const CommsConfig&) { return e.has<PlayerControl>(); }},
    {"ScanProbe", [](Entity e, const CommsConfig&) { return e.has<AllowRadarLink>(); }},
    {"CpuShip", [](Entity e, const CommsConfig&) { return e.has<AiController>(); }},
    {"Asteroid",
     [](Entity e, const CommsConfig& config) {
       const auto* mesh = e.get<MeshRender>();
       return mesh && mesh->mesh.starts_with("Astroid") && (config.visual_asteroids_count || e.has<Physics>());
     }},
};

}  // namespace

bool CommsLibrary::kindByComponents(Entity obj, std::string_view kind) const {
  if (!obj.isValid()) return false;
  for (const KindTest& test : kKindTests) {
    if (test.kind == kind) return test.test(obj, config_);
  }
  return false;
}

CommsData CommsLibrary::stationDefaults() {
  CommsData d;
  d.friendlyness = config_.setCommsStationFriendliness ? config_.setCommsStationFriendliness() : env_.random(0, 100);
  for (const MissileTerms& terms : kMissileTerms) {
    // A set difficulty replaces the first roll, which is then not drawn at all.
    bool available = true;
    if (!config_.fixed_weapon_availability && mission_.difficulty) {
      const double roll = env_.random(1, 13);
      available = roll <= terms.availability_by_difficulty - *mission_.difficulty;
    } else if (!config_.fixed_weapon_availability) {
      const double roll = env_.random(1, 10);
      available = roll <= terms.availability;
    }
    d.weapon_available.emplace(terms.type, available);
    d.weapons.emplace(terms.type, terms.standing);
  }
  for (const MissileTerms& terms : kMissileTerms) {
    const int cost = config_.fixed_ordnance_cost ? terms.fixed_cost : env_.irandom(terms.cost_min, terms.cost_max);
    d.weapon_cost.emplace(terms.type, cost);
  }
  for (const ServiceTerms& terms : kServiceTerms) {
    const int cost = config_.fixed_service_cost ? terms.fixed_cost : env_.irandom(terms.cost_min, terms.cost_max);
    d.service_cost.emplace(terms.key, cost);
  }
  d.services = kServiceStandings;
  d.reputation_cost_multipliers = {{"friend", 1.0}, {"neutral", 3.0}};
  d.max_weapon_refill_amount = {{"friend", 1.0}, {"neutral", 0.5}};
  return d;
}

void CommsLibrary::commsStation() {
  config_.ECS = true;
  const Entity ship = this->ship();
  const Entity station = this->station();
  if (!ship.isValid() || !station.isValid()) return;
  // Rolled on every hail; only what the record lacks is kept.
  const CommsData defaults = stationDefaults();
  if (CommsData* data = station.getOrCreate<CommsData>()) mergeTables(*data, defaults);

  if (config_.add_station_to_database && !ship.isEnemy(station)) {
    if (!config_.player_faction) config_.player_faction = ship.getFaction();
    addStationToDatabase(station);
  }
  // Before the refusal: an enemy's hail calls it too.
  if (config_.set_players && config_.setPlayers) config_.setPlayers();
  if (ship.isEnemy(station)) return;

  if (config_.handleEnemiesInRange) {
    if (config_.handleEnemiesInRange()) return;
  } else {
    const double radius = config_.handle_enemies_in_short_range ? station.getShortRangeRadarRange() : kEmergencyRadius;
    if (station.areEnemiesInRange(radius)) {
      env_.setCommsMessage(say("station-comms", comms_texts::kEmergency));
      return;
    }
  }
  if (ship.isDocked(station)) {
    handleDockedState();
  } else {
    handleUndockedState();
  }
}

}  // namespace tarnholm
