// The map of the payload escort: hazards and their clearing, rearm stations, weapon pickups,
// civilian traffic, and the geometry that the waves and the payload use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>

#include "core/th.h"
#include "libs/utils.h"
#include "scenarios/scenario_31_payload/payload_escort.h"

namespace tarnholm {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr std::string_view kTrafficTypes[] = {"Atlantis", "Transport1x2", "Maverick",
                                              "Kiriya",   "Marrowick",    "Flavia P.Falcon"};
constexpr double kTrafficInterval = 30.0;
constexpr std::size_t kMostTraffic = 12;
constexpr double kDockedStay = 60.0;
constexpr double kArrived = 5000.0;

}  // namespace

// ---- geometry -----------------------------------------------------------------------------------

Vec2 PayloadEscort::RandPositionInRadius(double x, double y, int maxdist, int mindist, int anglemin, int anglemax) {
  const int bearing = irandom(anglemin, anglemax);
  const int length = irandom(mindist, maxdist);
  return Vec2{x, y} + vectorFromAngle(bearing, length);
}

double PayloadEscort::CalculateAngle(double x1, double y1, double x2, double y2) {
  return std::atan2(y2 - y1, x2 - x1) * kDegrees;
}

void PayloadEscort::SpawnObjects(Entity object, int num, double x, double y, int maxdist, int mindist) {
  for (int i = 0; i < num; ++i) {
    const Vec2 at = RandPositionInRadius(x, y, maxdist, mindist, 0, 360);
    object.setPosition(at.x, at.y);
  }
}

// ---- hazards ------------------------------------------------------------------------------------

void PayloadEscort::ClearHazardsNear(double centerX, double centerY, double radius, int maxRoids, int maxMines) {
  std::vector<Entity> objects = getObjectsInRadius(centerX, centerY, radius);
  if (maxRoids > 0 || maxMines > 0) {
    for (std::size_t i = objects.size(); i >= 2; --i) {
      const int other = scriptIrandom(1, static_cast<int>(i));
      std::swap(objects[i - 1], objects[static_cast<std::size_t>(other - 1)]);
    }
  }
  int roids = 0;
  int mines = 0;
  for (const Entity& object : objects) {
    if (isObjectType(object, "Asteroid") && ++roids > maxRoids) object.destroy();
    if (isObjectType(object, "Mine") && ++mines > maxMines) object.destroy();
  }
}

void PayloadEscort::ThinPath(Entity start, Entity finish, double stepSize, int maxAsteroids, int maxMines) {
  const Vec2 from = start.getPosition().value_or(Vec2{});
  const Vec2 to = finish.getPosition().value_or(Vec2{});
  const double bearing = std::floor(CalculateAngle(from.x, from.y, to.x, to.y));
  const Vec2 step = vectorFromAngle(bearing, stepSize);
  const int jitter = static_cast<int>(std::floor(stepSize / 4));
  const int least_jitter = static_cast<int>(std::floor(-stepSize / 4));
  Vec2 at = from;
  // The bearing stays fixed, so the jitter may carry the walk past the finish without its ever
  // coming within a step of it: the walk also ends once no way towards the finish is left.
  const auto ahead = [&] { return (to.x - at.x) * step.x + (to.y - at.y) * step.y > 0.0; };
  while (distance(at.x, at.y, to.x, to.y) > stepSize && ahead()) {
    const int dx = irandom(least_jitter, jitter);
    const int dy = irandom(least_jitter, jitter);
    at = at + step + Vec2{static_cast<double>(dx), static_cast<double>(dy)};
    ClearHazardsNear(at.x, at.y, stepSize / 1.5, maxAsteroids, maxMines);
  }
}

// ---- rearm stations -----------------------------------------------------------------------------

Entity PayloadEscort::StationFactory(std::string_view weaponType, int price) {
  return CommsFactory(SpaceStation().setTemplate("Medium Station"), weaponType, price);
}

// ---- weapon pickups -----------------------------------------------------------------------------

