// Per-tick play around the player ships: the tube-size banner, the automatic scan of nearby CPU
// ships, the saboteurs on freighters, and the whammy: a Dizede ambush out of a nebula near a ship.
#include <algorithm>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/mission_kit/row_lookup.h"
#include "libs/utils.h"
#include "scenarios/scenario_44_outpost/outpost_defence.h"

namespace tarnholm {

using namespace outpost;

namespace {

constexpr double kNebulaReach = 10000;
constexpr double kAttackOffset = 4000;
constexpr double kMinimumJammerRange = 4000;
constexpr double kExplosionSize = 3000;
constexpr double kChargeDelay = 180;

// A ship of the ambush beside the lead ship: its kind, and its place as an angle from the attack
// heading and a distance.
struct AmbushPlace {
  std::string_view kind;
  double angle;
  double distance;
};
constexpr AmbushPlace kAmbushPlaces[] = {
    {"Adder MK9", 10, 2500},  {"Adder MK9", 30, 2700},  {"Adder MK9", 350, 2500}, {"Adder MK9", 330, 2700},
    {"Maniapak", 120, 2500},  {"Maniapak", 240, 2500},  {"Maniapak", 180, 2500},
};

}  // namespace

void OutpostDefence::updatePlayerTubeSizeBanner(Entity p) {
  const PlayerFields& fields = fieldsOf(p);
  if (!fields.tube_size) return;
  const std::string_view text = fields.tube_size->size() == 1 ? "%s tube: %s" : "%s tubes: %s";
  const std::string banner = format(_("-tabWeapons&Tactical", text), p.getCallSign(), *fields.tube_size);
  p.addCustomInfo("Weapons", "tube_sizes_wea", banner, 1).addCustomInfo("Tactical", "tube_sizes_tac", banner, 1);
}

void OutpostDefence::updatePlayerProximityScan(Entity p) {
  const double reach = fieldsOf(p).prox_scan.value_or(0) * 1000.0;
  for (const Entity obj : p.getObjectsInRange(reach)) {
    if (obj.isValid() && isObjectType(obj, "CpuShip") && !obj.isFullyScannedBy(p)) obj.setScanState("simplescan");
  }
}

void OutpostDefence::sabotageCheck(std::optional<Entity> p) {
  std::vector<Entity>& freighters = *saboteur_freighters;
  const double now = getScenarioTime();
  for (std::size_t i = 0; i < freighters.size(); ++i) {
    const Entity freighter = freighters[i];
    if (!freighter.isValid()) {
      freighters[i] = freighters.back();
      freighters.pop_back();
      continue;
    }
    FreighterFields& fields = *freighter.getOrCreate<FreighterFields>();
    if (fields.sabotage_target.isValid() || fields.explode_time) {
      if (!fields.explode_time || now <= *fields.explode_time) continue;
      const Entity target = fields.sabotage_target;
      if (target.isValid()) {
        const Vec2 at = *target.getPosition();
        ExplosionEffect().setPosition(at.x, at.y).setSize(kExplosionSize);
        fields.sabotage_success = target.getCallSign();
        target.destroy();
      }
      fields.sabotage_target = Entity();
      fields.explode_time.reset();
      continue;
    }
    if (fields.sabotage_success || !p) continue;
    const std::optional<Entity> docked = freighter.getDockedWith();
    if (!docked || std::ranges::find(circle_stations, *docked) == circle_stations.end()) continue;
    if (fields.failed_stations && std::ranges::find(*fields.failed_stations, *docked) != fields.failed_stations->end()) {
      continue;
    }
    if (!docked->isEnemy(*p)) continue;
    const double roll = random(1, 100);
    if (roll < 50) {
      fields.sabotage_target = *docked;
      fields.explode_time = now + kChargeDelay;
    } else if (roll > 80) {
      const Vec2 at = *freighter.getPosition();
      ExplosionEffect().setPosition(at.x, at.y).setSize(kExplosionSize);
      freighters[i] = freighters.back();
      freighters.pop_back();
      freighter.destroy();
    } else {
      if (!fields.failed_stations) fields.failed_stations.emplace();
      fields.failed_stations->push_back(*docked);
    }
  }
}

bool OutpostDefence::whammyTime(Entity p) {
  const Vec2 at = *p.getPosition();
  std::vector<Entity> nebulae;
  for (const Entity obj : getObjectsInRadius(at.x, at.y, kNebulaReach)) {
    if (isObjectType(obj, "Nebula")) nebulae.push_back(obj);
  }
  const std::optional<Entity> nebula = tableRemoveRandom(*this, nebulae);
  if (!nebula) return false;
  const Vec2 cloud = *nebula->getPosition();
  const double heading = angleFromVectorNorth(at.x, at.y, cloud.x, cloud.y);
  const double base = distance(*nebula, p);
  const Vec2 attack = cloud + vectorFromAngle(heading, kAttackOffset);
  WarpJammer().setFaction("Dizede").setPosition(attack.x, attack.y).setRange(std::max(kMinimumJammerRange, 2 * base));
  const std::string prefix = call_signs_.generateCallSignPrefix();
  const CommsFunction comms = [this](Entity hailer, Entity hailed) { commsShip(hailer, hailed); };
  const Entity lead = variants_.starhammerV("Dizede");
  lead.setPosition(attack.x, attack.y)
      .setHeading(heading)
      .orderFlyTowards(at.x, at.y)
      .setCallSign(call_signs_.generateCallSign(prefix))
      .setCommsScript("")
      .setCommsFunction(comms);
  for (const AmbushPlace& place : kAmbushPlaces) {
    const auto row = ship_template.find(place.kind);
    if (row == ship_template.end()) throw ScriptError("no ship template row named " + std::string(place.kind));
    const Entity ship = (variants_.*row->second.create)("Dizede", row->second.name);
    const Vec2 spot = attack + vectorFromAngleNorth(heading + place.angle, place.distance);
    const Vec2 offset = vectorFromAngle(place.angle, place.distance);
    ship.setPosition(spot.x, spot.y)
        .setHeading(heading)
        .orderFlyFormation(lead, offset.x, offset.y)
        .setCallSign(call_signs_.generateCallSign(prefix))
        .setCommsScript("")
        .setCommsFunction(comms);
  }
  p.addToShipLog(_("shipLog", "Encrypted Dizede communications traffic observed"), "Magenta");
  return true;
}

}  // namespace tarnholm
