// The map of the payload escort: hazards and their clearing, rearm stations, weapon pickups,
// civilian traffic, and the geometry that the waves and the payload use.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>

#include "core/th.h"
#include "libs/mission_kit/random_picks.h"
#include "libs/utils.h"
#include "scenarios/scenario_31_payload/payload_escort.h"

namespace tarnholm {

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr std::string_view kTrafficTypes[] = {"Atlantis", "Transport1x2", "Maverick",
                                              "Kiriya",   "Marrowick",    "Flavia P.Falcon"};
constexpr std::size_t kMostTraffic = 12;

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
  Traffic.stations = {HVLIStation, HomingStation, EMPStation, MineStation, NukeStation};
  Traffic.timer = getScenarioTime();
}

void PayloadEscort::UpdateTraffic() {
  // Ships come and go beyond the field's rim.
  const int field = static_cast<int>(FieldSize);
  const auto beyond_the_rim = [this, field] { return RandPositionInRadius(MidX, MidY, field + 5000, field, 0, 360); };
  updateTraffic(*this, Traffic,
                {.most = kMostTraffic,
                 .exitPoint = beyond_the_rim,
                 .spawn = [&] {
                   const std::string_view faction = pickFrom(*this, kNeutralFactions);
                   const std::string_view type = pickFrom(*this, kTrafficTypes);
                   const Vec2 at = beyond_the_rim();
                   const Entity station = pickFrom(*this, Traffic.stations);
                   return CpuShip().setFaction(faction).setTemplate(type).setPosition(at.x, at.y).orderDock(station);
                 }});
}

}  // namespace tarnholm