void PayloadEscort::SpawnWeaponPickups() {
  const int half = static_cast<int>(FieldSize) / 2;
  for (int set = 0; set < Resistance.pickupArtifacts; ++set) {
    for (const std::string_view type : th::MISSILE_TYPES) {
      const Vec2 at = RandPositionInRadius(MidX, MidY, half - 5000, half - 30000, 0, 360);
      const std::string type_name(type);
      const Entity artifact =
          Artifact()
              .setPosition(at.x, at.y)
              .setDescriptions(_("artifacts", "Something to salvage"), _("artifacts", "It looks like a ") + type_name)
              .setScanningParameters(1, 1);
      artifact.onCollision([this, type_name](Entity self, Entity other) {
        if (!isObjectType(other, "PlayerSpaceship")) return;
        other.setWeaponStorage(type_name, other.getWeaponStorage(type_name) + 1);
        self.destroy();
        other.addToShipLog(_("artifacts", "Picked up a ") + type_name, "green");
        RemovePickupArtifact(self);
      });
      Pickups.artifacts.push_back(artifact);
    }
  }
}

void PayloadEscort::RemovePickupArtifact(Entity artifact) {
  const auto it = std::ranges::find(Pickups.artifacts, artifact);
  if (it != Pickups.artifacts.end()) Pickups.artifacts.erase(it);
}

// ---- civilian traffic ---------------------------------------------------------------------------

void PayloadEscort::InitTraffic() {
  Traffic = {};
  Traffic.factions.assign(kNeutralFactions.begin(), kNeutralFactions.end());
  Traffic.types.assign(std::begin(kTrafficTypes), std::end(kTrafficTypes));
  Traffic.stations = {HVLIStation, HomingStation, EMPStation, MineStation, NukeStation};
  Traffic.timer = getScenarioTime();
}

namespace {

// Moves the entries of `from` that `moves` picks, walking from the end, to the end of `to`.
template <class Moves>
void moveFromEnd(std::vector<Entity>& from, std::vector<Entity>& to, Moves moves) {
  for (std::size_t i = from.size(); i-- > 0;) {
    const Entity ship = from[i];
    if (!ship.isValid() || !moves(ship)) continue;
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(i));
    to.push_back(ship);
  }
}

}  // namespace

void PayloadEscort::UpdateTraffic() {
  const double now = getScenarioTime();
  // Docking in progress, not yet docked: the ship has reached its station.
  moveFromEnd(Traffic.new_ships, Traffic.docked_ships, [&](Entity ship) {
    if (ship.getDockingState() != 1) return false;
    ship.getOrCreate<TrafficShipFields>()->docked_at = now;
    return true;
  });
  const int field = static_cast<int>(FieldSize);
  moveFromEnd(Traffic.docked_ships, Traffic.leaving_ships, [&](Entity ship) {
    TrafficShipFields& fields = *ship.getOrCreate<TrafficShipFields>();
    if (now - fields.docked_at < kDockedStay) return false;
    const Vec2 destination = RandPositionInRadius(MidX, MidY, field + 5000, field, 0, 360);
    fields.dx = destination.x;
    fields.dy = destination.y;
    ship.orderFlyTowards(destination.x, destination.y);
    return true;
  });
  for (std::size_t i = Traffic.leaving_ships.size(); i-- > 0;) {
    const Entity ship = Traffic.leaving_ships[i];
    const auto* fields = ship.get<TrafficShipFields>();
    if (!ship.isValid() || !fields || distance(ship, fields->dx, fields->dy) > kArrived) continue;
    Traffic.leaving_ships.erase(Traffic.leaving_ships.begin() + static_cast<std::ptrdiff_t>(i));
    ship.destroy();
  }

  const std::size_t listed = Traffic.new_ships.size() + Traffic.docked_ships.size() + Traffic.leaving_ships.size();
  if (now - Traffic.timer < kTrafficInterval || listed > kMostTraffic) return;
  Traffic.timer = now;
  const int faction = scriptIrandom(1, static_cast<int>(Traffic.factions.size()));
  const int type = scriptIrandom(1, static_cast<int>(Traffic.types.size()));
  const Vec2 at = RandPositionInRadius(MidX, MidY, field + 5000, field, 0, 360);
  const int station = scriptIrandom(1, static_cast<int>(Traffic.stations.size()));
  const Entity ship = CpuShip()
                          .setFaction(Traffic.factions[static_cast<std::size_t>(faction - 1)])
                          .setTemplate(Traffic.types[static_cast<std::size_t>(type - 1)])
                          .setPosition(at.x, at.y)
                          .orderDock(Traffic.stations[static_cast<std::size_t>(station - 1)]);
  Traffic.new_ships.push_back(ship);
}

}  // namespace tarnholm
