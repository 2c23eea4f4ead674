// What runs beside the waves on every tick: asteroid storms, the transports between the stations,
// and the warp jammers that enemy ships drop near player ships.
#include <cmath>
#include <string>
#include <vector>

#include "host/format.h"
#include "libs/mission_kit/bearings.h"
#include "libs/mission_state.h"
#include "libs/utils.h"
#include "scenarios/scenario_29_surf/wave_defence.h"

namespace tarnholm {

namespace {

constexpr std::size_t kMaxStormAsteroids = 150;
constexpr int kMaxSolidAsteroids = 50;
constexpr int kMaxVisualAsteroids = 100;
constexpr double kStormEdge = 80000;
constexpr double kJammerRange = 20000;
constexpr double kJammerAlert = 5000;
constexpr double kZoneWarningDelay = 5;
constexpr std::string_view kFreighterKinds[] = {"Personnel", "Goods", "Garbage", "Equipment", "Fuel"};

double lengthOf(Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

bool WaveDefence::pruneOne(std::vector<Entity>& list) {
  for (Entity& entry : list) {
    if (entry.isValid()) continue;
    entry = list.back();
    list.pop_back();
    return true;
  }
  return false;
}

void WaveDefence::asteroidStorm() {
  int solid = 0;
  int visual = 0;
  for (std::size_t i = 0; i < storm_asteroids.size(); ++i) {
    const Entity asteroid = storm_asteroids[i];
    const bool gone = !asteroid.isValid();
    const bool out = !gone && lengthOf(*asteroid.getPosition()) > asteroid.getOrCreate<StormAsteroidFields>()->dist;
    if (gone || out) {
      storm_asteroids[i] = storm_asteroids.back();
      storm_asteroids.pop_back();
      if (out) asteroid.destroy();
      return;
    }
    if (isObjectType(asteroid, "Asteroid")) {
      ++solid;
    } else {
      ++visual;
    }
  }
  if (asteroid_storm && storm_asteroids.size() < kMaxStormAsteroids) {
    const double now = getScenarioTime();
    if (!storm_launch_time) {
      storm_launch_time = now + 1;
    } else if (now > *storm_launch_time) {
      storm_launch_time.reset();
      if (!asteroid_angle) asteroid_angle = random(0, 360);
      const double along = random(-kStormEdge, kStormEdge);
      const Vec2 start = vectorFromAngleNorth(*asteroid_angle, kStormEdge) +
                         vectorFromAngleNorth(std::fmod(*asteroid_angle + 90, 360), along);
      std::vector<bool> kinds;
      if (solid < kMaxSolidAsteroids) kinds.push_back(true);
      if (visual < kMaxVisualAsteroids) kinds.insert(kinds.end(), 2, false);
      if (const std::optional<bool> real = tableSelectRandom(*this, kinds)) {
        const Entity asteroid = *real ? Asteroid() : VisualAsteroid();
        const double s1 = random(4, 300);
        const double s2 = random(4, 300);
        const double s3 = random(4, 300);
        const double speed = random(10, 100);
        asteroid.setPosition(start.x, start.y).setSize(s1 + s2 + s3);
        const double trajectory = std::fmod(*asteroid_angle + 180, 360);
        *asteroid.getOrCreate<StormAsteroidFields>() = {lengthOf(start), vectorFromAngleNorth(trajectory, speed)};
        storm_asteroids.push_back(asteroid);
      }
    }
  }
  if (!asteroid_storm && storm_asteroids.empty()) asteroid_angle.reset();
  for (const Entity asteroid : storm_asteroids) {
    const Vec2 step = asteroid.getOrCreate<StormAsteroidFields>()->step;
    const Vec2 at = *asteroid.getPosition();
    asteroid.setPosition(at.x + step.x, at.y + step.y);
  }
}

void WaveDefence::randomTransports() {
  if (pruneOne(station_list) || pruneOne(transport_list)) return;
  const double now = getScenarioTime();
  for (const Entity transport : transport_list) {
    TransportFields& fields = *transport.getOrCreate<TransportFields>();
    if (!transport.isDocked(fields.target)) continue;
    if (!fields.undock_time) {
      const double wait = random(5, 30);
      fields.undock_time = now + wait;
    } else if (now > *fields.undock_time) {
      fields.undock_time.reset();
      if (const std::optional<Entity> target = tableSelectRandom(*this, station_list)) fields.target = *target;
      transport.orderDock(fields.target);
    }
  }
  if (!transport_spawn_time) {
    const double wait = random(30, 50);
    transport_spawn_time = now + wait;
    return;
  }
  if (now <= *transport_spawn_time) return;
  transport_spawn_time.reset();
  if (transport_list.size() >= station_list.size()) return;
  std::string_view kind = kFreighterKinds[randomIndex(*this, std::size(kFreighterKinds))];
  std::string name = format("%s Freighter %i", kind, irandom(1, 5));
  const double jump_roll = random(1, 100);
  if (jump_roll < 15) {
    kind = kFreighterKinds[randomIndex(*this, std::size(kFreighterKinds))];
    name = format("%s Jump Freighter %i", kind, irandom(3, 5));
  }
  const Entity transport = CpuShip().setTemplate(name).setFaction("Independent");
  transport.setCommsScript("").setCommsFunction(mission.commsShip);
  const Entity target = *tableSelectRandom(*this, station_list);
  transport.getOrCreate<TransportFields>()->target = target;
  transport.orderDock(target);
  const double angle = random(0, 360);
  const double range = random(25000, 40000);
  const Vec2 at = vectorFromAngle(angle, range);
  transport.setPosition(at.x, at.y);
  mission.suffix_index = irandom(11, 70);
  transport.setCallSign(call_signs.generateCallSign(std::nullopt, "Independent"));
  transport_list.push_back(transport);
}

void WaveDefence::dropWarpJammer(Entity enemy) {
  EnemyFields* fields = enemy.get<EnemyFields>();
  if (!fields || fields->warp_jammer_count <= 0 || fields->active_warp_jammer) return;
  const double now = getScenarioTime();
  bool close = false;
  for (const Entity p : getActivePlayerShips()) {
    if (distance(p, enemy) > kJammerAlert) continue;
    close = true;
    if (!fields->drop_time) {
      fields->drop_time = now + random(5, 10);
    } else if (now > *fields->drop_time) {
      break;
    }
  }
  if (!close) {
    fields->drop_time.reset();
    return;
  }
  if (now <= *fields->drop_time) return;
  fields->drop_time.reset();
  const Vec2 at = *enemy.getPosition();
  const std::string kind = fields->warp_jammer_type;
  const Entity jammer = WarpJammer().setRange(kJammerRange).setFaction("Ghosts").setPosition(at.x, at.y);
  --fields->warp_jammer_count;
  fields->active_warp_jammer = jammer;
  JammerFields& jammer_fields = *jammer.getOrCreate<JammerFields>();
  jammer_fields.creator = enemy;
  if (kind == "plain") {
    jammer.setHullMax(100).setHull(100);
  } else {
    const double first = random(0, 60);
    std::vector<double> corners;
    for (int i = 0; i < 6; ++i) {
      const Vec2 corner = vectorFromAngle(first + 60 * i, kJammerRange);
      corners.push_back(at.x + corner.x);
      corners.push_back(at.y + corner.y);
    }
    const Entity zone = Zone().setPoints(corners).setColor(kind == "beam" ? 128 : 64, 0, 0);
    zone.getOrCreate<ZoneFields>()->detriment = kind;
    jammer.getOrCreate<JammerFields>()->zone = zone;
    check_zones.push_back(zone);
  }
  jammer.onDestruction([this, jammer](EntityHandle, EntityHandle) { loseWarpJammer(jammer); });
}

void WaveDefence::loseWarpJammer(Entity jammer) {
  const JammerFields* fields = jammer.get<JammerFields>();
  if (!fields) return;
  const Entity creator = fields->creator;
  if (fields->zone && fields->zone->isValid()) fields->zone->destroy();
  if (EnemyFields* enemy = creator.isValid() ? creator.get<EnemyFields>() : nullptr) enemy->active_warp_jammer.reset();
}

void WaveDefence::checkZones(Entity p) {
  const double now = getScenarioTime();
  for (std::size_t i = 0; i < check_zones.size(); ++i) {
    const Entity zone = check_zones[i];
    if (!zone.isValid()) {
      check_zones[i] = check_zones.back();
      check_zones.pop_back();
      return;
    }
    if (!zone.isInside(p)) continue;
    ZoneFields& fields = *zone.getOrCreate<ZoneFields>();
    const bool beam = fields.detriment == "beam";
    const std::string_view system = beam ? "beamweapons" : "missilesystem";
    p.setSystemHealth(system, p.getSystemHealth(system) * 0.999);
    const auto [warning, first] = fields.warnings.try_emplace(p, ZoneWarning{now + kZoneWarningDelay, false});
    if (first || warning->second.sent || now <= warning->second.due) continue;
    warning->second.sent = true;
    const std::string text =
        beam ? "In addition to jamming our FTL drive, there's a warp jammer that is damaging our beam weapons"
             : "In addition to jamming our FTL drive, there's a warp jammer that is damaging our missile systems";
    p.addCustomMessage("Science", "zone_warn_msg_sci", _("msgScience", text));
    p.addCustomMessage("Operations", "zone_warn_msg_ops", _("msgOperations", text));
  }
}

}  // namespace tarnholm
